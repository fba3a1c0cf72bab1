/*
 * Turns every pointer callback into one Note call that appends to lists owned by the test. Several
 * recorders may share a list, which then shows the order of events across objects.
 */
#pragma once
// A pointer receiver for tests: writes "object:KIND" for every event of the kinds it handles,
// and the event's position beside it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

using EventLog = std::vector<std::string>;

class Recorder : public CopyableComponent<Recorder>, public PointerHandler {
 public:
  // Not owned: the list must outlive the recorder's last event. Null switches the log off.
  EventLog* log = nullptr;
  std::vector<Vector2>* positions = nullptr;
  // All bits are set by default, so a recorder takes every kind and lets none pass to an ancestor
  // until this is narrowed.
  std::uint32_t kinds = 0xFFFFFFFFu;
  std::uint32_t HandledKinds() const override { return kinds; }
  void Note(PointerEventKind k, const PointerEvent& e) {
    if (log != nullptr) log->push_back(Name() + ":" + ToString(k));
    // Stores the position as it is at this call, including changes made by earlier handlers.
    if (positions != nullptr) positions->push_back(e.position);
  }
  void OnPointerEnter(PointerEvent& e) override { Note(PointerEventKind::ENTER, e); }
  void OnPointerExit(PointerEvent& e) override { Note(PointerEventKind::EXIT, e); }
  void OnPointerDown(PointerEvent& e) override { Note(PointerEventKind::DOWN, e); }
  void OnPointerUp(PointerEvent& e) override { Note(PointerEventKind::UP, e); }
  void OnPointerClick(PointerEvent& e) override { Note(PointerEventKind::CLICK, e); }
  void OnInitializeDrag(PointerEvent& e) override { Note(PointerEventKind::INITIALIZE_DRAG, e); }
  void OnBeginDrag(PointerEvent& e) override { Note(PointerEventKind::BEGIN_DRAG, e); }
  void OnDrag(PointerEvent& e) override { Note(PointerEventKind::DRAG, e); }
  void OnEndDrag(PointerEvent& e) override { Note(PointerEventKind::END_DRAG, e); }
  void OnDrop(PointerEvent& e) override { Note(PointerEventKind::DROP, e); }
  void OnScroll(PointerEvent& e) override { Note(PointerEventKind::SCROLL, e); }
};

}  // namespace engine::ui
