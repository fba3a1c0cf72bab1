#include "engine/ui/EventTrigger.h"

namespace engine::ui {

EventTrigger::Entry& EventTrigger::Get(PointerEventKind kind) {
  for (Entry& e : triggers) {
    if (e.eventID == kind) return e;
  }
  Entry& e = triggers.emplace_back();
  e.eventID = kind;
  return e;
}

std::uint32_t EventTrigger::HandledKinds() const {
  std::uint32_t bits = 0;
  for (const Entry& e : triggers) bits |= KindBit(e.eventID);
  return bits;
}

void EventTrigger::Raise(PointerEventKind kind, PointerEvent& e) {
  // By index: a listener may add entries (their events stay put, behind their pointers).
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID != kind) continue;
    if (Event<PointerEvent&>* callback = triggers[i].callback.get()) callback->Invoke(e);
  }
}

}  // namespace engine::ui
