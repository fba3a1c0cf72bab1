#pragma once
// The record of one pointer (the mouse or a finger) that the pointer event system keeps and
// hands to every handler: where it is, what it pressed, hovers and drags.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace engine::ui {

class Graphic;

enum class PointerEventKind : int {
  ENTER = 0, EXIT = 1, DOWN = 2, UP = 3, CLICK = 4, INITIALIZE_DRAG = 5,
  BEGIN_DRAG = 6, DRAG = 7, END_DRAG = 8, DROP = 9, SCROLL = 10,
};
const char* ToString(PointerEventKind kind);
// 0 for a value outside the enumeration (a document may hold any number).
constexpr std::uint32_t KindBit(PointerEventKind kind) {
  const int k = static_cast<int>(kind);
  return k >= 0 && k <= static_cast<int>(PointerEventKind::SCROLL) ? 1u << k : 0u;
}

enum class PointerButton : int { LEFT = 0, RIGHT = 1, MIDDLE = 2 };

// One receiver found under a pointer.
struct RaycastResult {
  Ref<SceneObject> object;
  Ref<Graphic> graphic;
  int sortingOrder = 0;  // of the graphic's root canvas
  int canvasIndex = 0;   // which root canvas, in drawing order
  int depth = 0;         // draw order within the canvas; higher is on top
  float distance = 0.0f; // from the event camera; 0 for overlay canvases
  Vector2 screenPosition{0.0f, 0.0f};
  Vector3 worldPosition{0.0f, 0.0f, 0.0f};
  int index = 0;         // place in the sorted list, topmost 0

  bool IsValid() const { return static_cast<bool>(object); }
};

// The mouse is pointer -1; touches use their finger id.
constexpr int kMousePointerId = -1;

struct PointerEvent {
  int pointerId = kMousePointerId;
  bool isTouch = false;
  Vector2 position{0.0f, 0.0f};  // handlers may rewrite it for later receivers
  // Where the event system saw the pointer this frame, in screen pixels. Unlike `position` no
  // handler rewrites it: the next frame's delta and the drag threshold are measured from it.
  Vector2 screenPosition{0.0f, 0.0f};
  Vector2 delta{0.0f, 0.0f};
  Vector2 pressPosition{0.0f, 0.0f};
  Vector2 scrollDelta{0.0f, 0.0f};
  PointerButton button = PointerButton::LEFT;
  int clickCount = 0;
  float clickTime = 0.0f;  // unscaled time of the last press
  Ref<Camera> pressEventCamera;  // none for overlay canvases
  Ref<Camera> enterEventCamera;
  Ref<SceneObject> pointerEnter;     // hovered object
  Ref<SceneObject> pointerPress;     // the object whose handler took the press
  Ref<SceneObject> rawPointerPress;  // the object hit at the press
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<SceneObject>> hovered;  // pointerEnter and the ancestors that got enter

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine::ui
