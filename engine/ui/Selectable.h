#pragma once
// Base of the controls: an interactable flag, a target graphic, and the pointer state (inside,
// pressed) that a drawing of transitions would use.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Selectable : public Component, public PointerHandler {
 public:
  Ref<Graphic> targetGraphic;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Active, enabled and interactable: only then does the control react to the pointer.
  bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }

  std::uint32_t HandledKinds() const override {
    return KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT) | KindBit(PointerEventKind::DOWN) |
           KindBit(PointerEventKind::UP);
  }
  void OnPointerEnter(PointerEvent&) override { pointerInside_ = true; }
  void OnPointerExit(PointerEvent&) override { pointerInside_ = false; }
  void OnPointerDown(PointerEvent& e) override {
    if (e.button == PointerButton::LEFT && IsInteractable()) pointerDown_ = true;
  }
  void OnPointerUp(PointerEvent& e) override {
    if (e.button == PointerButton::LEFT) pointerDown_ = false;
  }
  void OnCreate() override;
  void OnDisable() override {
    pointerInside_ = false;
    pointerDown_ = false;
  }
  void VisitFields(FieldVisitor& v) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other)
      : Component(other), PointerHandler(other), targetGraphic(other.targetGraphic), interactable_(other.interactable_) {}

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine::ui
