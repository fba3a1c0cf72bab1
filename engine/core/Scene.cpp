#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

SceneObject* Scene::GetRoot(int index) const {
  if (index < 0 || index >= RootCount()) return nullptr;
  return roots_[index].get();
}

void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
  for (const auto& r : roots_) {
    if (!r->IsDestroyed()) out.push_back(r.get());
  }
}

}  // namespace engine
