#pragma once
// Full-screen effects on a camera's picture. Each is a component on the camera's object whose
// enabled flag switches it; the window applies the enabled ones after the camera has drawn.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

class ImageEffect : public Component {
 public:
  // The camera on the same object; null when there is none.
  Camera* GetCamera() const;
};

// Darkens the picture towards its edges (the rifle scope's look).
class VignetteEffect : public CopyableComponent<VignetteEffect, ImageEffect> {
 public:
  float intensity = 0.45f;   // 0 none .. 1 black edges
  float smoothness = 0.2f;   // width of the fade, 0..1
  float roundness = 1.0f;    // 1 a circle, less an ellipse that follows the aspect
  Color color = Color::Black();
  Vector2 center = Vector2(0.5f, 0.5f);  // viewport point

  void VisitFields(FieldVisitor& v) override;
};

// Blends each picture with the ones before it (the bullet camera's streaks).
class MotionBlurEffect : public CopyableComponent<MotionBlurEffect, ImageEffect> {
 public:
  float blurAmount = 0.8f;  // share of the previous pictures kept, 0..0.92
  bool extraBlur = false;   // blurs the kept pictures once more

  // blurAmount clamped to the range the effect supports.
  float EffectiveBlur() const;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
