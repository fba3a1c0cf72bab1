#pragma once
// Raises onDoubleClick when a second press on the element is released within
// kDoubleClickWindow seconds of the first press. Times are scaled seconds since the scene was
// loaded; a time of 0 means no press is recorded.
//
// The pointer leaving the element forgets the first press. A finger lifted from a touch screen
// also leaves the element (the event system sends exit after every release); that exit is not
// a leave, so a double tap counts as a double click.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace Daruvex::UI {

class DoubleClickable : public engine::CopyableComponent<DoubleClickable>, public engine::ui::PointerHandler {
 public:
  using DoubleClickEvent = engine::ui::Event<>;
  // Longest gap between the two presses, in seconds.
  static constexpr float kDoubleClickWindow = 0.4f;

  DoubleClickEvent onDoubleClick;
  // Re-send each handled event to the receivers beneath, after this component's own step.
  bool passEvent = false;

  float FirstClickTime() const { return _firstClickTime; }
  float SecondClickTime() const { return _secondClickTime; }

  std::uint32_t HandledKinds() const override;
  void OnPointerExit(engine::ui::PointerEvent& e) override;
  void OnPointerDown(engine::ui::PointerEvent& e) override;
  void OnPointerUp(engine::ui::PointerEvent& e) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  float Now() const;
  void DoubleClick();
  void ResetClickTime();

  float _firstClickTime = 0.0f;
  float _secondClickTime = 0.0f;
  // A press on the element whose release has not come yet.
  bool pressed_ = false;
};

}  // namespace Daruvex::UI
