/*
 * Filters pointer events by one flag per kind and hands the enabled ones to RelayPointerEvent.
 * Each handler calls Pass with its own flag and kind, and nothing is remembered between events.
 */
#include "framework/ui/PassPointerEvent.h"

#include "framework/ui/PointerRelay.h"

namespace Daruvex::UI {

using engine::ui::KindBit;
using engine::ui::PointerEventKind;

// The mask does not depend on the flags, so a flag can change at run time without the mask
// changing. A new kind needs its bit here as well as a flag and a handler.
std::uint32_t PassPointerEvent::HandledKinds() const {
  return KindBit(PointerEventKind::ENTER) | KindBit(PointerEventKind::EXIT) | KindBit(PointerEventKind::DOWN) |
         KindBit(PointerEventKind::UP) | KindBit(PointerEventKind::CLICK) | KindBit(PointerEventKind::BEGIN_DRAG) |
         KindBit(PointerEventKind::DRAG) | KindBit(PointerEventKind::END_DRAG) | KindBit(PointerEventKind::DROP) |
         KindBit(PointerEventKind::SCROLL);
}

void PassPointerEvent::Pass(bool enabled, engine::ui::PointerEvent& e, PointerEventKind kind) {
  if (enabled) RelayPointerEvent(*this, e, kind, target.Get());
}

void PassPointerEvent::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "passPointerEnter", passPointerEnter);
  engine::VisitField(v, "passPointerExit", passPointerExit);
  engine::VisitField(v, "passPointerDown", passPointerDown);
  engine::VisitField(v, "passPointerUp", passPointerUp);
  engine::VisitField(v, "passPointerClick", passPointerClick);
  engine::VisitField(v, "passBeginDrag", passBeginDrag);
  engine::VisitField(v, "passDrag", passDrag);
  engine::VisitField(v, "passEndDrag", passEndDrag);
  engine::VisitField(v, "passDrop", passDrop);
  engine::VisitField(v, "passScroll", passScroll);
  engine::VisitField(v, "target", target);
}

}  // namespace Daruvex::UI
