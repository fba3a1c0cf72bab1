#pragma once
// An on/off control, optionally one of a toggle group. Setting it: an unchanged value does
// nothing; otherwise the value is stored, a toggle turned on in a group has the group turn every
// other toggle off (each raises its own event with false), then the toggle raises its event.
// A click flips it, except an on toggle in a group that does not allow all toggles off.
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public CopyableComponent<Toggle, Selectable> {
 public:
  // Shown (render alpha 1) while on, hidden (0) while off.
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  std::uint32_t HandledKinds() const override { return Selectable::HandledKinds() | KindBit(PointerEventKind::CLICK); }
  void OnPointerClick(PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  void ShowGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public CopyableComponent<ToggleGroup> {
 public:
  bool allowSwitchOff = false;

  ToggleGroup() = default;
  // A copy starts without members: its toggles register as they are enabled.
  ToggleGroup(const ToggleGroup& other) : CopyableComponent<ToggleGroup>(other), allowSwitchOff(other.allowSwitchOff) {}

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns off every other member that is on; each raises its own event.
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;
  void ActiveToggles(std::vector<Toggle*>& out) const;
  void SetAllTogglesOff(bool sendCallback = true);

  void VisitFields(FieldVisitor& v) override { VisitField(v, "allowSwitchOff", allowSwitchOff); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
