#include "framework/ui/UIDragable.h"

#include "engine/ui/Canvas.h"

namespace Daruvex::UI {

using engine::ui::PointerEvent;

void UIDragable::OnBeginDrag(PointerEvent& eventData) {
  ToRectSpace(eventData);
  Dragable::OnBeginDrag(eventData);
}

void UIDragable::OnDrag(PointerEvent& eventData) {
  ToRectSpace(eventData);
  Dragable::OnDrag(eventData);
}

void UIDragable::OnEndDrag(PointerEvent& eventData) {
  ToRectSpace(eventData);
  Dragable::OnEndDrag(eventData);
}

void UIDragable::ToRectSpace(PointerEvent& e) {
  if (!rect) {
    if (engine::ui::Canvas* canvas = GetComponentInParent<engine::ui::Canvas>()) rect = &canvas->GetRectTransform();
  }
  // From the screen position, not the event's position: begin drag and drag arrive in one frame
  // with one event, and the second must not convert a point the first already converted.
  e.position = e.screenPosition;
  if (const engine::ui::RectTransform* r = rect.Get()) {
    if (const auto local = r->ScreenPointToLocalPoint(e.screenPosition, e.pressEventCamera.Get())) e.position = *local;
  }
}

void UIDragable::VisitFields(engine::FieldVisitor& v) {
  Dragable::VisitFields(v);
  engine::VisitField(v, "rect", rect);
}

}  // namespace Daruvex::UI
