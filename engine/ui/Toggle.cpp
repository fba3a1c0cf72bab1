/*
 * Keeps a toggle's value, its graphic and the other members of its group in step. A click or a
 * direct call goes through SetIsOn, which has the group turn the other members off before raising
 * the event. Membership follows the toggle's lifetime: it registers when enabled and unregisters
 * when disabled or destroyed, so a group acts on live toggles only.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

// The value is stored before the group is told. With A on and B being set: B becomes on, A gets
// SetIsOn(false) and raises false, then B raises true. The chain ends at A, because turning off
// never notifies the group.
void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  if (isOn_) {
    if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(*this);
  }
  ShowGraphic();
  onValueChanged.Invoke(isOn_);
}

// The group isn't told either, so other members that are on stay on.
void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetRenderAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* group) {
  const Ref<ToggleGroup> next(group);
  if (next == group_) return;
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = next;
  if (group != nullptr && IsActiveAndEnabled()) group->RegisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEvent& e) {
  if (e.button != PointerButton::LEFT || !IsInteractable()) return;
  const ToggleGroup* g = group_.Get();
  // The check sits here and not in SetIsOn, so code, including the group itself, can still turn
  // the last toggle off.
  if (isOn_ && g != nullptr && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  VisitField(v, "graphic", graphic);
  // Fields are visited through local copies so that a changed value can be acted on. Loading
  // raises no event, and `graphic` is visited first so that the new one is shown or hidden.
  bool on = isOn_;
  VisitField(v, "isOn", on);
  if (on != isOn_) SetIsOnWithoutNotify(on);
  Ref<ToggleGroup> g = group_;
  VisitField(v, "group", g);
  if (!(g == group_)) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = g;
    // Registration waits for OnEnable when the toggle is not yet live.
    if (ToggleGroup* now = group_.Get(); now != nullptr && IsActiveAndEnabled()) now->RegisterToggle(*this);
  }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  const Ref<Toggle> r(&toggle);
  if (std::find(toggles_.begin(), toggles_.end(), r) == toggles_.end()) toggles_.push_back(r);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  const Ref<Toggle> r(&toggle);
  // Entries whose reference is empty are dropped in the same pass.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t == r || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Over a copy: listeners may add or remove members.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& r : members) {
    Toggle* t = r.Get();
    if (t != nullptr && t != &toggle && t->IsOn()) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->IsOn(); });
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
  out.clear();
  for (const Ref<Toggle>& r : toggles_) {
    if (r && r->IsOn()) out.push_back(r.Get());
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff;
  // The flag stays true while the callbacks run, so a listener reading it sees that all toggles
  // may be off.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& r : members) {
    if (Toggle* t = r.Get()) {
      if (sendCallback) {
        t->SetIsOn(false);
      } else {
        t->SetIsOnWithoutNotify(false);
      }
    }
  }
  allowSwitchOff = old;
}

}  // namespace engine::ui
