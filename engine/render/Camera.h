#pragma once
// Cameras, as far as the canvas and camera pictures need them: projection, screen mapping and
// a target texture. Screen coordinates are pixels with the origin at the bottom left, y up; a
// camera looks along its +z.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera : public CopyableComponent<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float depth = 0.0f;

  // The first enabled camera tagged "MainCamera" on an active object; null when none.
  static Camera* Main();

  RenderTexture* TargetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

  // The target's size: the target texture's, else the screen's.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  // z of the result is the distance along the camera's forward.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // z of the argument is the distance along the camera's forward.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector2& screen) const;

  void VisitFields(FieldVisitor& v) override;

 private:
  Ref<RenderTexture> targetTexture_;
};

}  // namespace engine
