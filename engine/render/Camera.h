#pragma once
// Cameras: projection, viewport, clearing, culling, screen mapping and a target texture. Screen
// coordinates are pixels with the origin at the bottom left, y up; a camera looks along its +z.
// The window draws every enabled camera by depth; headless runs only keep the settings.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearMode : int {
  SOLID_COLOR = 0,  // colour and depth
  DEPTH_ONLY = 1,   // draws over the cameras of lower depth
  NOTHING = 2,
};

class Camera : public CopyableComponent<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float depth = 0.0f;             // cameras draw in increasing depth
  CameraClearMode clearMode = CameraClearMode::SOLID_COLOR;
  Color clearColor = Color(0.19f, 0.3f, 0.47f, 1.0f);
  uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
  // The part of the target drawn into, in 0..1 of its width and height.
  Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);

  // The first enabled camera tagged "MainCamera" on an active object, in the order they were
  // enabled; null when none.
  static Camera* Main();
  // Every enabled camera on an active object, by increasing depth (equal depths in the order
  // they were enabled), into `out` (cleared first); returns the count.
  static int AllCameras(std::vector<Camera*>& out);

  RenderTexture* TargetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

  // The target's size: the target texture's, else the screen's.
  int TargetWidth() const;
  int TargetHeight() const;
  // `rect` in pixels of the target, clipped to it.
  Rect PixelRect() const;
  void SetPixelRect(const Rect& pixels);
  // The viewport's size in pixels.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  // Whether the culling mask lets the camera draw objects of `layer` (0..31).
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0; }

  // z of the result is the distance along the camera's forward.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // z of the argument is the distance along the camera's forward.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector2& screen) const;
  // Viewport points run 0..1 over the viewport; z as above.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ViewportPointToRay(const Vector2& viewport) const;

  // World to camera space (no scale; left-handed, +z forward) and camera space to clip space
  // (depth -1..1), for the window's drawing.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  Ref<RenderTexture> targetTexture_;
};

}  // namespace engine
