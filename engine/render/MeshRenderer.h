#pragma once
// Draws the mesh of the object's mesh filter with its materials.
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public CopyableComponent<MeshRenderer, Renderer> {
 public:
  // The filter's mesh bounds in world space; the object's position without a mesh.
  Bounds GetBounds() const override;
};

}  // namespace engine
