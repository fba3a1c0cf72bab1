#pragma once
// A button raises its click event when clicked while interactable.
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public CopyableComponent<Button, Selectable> {
 public:
  Event<> onClick;

  std::uint32_t HandledKinds() const override { return Selectable::HandledKinds() | KindBit(PointerEventKind::CLICK); }
  void OnPointerClick(PointerEvent& e) override {
    if (e.button != PointerButton::LEFT || !IsInteractable()) return;
    onClick.Invoke();
  }
};

}  // namespace engine::ui
