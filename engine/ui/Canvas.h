#pragma once
// The root of a UI tree. An overlay canvas maps world units to screen pixels: its root sits at
// (W/2, H/2, 0) with local scale = scale factor and size = screen size / scale factor, pivot at
// the centre, so a point of any element has its screen pixel as its world x and y. A camera
// canvas puts the same rectangle on the plane `planeDistance` before its camera; a world canvas
// is placed like any object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class RenderMode : int { SCREEN_SPACE_OVERLAY = 0, SCREEN_SPACE_CAMERA = 1, WORLD_SPACE = 2 };
const char* ToString(RenderMode mode);

class Canvas : public CopyableComponent<Canvas> {
 public:
  RenderMode renderMode = RenderMode::SCREEN_SPACE_OVERLAY;
  float scaleFactor = 1.0f;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;

  RectTransform& GetRectTransform() const { return RequireRect(GetSceneObject()); }
  // A canvas without an active canvas above it. Nested canvases are laid out as plain elements
  // of their root canvas.
  bool IsRootCanvas() const;
  Canvas& RootCanvas();
  // The camera that pointer events on this canvas are seen through: none for an overlay canvas
  // (and for a camera canvas without a camera), the world camera or the main camera otherwise.
  Camera* EventCamera() const;

  // Places the root rectangle from the screen size and the mode (root canvases only).
  void UpdatePlacement();

  // Runs the layout pass and rebuilds every dirty graphic of every canvas now.
  static void ForceUpdateCanvases();

  void OnCreate() override;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine::ui
