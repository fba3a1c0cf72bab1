/*
 * Forwards a component's look-ups to its scene object and its routine and delayed-call requests to
 * the world's routine runner, passing itself as the owner. All of these go through object_, so
 * they need a component that already has an owner. SetEnabled keeps OnEnable and OnDisable
 * strictly paired through enabledNotified_.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }
World& Component::GetWorld() const { return object_->GetWorld(); }
const std::string& Component::Name() const { return object_->Name(); }
const std::string& Component::Tag() const { return object_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }

// The null test makes this callable on a fresh clone, which has no owner yet.
bool Component::IsActiveAndEnabled() const {
  return enabled_ && !pendingDestroy_ && object_ != nullptr && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored by now; without an owner, before OnCreate, after destruction or under an
  // inactive object no hook runs here.
  if (object_ == nullptr || pendingDestroy_ || !created_ || !object_->ActiveInHierarchy()) return;
  // enabledNotified_ changes before the hook, so a nested call sees the new state: if OnEnable
  // calls SetEnabled(false), OnDisable runs once, inside it.
  if (enabled && !enabledNotified_) {
    enabledNotified_ = true;
    OnEnable();
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetWorld().Routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }
RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
  return GetWorld().Routines().Start(*this, std::move(routine), name);
}
void Component::StopRoutine(std::string_view name) { GetWorld().Routines().Stop(*this, name); }
bool Component::IsRoutineRunning(std::string_view name) const { return GetWorld().Routines().IsRunning(*this, name); }

void Component::InvokeLater(std::string_view name, float delay, std::function<void()> fn) {
  GetWorld().Routines().Invoke(*this, name, delay, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) { GetWorld().Routines().CancelInvoke(*this, name); }
void Component::CancelInvoke() { GetWorld().Routines().CancelInvoke(*this); }
bool Component::IsInvoking(std::string_view name) const { return GetWorld().Routines().IsInvoking(*this, name); }
bool Component::IsInvoking() const { return GetWorld().Routines().IsInvoking(*this); }

}  // namespace engine
