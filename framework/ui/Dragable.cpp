/*
 * Turns the three drag callbacks into listener events and, when passEvent is set, hands the same
 * PointerEvent on to RelayPointerEvent under the matching kind once the listeners have run.
 */
#include "framework/ui/Dragable.h"

#include "framework/ui/PointerRelay.h"

namespace Daruvex::UI {

using engine::ui::KindBit;
using engine::ui::PointerEvent;
using engine::ui::PointerEventKind;

// One bit per handler overridden below; a handler added to this class needs its own bit in this
// mask too.
std::uint32_t Dragable::HandledKinds() const {
  return KindBit(PointerEventKind::BEGIN_DRAG) | KindBit(PointerEventKind::DRAG) | KindBit(PointerEventKind::END_DRAG);
}

void Dragable::OnBeginDrag(PointerEvent& eventData) {
  onDragBegin.Invoke(eventData.position);
  if (passEvent) RelayPointerEvent(*this, eventData, PointerEventKind::BEGIN_DRAG);
}

void Dragable::OnDrag(PointerEvent& eventData) {
  onDragging.Invoke(eventData.pointerEnter.Get(), eventData.position);
  if (passEvent) RelayPointerEvent(*this, eventData, PointerEventKind::DRAG);
}

void Dragable::OnEndDrag(PointerEvent& eventData) {
  onDragEnd.Invoke(eventData.pointerEnter.Get(), eventData.position);
  if (passEvent) RelayPointerEvent(*this, eventData, PointerEventKind::END_DRAG);
}

void Dragable::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "passEvent", passEvent); }

}  // namespace Daruvex::UI
