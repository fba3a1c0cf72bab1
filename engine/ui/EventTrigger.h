#pragma once
// A table of pointer event kinds and the events raised for them; the component handles exactly
// the kinds its table lists.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class EventTrigger : public CopyableComponent<EventTrigger>, public PointerHandler {
 public:
  struct Entry : public Reflected {
    PointerEventKind eventID = PointerEventKind::CLICK;
    // Behind a pointer, so that an entry added while one is raised cannot move it.
    std::unique_ptr<Event<PointerEvent&>> callback = std::make_unique<Event<PointerEvent&>>();

    Entry() = default;
    Entry(const Entry& other) : Reflected(other), eventID(other.eventID) {}
    Entry(Entry&&) = default;
    Entry& operator=(const Entry& other) {
      eventID = other.eventID;
      callback = std::make_unique<Event<PointerEvent&>>();
      return *this;
    }
    Entry& operator=(Entry&&) = default;
    void VisitFields(FieldVisitor& v) override { VisitField(v, "eventID", eventID); }
  };
  std::vector<Entry> triggers;

  // The entry of `kind`, added when missing.
  Entry& Get(PointerEventKind kind);
  ListenerId AddListener(PointerEventKind kind, std::function<void(PointerEvent&)> fn) {
    return Get(kind).callback->AddListener(std::move(fn));
  }

  std::uint32_t HandledKinds() const override;
  void OnPointerEnter(PointerEvent& e) override { Raise(PointerEventKind::ENTER, e); }
  void OnPointerExit(PointerEvent& e) override { Raise(PointerEventKind::EXIT, e); }
  void OnPointerDown(PointerEvent& e) override { Raise(PointerEventKind::DOWN, e); }
  void OnPointerUp(PointerEvent& e) override { Raise(PointerEventKind::UP, e); }
  void OnPointerClick(PointerEvent& e) override { Raise(PointerEventKind::CLICK, e); }
  void OnInitializeDrag(PointerEvent& e) override { Raise(PointerEventKind::INITIALIZE_DRAG, e); }
  void OnBeginDrag(PointerEvent& e) override { Raise(PointerEventKind::BEGIN_DRAG, e); }
  void OnDrag(PointerEvent& e) override { Raise(PointerEventKind::DRAG, e); }
  void OnEndDrag(PointerEvent& e) override { Raise(PointerEventKind::END_DRAG, e); }
  void OnDrop(PointerEvent& e) override { Raise(PointerEventKind::DROP, e); }
  void OnScroll(PointerEvent& e) override { Raise(PointerEventKind::SCROLL, e); }
  void VisitFields(FieldVisitor& v) override { VisitField(v, "triggers", triggers); }

 private:
  void Raise(PointerEventKind kind, PointerEvent& e);
};

}  // namespace engine::ui
