#pragma once
// What the transform tools need of a mesh renderer: its enabled flag (the component's) and its
// world-space box. Renderers of the render layer implement it.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace Daruvex::Utilities {

class RendererBounds : public engine::Component {
 public:
  // Axis-aligned box around the drawn mesh, in world space.
  virtual engine::Bounds WorldBounds() const = 0;
};

}  // namespace Daruvex::Utilities
