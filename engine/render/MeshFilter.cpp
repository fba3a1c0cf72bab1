#include "engine/render/MeshFilter.h"

namespace engine {

Mesh& MeshFilter::GetMesh() {
  if (!sharedMesh_) {
    sharedMesh_ = std::make_shared<Mesh>();
    ownsMesh_ = true;
  } else if (!ownsMesh_) {
    auto copy = std::make_shared<Mesh>(*sharedMesh_);
    copy->name += " Instance";
    sharedMesh_ = std::move(copy);
    ownsMesh_ = true;
  }
  return *sharedMesh_;
}

}  // namespace engine
