/*
 * Gathers the triangles a scene's navigation mesh is built from and tells the NavigationSystem
 * when they are out of date. Changes to the extra geometry only mark the scene's mesh as due; the
 * system calls CollectGeometry later, when it builds. The scene handle stored on enabling ties the
 * surface to its mesh, so it has to be set before registering.
 */
#include "engine/navigation/NavigationSurface.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/navigation/NavigationGeometry.h"
#include "engine/navigation/NavigationModifier.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

void NavigationSurface::AddWalkableBox(const Vector3& center, const Vector3& size, const Quaternion& rotation, int area) {
  boxes_.push_back(ExtraBox{center, size, rotation, area});
  Rebuild();
}

void NavigationSurface::AddWalkableTriangles(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                                             int area) {
  meshes_.push_back(ExtraMesh{vertices, indices, area});
  Rebuild();
}

void NavigationSurface::ClearExtraGeometry() {
  boxes_.clear();
  meshes_.clear();
  Rebuild();
}

void NavigationSurface::Rebuild() {
  // An inactive surface can skip this: registering on enable marks the mesh as due anyway.
  if (!IsActiveAndEnabled()) return;
  NavigationSystem::Of(GetWorld()).MarkDirty(sceneHandle_);
}

void NavigationSurface::CollectGeometry(NavigationGeometry& out) const {
  const Matrix4x4 own = GetTransform().LocalToWorldMatrix();
  for (const ExtraBox& b : boxes_) {
    out.AddBox(own * glm::mat4_cast(b.rotation), b.center, b.size, b.area);
  }
  for (const ExtraMesh& m : meshes_) out.AddTriangles(own, m.vertices, m.indices, m.area);

  std::vector<Collider*> colliders;
  if (collectChildren) {
    GetSceneObject().GetComponentsInChildren<Collider>(colliders, false);
  } else {
    GetSceneObject().GetComponents<Collider>(colliders);
  }
  for (Collider* c : colliders) {
    if (c == nullptr || !c->IsActiveAndEnabled() || c->IsTrigger()) continue;
    const SceneObject& obj = c->GetSceneObject();
    // The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. Layer 3 tests mask bit 8.
    if (obj.Layer() < 0 || obj.Layer() > 31 || (layerMask & (1u << obj.Layer())) == 0) continue;
    int area = defaultArea;
    if (const NavigationModifier* mod = obj.GetComponentInParent<NavigationModifier>()) {
      if (mod->ignoreFromBuild) continue;
      // The modifier's area replaces the default even when it is 0.
      area = mod->area;
    }
    const Matrix4x4 m = c->GetTransform().LocalToWorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
      out.AddBox(m, box->Center(), box->Size(), area);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(c)) {
      // Colliders that are neither box nor mesh add nothing, nor does a mesh collider without a
      // mesh.
      if (mesh->Mesh() != nullptr) out.AddTriangles(m, mesh->Mesh()->vertices, mesh->Mesh()->indices, area);
    }
  }
}

void NavigationSurface::VisitFields(FieldVisitor& v) {
  VisitField(v, "settings", settings);
  v.Visit("defaultArea", defaultArea);
  v.Visit("collectChildren", collectChildren);
  v.VisitLayerMask("layerMask", layerMask);
}

void NavigationSurface::OnEnable() {
  const Scene* scene = GetSceneObject().GetScene();
  // Register reads this handle to mark the scene's mesh, and Unregister reads it again on disable.
  sceneHandle_ = scene != nullptr ? scene->Handle() : 0;
  NavigationSystem::Of(GetWorld()).Register(*this);
}

void NavigationSurface::OnDisable() {
  if (NavigationSystem* s = GetWorld().GetSystem<NavigationSystem>()) s->Unregister(*this);
}

}  // namespace engine
