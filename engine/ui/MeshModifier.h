#pragma once
// A component beside a graphic that changes its mesh after the graphic built it (gradients,
// vertical text, ...). Modifiers run in component order; each calls the graphic's
// SetVerticesDirty() when its own settings change.
#include "engine/ui/VertexBuffer.h"

namespace engine::ui {

class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(VertexBuffer& buffer) = 0;
};

}  // namespace engine::ui
