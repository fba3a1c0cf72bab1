#pragma once
// Base of the controls: an interactable flag, a target graphic, and the pointer state (inside,
// pressed) that a drawing of transitions would use.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// The tints of the target graphic per state.
struct ColorBlock : public Reflected {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  void VisitFields(FieldVisitor& v) override;
};

class Selectable : public Component, public PointerHandler {
 public:
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyTint();
  }
  // Active, enabled and interactable: only then does the control react to the pointer.
  bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }

  std::uint32_t HandledKinds() const override {
    return KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT) | KindBit(PointerEventKind::DOWN) |
           KindBit(PointerEventKind::UP);
  }
  void OnPointerEnter(PointerEvent&) override {
    pointerInside_ = true;
    ApplyTint();
  }
  void OnPointerExit(PointerEvent&) override {
    pointerInside_ = false;
    ApplyTint();
  }
  void OnPointerDown(PointerEvent& e) override {
    if (e.button == PointerButton::LEFT && IsInteractable()) pointerDown_ = true;
    ApplyTint();
  }
  void OnPointerUp(PointerEvent& e) override {
    if (e.button == PointerButton::LEFT) pointerDown_ = false;
    ApplyTint();
  }
  void OnCreate() override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override {
    pointerInside_ = false;
    pointerDown_ = false;
    ApplyTint();
  }
  // Sets the target graphic's tint for the current state.
  void ApplyTint();
  void VisitFields(FieldVisitor& v) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other)
      : Component(other),
        PointerHandler(other),
        targetGraphic(other.targetGraphic),
        colors(other.colors),
        interactable_(other.interactable_) {}

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine::ui
