/*
 * Owns the top-level tweens of one world and steps them once per frame. Add stores a tween and
 * gives out a handle of serial, slot and generation, which Resolve turns back into a pointer while
 * all three still match. Killed tweens stay in the list until DropKilled at the end of RunStage,
 * so a callback can kill a tween without destroying one that is still being stepped.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
// Tells the systems of successive worlds apart, so a handle from an old world reads dead.
uint32_t NextSerial() {
  // Counts from 1, so a default handle, whose system is 0, matches no system.
  static uint32_t serial = 0;
  return ++serial;
}
}  // namespace

TweenSystem::TweenSystem(World& world) : serial_(NextSerial()), world_(world) {
  slots_.resize(1);  // slot 0 is the null handle
  tweens_.reserve(64);
}

TweenSystem::~TweenSystem() {
  // Tweens release their slots as they go.
  tweens_.clear();
}

TweenSystem& TweenSystem::Of(World& world) {
  if (auto* s = world.GetSystem<TweenSystem>()) return *s;
  return world.AddSystem<TweenSystem>(world);
}

TweenSystem* TweenSystem::Current() {
  World* w = World::Current();
  return w != nullptr ? &Of(*w) : nullptr;
}

TweenHandle TweenSystem::Add(std::unique_ptr<Tween> tween) {
  if (!tween) return {};
  uint32_t slot = 0;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  Tween* t = tween.get();
  slots_[slot].tween = t;
  t->system_ = this;
  t->slot_ = slot;
  // Made in frame 10 before the tween stage, it gets a zero step there and shows its start; made
  // during that stage, it first runs in frame 11 with the full delta. Outside a frame, -1 marks it
  // as belonging to none.
  t->createdFrame_ = world_.InFrame() ? world_.GetClock().FrameCount() : -1;
  tweens_.push_back(std::move(tween));
  return TweenHandle(serial_, slot, slots_[slot].generation);
}

void TweenSystem::ReleaseSlot(uint32_t slot) {
  if (slot == 0 || slot >= slots_.size()) return;
  slots_[slot].tween = nullptr;
  // Makes old handles read dead before the slot is reused: one with generation 1 no longer matches
  // once the slot holds 2.
  ++slots_[slot].generation;
  freeSlots_.push_back(slot);
}

Tween* TweenSystem::Resolve(const TweenHandle& h) const {
  if (h.system_ != serial_ || h.slot_ == 0 || h.slot_ >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.slot_];
  return s.generation == h.generation_ ? s.tween : nullptr;
}

std::unique_ptr<Tween> TweenSystem::TakeForNesting(const TweenHandle& handle) {
  Tween* t = Resolve(handle);
  if (t == nullptr || t->Nested()) return nullptr;
  for (auto& owned : tweens_) {
    if (owned.get() == t) {
      // The empty place is swept away at the next update.
      return std::move(owned);
    }
  }
  return nullptr;
}

void TweenSystem::RunStage(FrameStage, World& world) {
  const Clock& clock = world.GetClock();
  const int frame = clock.FrameCount();
  updating_ = true;
  // Tweens made by callbacks during this pass wait for the next frame.
  const std::size_t count = tweens_.size();
  // Indexed rather than iterated, because a callback may add tweens and reallocate the vector; the
  // tweens themselves do not move.
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (t == nullptr || t->Killed()) continue;
    // Checked ahead of the playing test, so a paused tween with a lost target goes too.
    if (t->TargetLost()) {
      t->KillQuietly();
      continue;
    }
    if (!t->playing_ || t->Completed()) continue;
    const float dt = t->createdFrame_ == frame ? 0.0f : (t->UnscaledTime() ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    t->Advance(dt);
    if (t->Completed() && t->AutoKill()) t->Kill();
  }
  updating_ = false;
  DropKilled();
}

void TweenSystem::DropKilled() {
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t == nullptr || t->Killed(); });
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
  const RefBase ref(&target);
  int n = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t == nullptr || t->Killed() || !(t->Target() == ref)) continue;
    if (complete) t->Complete();
    t->Kill();
    ++n;
  }
  return n;
}

void TweenSystem::KillAll(bool complete) {
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t == nullptr || t->Killed()) continue;
    if (complete) t->Complete();
    t->Kill();
  }
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  // Paused tweens and completed ones without auto-kill still count; places emptied by
  // TakeForNesting do not.
  for (const auto& t : tweens_) n += t != nullptr && !t->Killed() ? 1 : 0;
  return n;
}

}  // namespace engine
