/*
 * Lets callers set up and steer a tween they do not own. Each call finds the tween again through
 * Get and the current TweenSystem, so a handle may outlive its tween: setters and control calls
 * then do nothing, and queries return false or 0. Setters return the handle for chaining. Control
 * calls also pass through Controllable, which turns away tweens that a sequence plays.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Tween* TweenHandle::Get() const {
  // Slot 0 stands for no tween, so an empty handle never reaches the system.
  if (slot_ == 0) return nullptr;
  TweenSystem* s = TweenSystem::Current();
  Tween* t = s != nullptr ? s->Resolve(*this) : nullptr;
  // A killed tween can stay with its owner until the next update; hiding it here makes it dead to
  // callers at once.
  return t != nullptr && !t->Killed() ? t : nullptr;
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }
bool TweenHandle::IsPlaying() const {
  Tween* t = Get();
  return t != nullptr && t->Playing();
}
bool TweenHandle::IsComplete() const {
  Tween* t = Get();
  // True only while the finished tween is kept: once it has been killed, Get hides it and this
  // returns false.
  return t != nullptr && t->Completed();
}
float TweenHandle::Elapsed() const {
  Tween* t = Get();
  return t != nullptr ? t->Elapsed() : 0.0f;
}
float TweenHandle::Span() const {
  Tween* t = Get();
  // 0 means a dead handle or a tween without length; an endless tween returns infinity.
  return t != nullptr ? t->Span() : 0.0f;
}
int TweenHandle::CompletedLoops() const {
  Tween* t = Get();
  return t != nullptr ? t->CompletedLoops() : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease, const EaseSettings& settings) {
  if (Tween* t = Get()) t->SetEase(ease, settings);
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  // The tween ignores this with a warning once it has started or sits in a sequence, yet the chain
  // goes on.
  if (Tween* t = Get()) t->SetDelay(seconds);
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopMode mode) {
  if (Tween* t = Get()) t->SetLoops(loops, mode);
  return *this;
}
// Also resets the mode, so a YOYO set earlier is lost.
TweenHandle& TweenHandle::SetLoops(int loops) { return SetLoops(loops, LoopMode::RESTART); }
TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
  if (Tween* t = Get()) t->SetUnscaledTime(unscaled);
  return *this;
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (Tween* t = Get()) t->SetAutoKill(autoKill);
  return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
  if (Tween* t = Get()) t->SetTarget(target);
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (Tween* t = Get()) t->SetRelative(relative);
  return *this;
}
TweenHandle& TweenHandle::From() {
  if (Tween* t = Get()) t->MakeFrom();
  return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  // Each event holds one callback, so a second call replaces the first.
  if (Tween* t = Get()) t->onStart = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (Tween* t = Get()) t->onUpdate = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
  if (Tween* t = Get()) t->onStepComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (Tween* t = Get()) t->onComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
  if (Tween* t = Get()) t->onKill = std::move(fn);
  return *this;
}

namespace {
// Tweens inside a sequence are played by it; control calls on them are mistakes worth a line.
Tween* Controllable(Tween* t, const char* what) {
  // Only a nested tween is logged; a null from a dead handle passes through silently.
  if (t != nullptr && t->Nested()) {
    Log::Warning(std::string("TweenHandle.") + what + " ignored on a tween inside a sequence");
    return nullptr;
  }
  return t;
}
}  // namespace

void TweenHandle::Kill(bool complete) {
  Tween* t = Controllable(Get(), "Kill");
  if (t == nullptr) return;
  // Completion callbacks fire before onKill. If one of them has already killed the tween, the Kill
  // below does nothing.
  if (complete) t->Complete();
  t->Kill();
}
void TweenHandle::Complete() {
  if (Tween* t = Controllable(Get(), "Complete")) {
    t->Complete();
    // Without auto-kill the finished tween stays available for Restart.
    if (t->AutoKill()) t->Kill();
  }
}
void TweenHandle::Pause() {
  if (Tween* t = Controllable(Get(), "Pause")) t->Pause();
}
void TweenHandle::Play() {
  // Only lifts a pause: a completed tween needs Restart, since Playing() stays false while it is
  // complete.
  if (Tween* t = Controllable(Get(), "Play")) t->Play();
}
void TweenHandle::Restart() {
  if (Tween* t = Controllable(Get(), "Restart")) t->Restart();
}
void TweenHandle::Goto(float time) {
  // Time includes the delay: with a delay of 1, Goto(1.5) lands half a second into the loops. It
  // renders even while the tween is paused.
  if (Tween* t = Controllable(Get(), "Goto")) t->Goto(time);
}

}  // namespace engine
