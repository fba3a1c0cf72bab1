#include "framework/foundation/extend/SceneObjectExtend.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"

namespace Daruvex::Extend {

namespace {

engine::Transform* FindBelow(const engine::Transform& parent, std::string_view name) {
  if (engine::Transform* direct = parent.FindChild(name)) return direct;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (engine::Transform* hit = FindBelow(*parent.GetChild(i), name)) return hit;
  }
  return nullptr;
}

}  // namespace

void SceneObjectExtend::SetLayerRecursively(engine::SceneObject& go, int layer) {
  go.SetLayer(layer);
  const engine::Transform& t = go.GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) SetLayerRecursively(t.GetChild(i)->GetSceneObject(), layer);
}

engine::SceneObject& SceneObjectExtend::Ancestor(engine::SceneObject& go) {
  return go.GetTransform().Root().GetSceneObject();
}

std::string SceneObjectExtend::FullName(const engine::SceneObject& go) {
  std::vector<const engine::Transform*> chain;
  for (const engine::Transform* t = &go.GetTransform(); t != nullptr; t = t->Parent()) chain.push_back(t);
  std::string name;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) name += '/';
    name += (*it)->GetSceneObject().Name();
  }
  return name;
}

float SceneObjectExtend::ForwardRadian(const engine::SceneObject& go) {
  engine::Vector3 f = go.GetTransform().Forward();
  f.y = 0.0f;
  f = engine::Normalized(f);
  return engine::kPi - std::atan2(f.z, f.x);
}

float SceneObjectExtend::ForwardAngle(const engine::SceneObject& go) { return ForwardRadian(go) * engine::kRad2Deg; }

engine::Vector3 SceneObjectExtend::AncestorScale(const engine::SceneObject& go) {
  engine::Vector3 scale(1.0f);
  for (const engine::Transform* t = go.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    scale *= t->LocalScale();
  }
  return scale;
}

engine::SceneObject* SceneObjectExtend::FindObject(engine::SceneObject& go, std::string_view name) {
  if (go.Name() == name) return &go;
  engine::Transform* hit = FindBelow(go.GetTransform(), name);
  return hit != nullptr ? &hit->GetSceneObject() : nullptr;
}

}  // namespace Daruvex::Extend
