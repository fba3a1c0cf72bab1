/*
 * Tells whether a pointer is over the UI and re-sends pointer events to the receivers found by a
 * raycast. The per-kind wrappers and both general entry points end in Pass, which walks the hits
 * and executes the event on objects not served yet. A handler may re-send from inside that walk,
 * so depth_ counts the nesting, hits_ holds a list per level, and delivered_ is one record shared
 * by all levels until the outermost call returns.
 */
#include "framework/foundation/utilities/UITools.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/PointerHandler.h"

namespace Daruvex::Utilities {

using engine::ui::PointerEvent;
using engine::ui::PointerEventKind;

bool UITools::IsPointerOverUISceneObject() const {
  const engine::ui::PointerEventSystem* events = GetWorld().GetSystem<engine::ui::PointerEventSystem>();
  if (events == nullptr) return false;
  // The mouse is asked first, so a missing input system matters only for touches, which are each
  // tested by their own finger id.
  if (events->IsPointerOverUI(engine::ui::kMousePointerId)) return true;
  const engine::InputSystem* input = GetWorld().GetSystem<engine::InputSystem>();
  if (input == nullptr) return false;
  for (const engine::Touch& t : input->State().Touches()) {
    if (events->IsPointerOverUI(t.fingerId)) return true;
  }
  return false;
}

void UITools::PassPointerEvent(PointerEvent& eventData, PointerEventKind kind, engine::SceneObject* target) {
  Pass(nullptr, eventData, kind, target);
}

void UITools::PassPointerEventFrom(const engine::SceneObject& sender, PointerEvent& eventData, PointerEventKind kind,
                                   engine::SceneObject* target) {
  Pass(&sender, eventData, kind, target);
}

void UITools::Pass(const engine::SceneObject* sender, PointerEvent& e, PointerEventKind kind,
                   engine::SceneObject* target) {
  const engine::ui::PointerEventSystem* events = GetWorld().GetSystem<engine::ui::PointerEventSystem>();
  if (events == nullptr) return;
  if (depth_ == 0) delivered_.clear();
  // Depth rises by one per nesting, so one new list is enough: the first re-send creates hits_[0],
  // one made from its handler finds size 1 at depth 1 and adds hits_[1]. Lists stay for reuse.
  if (hits_.size() <= depth_) hits_.emplace_back().reserve(16);
  std::vector<engine::ui::RaycastResult>& hits = hits_[depth_];
  events->RaycastAll(e, hits);
  // The receiver that got the event from the event system, and the sender, have it already.
  MarkDelivered(e.pointerCurrentRaycast.object.Get(), e, kind);
  MarkDelivered(sender, e, kind);
  // A handler may destroy the target during the walk. The handle then reads as empty and the
  // remaining hits are skipped, without relying on a stale pointer.
  const engine::Ref<engine::SceneObject> targetRef(target);

  // Raised before any handler runs, so that a nested call takes the next list and leaves
  // delivered_ uncleared.
  ++depth_;
  for (const engine::ui::RaycastResult& hit : hits) {
    engine::SceneObject* object = hit.object.Get();  // an earlier receiver may have destroyed it
    if (object == nullptr) continue;
    if (target != nullptr && (!targetRef || object != target)) continue;
    if (Delivered(object, e, kind)) continue;
    // Marked before the handler runs; otherwise a handler that re-sends the event would reach its
    // own object again.
    MarkDelivered(object, e, kind);
    engine::ui::Execute(object, e, kind);
  }
  --depth_;
  // Records identify an event by its address, which a later event may reuse, so none may outlive
  // the outermost call.
  if (depth_ == 0) delivered_.clear();
}

// Object, event address and kind must all match: one event re-sent as UP and then as CLICK can
// reach the same object twice.
bool UITools::Delivered(const engine::SceneObject* object, const PointerEvent& e, PointerEventKind kind) const {
  const engine::RefBase ref(object);
  for (const Delivery& d : delivered_) {
    if (d.object == ref && d.event == &e && d.kind == kind) return true;
  }
  return false;
}

// Null is ignored, which covers a call without a sender and an event whose raycast object is gone.
void UITools::MarkDelivered(const engine::SceneObject* object, const PointerEvent& e, PointerEventKind kind) {
  if (object == nullptr || Delivered(object, e, kind)) return;
  delivered_.push_back(Delivery{engine::RefBase(object), &e, kind});
}

void UITools::PassPointerEventClick(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::CLICK, target);
}
void UITools::PassPointerEventDown(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::DOWN, target);
}
void UITools::PassPointerEventUp(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::UP, target);
}
void UITools::PassPointerEventEnter(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::ENTER, target);
}
void UITools::PassPointerEventExit(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::EXIT, target);
}
void UITools::PassPointerEventBeginDrag(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::BEGIN_DRAG, target);
}
void UITools::PassPointerEventDrag(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::DRAG, target);
}
void UITools::PassPointerEventEndDrag(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::END_DRAG, target);
}
void UITools::PassPointerEventDrop(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::DROP, target);
}
void UITools::PassPointerEventScroll(PointerEvent& e, engine::SceneObject* target) {
  PassPointerEvent(e, PointerEventKind::SCROLL, target);
}

}  // namespace Daruvex::Utilities
