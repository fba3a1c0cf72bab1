#pragma once
// Components that receive pointer events implement this beside engine::Component: they declare
// the kinds they handle (HandledKinds, a bit set of KindBit) and override the matching hooks.
#include <cstdint>

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual std::uint32_t HandledKinds() const = 0;

  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnInitializeDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual void OnDrop(PointerEvent&) {}
  virtual void OnScroll(PointerEvent&) {}

  bool Handles(PointerEventKind kind) const { return (HandledKinds() & KindBit(kind)) != 0; }
  // Calls the hook of `kind`.
  void Dispatch(PointerEventKind kind, PointerEvent& event);
};

// Execute: every active and enabled component of `object` that handles `kind` gets the event, in
// component order; true when any did. ExecuteUp: the first object from `object` upward with such
// a handler gets it (Execute there); returns that object or null. FindHandlerUp finds it only.
bool Execute(SceneObject* object, PointerEvent& event, PointerEventKind kind);
SceneObject* ExecuteUp(SceneObject* object, PointerEvent& event, PointerEventKind kind);
SceneObject* FindHandlerUp(SceneObject* object, PointerEventKind kind);
bool CanHandle(const SceneObject& object, PointerEventKind kind);

}  // namespace engine::ui
