/*
 * Finds the sibling filter's mesh anew on each call and moves its local bounds into world space.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::GetBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
  if (mesh == nullptr) return Renderer::GetBounds();
  return WorldBounds(mesh->GetBounds());
}

}  // namespace engine
