#pragma once
// Hands a pointer event on to the UI elements beneath the one that got it. The event system
// gives each pointer event to the topmost receiver only; gesture components that should not
// swallow what they handle re-send it here to every other receiver under the pointer, or to one
// chosen receiver.
//
// Each object gets a re-sent event at most once, however the re-sends nest: the first receiver
// and the sender are skipped, and so is every object that an enclosing re-send of the same
// event already reached. Two forwarders stacked under one finger therefore end, instead of
// handing the event back and forth for ever.
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class SceneObject;
}

namespace Daruvex::Utilities {

class UITools : public Pattern::StandAloneSingleton<UITools> {
 public:
  UITools() { delivered_.reserve(16); }

  // Whether the mouse, or a finger on the screen, is over a receiver of the UI event system.
  bool IsPointerOverUISceneObject() const;

  // Re-sends `eventData` as `kind` to the receivers under the pointer, topmost first: with a
  // `target`, to that object only (when it is under the pointer). The receivers are found where
  // the pointer is on the screen (the event's screenPosition), whatever a handler has written
  // into its position.
  void PassPointerEvent(engine::ui::PointerEvent& eventData, engine::ui::PointerEventKind kind,
                        engine::SceneObject* target = nullptr);
  // The same for a forwarding `sender`, which never gets its own event back (its handler may
  // sit on a parent of the graphic that was hit).
  void PassPointerEventFrom(const engine::SceneObject& sender, engine::ui::PointerEvent& eventData,
                            engine::ui::PointerEventKind kind, engine::SceneObject* target = nullptr);

  void PassPointerEventClick(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventDown(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventUp(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventEnter(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventExit(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventBeginDrag(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventDrag(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventEndDrag(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventDrop(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);
  void PassPointerEventScroll(engine::ui::PointerEvent& e, engine::SceneObject* target = nullptr);

 private:
  // An object that has had this event of this kind during the outermost re-send.
  struct Delivery {
    engine::RefBase object;
    const engine::ui::PointerEvent* event = nullptr;
    engine::ui::PointerEventKind kind = engine::ui::PointerEventKind::CLICK;
  };

  void Pass(const engine::SceneObject* sender, engine::ui::PointerEvent& eventData, engine::ui::PointerEventKind kind,
            engine::SceneObject* target);
  bool Delivered(const engine::SceneObject* object, const engine::ui::PointerEvent& e,
                 engine::ui::PointerEventKind kind) const;
  void MarkDelivered(const engine::SceneObject* object, const engine::ui::PointerEvent& e,
                     engine::ui::PointerEventKind kind);

  std::vector<Delivery> delivered_;
  // One hit list per nesting depth: a nested re-send must not overwrite the list its caller
  // walks (a deque, so adding a depth leaves the callers' lists where they are).
  std::deque<std::vector<engine::ui::RaycastResult>> hits_;
  std::size_t depth_ = 0;
};

}  // namespace Daruvex::Utilities
