#pragma once
// Clips the element's descendants to the shape of the graphic on the same object (rotated
// rectangles included): pointer hits outside it are ignored, and drawing uses its shape as a
// stencil. Without a graphic it clips nothing.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Graphic;

class Mask : public CopyableComponent<Mask> {
 public:
  bool showMaskGraphic = true;

  Graphic* GetGraphic() const;
  // Whether a screen point lies inside the clipping shape (true when there is no graphic).
  bool IsPointVisible(const Vector2& screen, const Camera* camera) const;

  void VisitFields(FieldVisitor& v) override { VisitField(v, "showMaskGraphic", showMaskGraphic); }
};

}  // namespace engine::ui
