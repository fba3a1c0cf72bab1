/*
 * Gives an object its mesh, either shared with others or owned by this filter alone. ownsMesh_
 * tells the two apart: GetMesh copies once and sets it, SetSharedMesh clears it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Log.h"
#include "engine/render/PrimitiveMesh.h"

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

void MeshFilter::VisitFields(FieldVisitor& v) {
  const std::string before = sharedMesh_ ? sharedMesh_->name : std::string();
  std::string mesh = before;
  VisitField(v, "mesh", mesh);
  // An unchanged name returns early, so visiting the fields does not replace the current mesh,
  // including an instance made by GetMesh.
  if (mesh == before) return;
  if (mesh.empty()) {
    SetSharedMesh(nullptr);
  } else if (std::optional<PrimitiveType> type = PrimitiveTypeFromName(mesh)) {
    SetSharedMesh(CreatePrimitiveMesh(*type));
  } else {
    Log::Error("mesh filter: '" + mesh + "' is not a built-in mesh");
    SetSharedMesh(nullptr);
  }
}

}  // namespace engine
