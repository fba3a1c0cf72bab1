/*
 * Runs its own click listeners before any relay, so their effects are in place when a receiver
 * beneath is called.
 */
#include "framework/ui/Clickable.h"

#include "framework/ui/PointerRelay.h"

namespace Daruvex::UI {

void Clickable::OnPointerClick(engine::ui::PointerEvent& e) {
  onClick.Invoke();
  if (passEvent) RelayPointerEvent(*this, e, engine::ui::PointerEventKind::CLICK);
}

void Clickable::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "passEvent", passEvent); }

}  // namespace Daruvex::UI
