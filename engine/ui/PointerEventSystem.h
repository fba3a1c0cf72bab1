#pragma once
// Routes the pointers of the input state to the UI in the INPUT stage (add it after the
// InputSystem, or use InstallUi). Per pointer and frame: hover changes (exit on the objects
// left, enter on the new ones, up the hierarchy); a press sends down upward from the object hit
// and remembers the pressed and drag handlers; moving past the drag threshold while pressed
// begins a drag, then drag goes out on every frame that moves; a release sends up to the pressed
// object, click when the click handler under the pointer is the pressed one, drop under the
// pointer when dragging, then end drag. Touch pointers get exit after their release.
#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class World;
}

namespace engine::ui {

class Canvas;
class Graphic;

class PointerEventSystem final : public WorldSystem {
 public:
  static constexpr float kDoubleClickTime = 0.3f;

  // Pixels a pressed pointer must move before a drag begins.
  int pixelDragThreshold = 10;

  explicit PointerEventSystem(World& world);

  uint32_t Stages() const override { return StageBit(FrameStage::INPUT); }
  void RunStage(FrameStage stage, World& world) override;

  // Every receiver under the screen point, topmost first: active graphics that are ray-cast
  // targets, whose rectangle contains the point and that no ancestor mask clips away, over the
  // active root canvases; ordered by canvas sort order, then draw depth, then distance.
  void RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out) const;
  // The same where the event's pointer is on the screen.
  void RaycastAll(const PointerEvent& event, std::vector<RaycastResult>& out) const {
    RaycastAll(event.screenPosition, out);
  }
  // The record of a pointer, or null when it has not been seen.
  PointerEvent* GetPointer(int pointerId);
  // Whether the pointer is over a UI receiver (the mouse by default).
  bool IsPointerOverUI(int pointerId = kMousePointerId) const;

  // Runs one pointer's frame step with an explicit state (the input backends use the same path).
  void ProcessPointer(int pointerId, bool isTouch, const Vector2& position, bool pressedThisFrame,
                      bool releasedThisFrame, bool held, const Vector2& scroll);

  // The current world's system, or null.
  static PointerEventSystem* Current();

 private:
  PointerEvent& PointerRecord(int pointerId, bool isTouch);
  void Press(PointerEvent& e, SceneObject* hit);
  void Release(PointerEvent& e, SceneObject* hit);
  void Drag(PointerEvent& e, bool held);
  void HandleEnterExit(PointerEvent& e, SceneObject* newEnter);

  World& world_;
  std::vector<PointerEvent> pointers_;
  mutable std::vector<RaycastResult> results_;
  mutable std::vector<Canvas*> canvases_;
  mutable std::vector<Graphic*> graphics_;
  float now_ = 0.0f;
};

// Root canvases of the world that are active and enabled, in drawing order (sort order, then
// the order they were created in).
void GetRootCanvases(World& world, std::vector<Canvas*>& out);

}  // namespace engine::ui
