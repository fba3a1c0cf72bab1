/*
 * Records the time of each press and decides on release whether two presses make a double click.
 * The two times are the whole state: a leave, a pair too far apart or a raised double click sets
 * both back to 0.
 */
#include "framework/ui/DoubleClickable.h"

#include "engine/core/World.h"
#include "framework/ui/PointerRelay.h"

namespace Daruvex::UI {

using engine::ui::KindBit;
using engine::ui::PointerEventKind;

std::uint32_t DoubleClickable::HandledKinds() const {
  return KindBit(PointerEventKind::EXIT) | KindBit(PointerEventKind::DOWN) | KindBit(PointerEventKind::UP);
}

float DoubleClickable::Now() const { return GetWorld().GetClock().TimeSinceSceneLoad(); }

void DoubleClickable::OnPointerExit(engine::ui::PointerEvent& e) {
  // A lifted finger's exit follows its release; only a pointer that moves away forgets the press.
  if (!(e.isTouch && !pressed_)) ResetClickTime();
  pressed_ = false;
  if (passEvent) RelayPointerEvent(*this, e, PointerEventKind::EXIT);
}

void DoubleClickable::OnPointerDown(engine::ui::PointerEvent& e) {
  // The first press fills the first time; later ones overwrite the second until a reset.
  if (_firstClickTime == 0.0f) {
    _firstClickTime = Now();
  } else {
    _secondClickTime = Now();
  }
  pressed_ = true;
  if (passEvent) RelayPointerEvent(*this, e, PointerEventKind::DOWN);
}

void DoubleClickable::OnPointerUp(engine::ui::PointerEvent& e) {
  pressed_ = false;
  if (_firstClickTime > 0.0f && _secondClickTime > 0.0f) {
    // Only the gap between the presses counts, not how long the second is held. Presses at 2.0 and
    // 2.3 raise the event; at 2.0 and 2.5 both are forgotten, and a third press starts a new pair.
    if (_secondClickTime - _firstClickTime <= kDoubleClickWindow) {
      DoubleClick();
    } else {
      ResetClickTime();
    }
  }
  if (passEvent) RelayPointerEvent(*this, e, PointerEventKind::UP);
}

void DoubleClickable::DoubleClick() {
  onDoubleClick.Invoke();
  // Cleared after the listeners run, so they can still read both times.
  ResetClickTime();
}

void DoubleClickable::ResetClickTime() {
  _firstClickTime = 0.0f;
  _secondClickTime = 0.0f;
}

void DoubleClickable::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "passEvent", passEvent); }

}  // namespace Daruvex::UI
