#pragma once
// A press held on the element for at least minPressingSeconds: onLongPressing every frame while
// it is held, then onLongPressed when it is released or onLongPressAbort when the pointer
// leaves the element; each with the seconds held. A shorter press ends silently. Times are
// scaled seconds since the scene was loaded; a time of 0 means no press is recorded.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace Daruvex::UI {

class LongPressable : public engine::CopyableComponent<LongPressable>, public engine::ui::PointerHandler {
 public:
  using LongPressEvent = engine::ui::Event<float>;

  float minPressingSeconds = 0.6f;
  LongPressEvent onLongPressing;
  LongPressEvent onLongPressed;
  LongPressEvent onLongPressAbort;
  // Re-send each handled event to the receivers beneath, after this component's own step.
  bool passEvent = false;

  float PressDownTime() const { return _pressDownTime; }

  std::uint32_t HandledKinds() const override;
  void OnPointerExit(engine::ui::PointerEvent& e) override;
  void OnPointerDown(engine::ui::PointerEvent& e) override;
  void OnPointerUp(engine::ui::PointerEvent& e) override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  float HeldSeconds() const;
  void ResetLongPressTime() { _pressDownTime = 0.0f; }
  bool IsLongPressing() const { return _pressDownTime > 0.0f && HeldSeconds() >= minPressingSeconds; }

  float _pressDownTime = 0.0f;
};

}  // namespace Daruvex::UI
