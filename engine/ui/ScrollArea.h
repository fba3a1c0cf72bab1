#pragma once
// A viewport over a larger content rectangle. The normalised position per axis reads
// (viewport.min − content.min) / (content size − viewport size), both rectangles taken in the
// viewport's space (vertical counted from the bottom); a content not larger than the viewport
// reads 0. The setters move the content without clamping. Dragging moves the content.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollArea : public CopyableComponent<ScrollArea>, public PointerHandler {
 public:
  Ref<RectTransform> content;
  // None: the scroll area's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  // Units of the viewport's space per step of the mouse wheel.
  float scrollSensitivity = 1.0f;
  Event<Vector2> onValueChanged;

  float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  Vector2 GetNormalizedPosition() const { return Vector2(NormalizedPosition(0), NormalizedPosition(1)); }
  void SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
  }

  std::uint32_t HandledKinds() const override {
    return KindBit(PointerEventKind::INITIALIZE_DRAG) | KindBit(PointerEventKind::BEGIN_DRAG) |
           KindBit(PointerEventKind::DRAG) | KindBit(PointerEventKind::END_DRAG) | KindBit(PointerEventKind::SCROLL);
  }
  void OnDrag(PointerEvent& e) override;
  // The wheel scrolls the vertical axis (the horizontal one when only that is on); wheel up
  // shows what lies above.
  void OnScroll(PointerEvent& e) override;
  void VisitFields(FieldVisitor& v) override;

 private:
  RectTransform* Viewport() const;
  // The content's and the viewport's rectangles in the viewport's local space.
  bool Bounds(Rect& contentRect, Rect& viewRect) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  // Moves the content by a vector of the viewport's space.
  void MoveContent(const Vector2& viewportDelta);
};

}  // namespace engine::ui
