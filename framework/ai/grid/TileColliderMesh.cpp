#include "framework/ai/grid/TileColliderMesh.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Daruvex::Grid {

std::shared_ptr<const engine::TriangleList> TileColliderMesh(const engine::SceneObject& tileObject) {
  const engine::MeshFilter* filter = tileObject.GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
  if (mesh == nullptr || mesh->Triangles().empty()) return nullptr;
  // Both wind front faces the same way, so the triangles carry over as they are.
  auto triangles = std::make_shared<engine::TriangleList>();
  triangles->vertices = mesh->Vertices();
  triangles->indices.assign(mesh->Triangles().begin(), mesh->Triangles().end());
  return triangles;
}

}  // namespace Daruvex::Grid
