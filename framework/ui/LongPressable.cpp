#include "framework/ui/LongPressable.h"

#include "engine/core/World.h"
#include "framework/ui/PointerRelay.h"

namespace Daruvex::UI {

using engine::ui::KindBit;
using engine::ui::PointerEventKind;

std::uint32_t LongPressable::HandledKinds() const {
  return KindBit(PointerEventKind::EXIT) | KindBit(PointerEventKind::DOWN) | KindBit(PointerEventKind::UP);
}

float LongPressable::HeldSeconds() const { return GetWorld().GetClock().TimeSinceSceneLoad() - _pressDownTime; }

void LongPressable::OnPointerDown(engine::ui::PointerEvent& e) {
  _pressDownTime = GetWorld().GetClock().TimeSinceSceneLoad();
  if (passEvent) RelayPointerEvent(*this, e, PointerEventKind::DOWN);
}

void LongPressable::OnFrame() {
  if (IsLongPressing()) onLongPressing.Invoke(HeldSeconds());
}

void LongPressable::OnPointerUp(engine::ui::PointerEvent& e) {
  if (IsLongPressing()) onLongPressed.Invoke(HeldSeconds());
  ResetLongPressTime();
  if (passEvent) RelayPointerEvent(*this, e, PointerEventKind::UP);
}

void LongPressable::OnPointerExit(engine::ui::PointerEvent& e) {
  if (IsLongPressing()) onLongPressAbort.Invoke(HeldSeconds());
  ResetLongPressTime();
  if (passEvent) RelayPointerEvent(*this, e, PointerEventKind::EXIT);
}

void LongPressable::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "minPressingSeconds", minPressingSeconds);
  engine::VisitField(v, "passEvent", passEvent);
}

}  // namespace Daruvex::UI
