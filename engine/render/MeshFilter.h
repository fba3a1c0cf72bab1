#pragma once
// Holds the mesh that the object's mesh renderer shows.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public CopyableComponent<MeshFilter> {
 public:
  MeshFilter() = default;
  // A copy shares the original's mesh, its own instance included, and makes its own on change.
  MeshFilter(const MeshFilter& other) : CopyableComponent<MeshFilter>(other), sharedMesh_(other.sharedMesh_) {}

  Mesh* SharedMesh() const { return sharedMesh_.get(); }
  const std::shared_ptr<Mesh>& SharedMeshPointer() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ownsMesh_ = false;
  }
  // This filter's own mesh: a copy of the shared one on first use (an empty mesh when there is
  // none), so that changes reach no other filter.
  Mesh& GetMesh();

  // Content names a built-in shape as "mesh": "Cube" (see PrimitiveType); an unknown name is an
  // error and leaves the filter empty.
  void VisitFields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Mesh> sharedMesh_;
  bool ownsMesh_ = false;
};

}  // namespace engine
