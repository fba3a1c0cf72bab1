#pragma once
// Draws a mesh deformed by bones: each vertex follows up to four bone transforms by its weights,
// through the mesh's bind poses. BakeMesh freezes the current pose into a plain mesh.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public CopyableComponent<SkinnedMeshRenderer, Renderer> {
 public:
  std::vector<Ref<Transform>> bones;  // indexed by the mesh's bone weights and bind poses
  Ref<Transform> rootBone;

  Mesh* SharedMesh() const { return sharedMesh_.get(); }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

  // What a bake works in: kept by a caller that bakes again and again (afterimages), so that its
  // later bakes into the same mesh allocate nothing.
  struct BakeScratch {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Matrix4x4> bones;
  };

  // Fills `out` with the current pose in this renderer's local space: skinned vertices and
  // normals, and the mesh's triangles, uvs and colours. Vertices without weights, bones that are
  // gone and meshes without bind poses keep the bind pose.
  void BakeMesh(Mesh& out) const;
  void BakeMesh(Mesh& out, BakeScratch& scratch) const;
  // The current pose's vertices and normals (empty without normals) in this renderer's local
  // space, into the caller's buffers, which keep their capacity (the window skins every frame
  // without allocating). `boneScratch` holds the bone matrices.
  void Skin(std::vector<Vector3>& vertices, std::vector<Vector3>& normals, std::vector<Matrix4x4>& boneScratch) const;

  // The baked pose's bounds in world space.
  Bounds GetBounds() const override;
  void VisitFields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
