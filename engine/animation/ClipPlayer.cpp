/*
 * Plays named clips by blending their curves into the local transforms of an object and its
 * children. Each clip has a ClipState in states_, and the play and fade methods mostly just set a
 * state's flags, weight and fade target. Step then advances times and fades, has Apply blend and
 * write the pose, stops the states that ran out and starts queued ones. Apply works from tables
 * that RebuildBindings derives from states_, so changes to states, clips or mixing must mark them
 * dirty. Queued plays run on separate copies of a state, linked to it by cloneOf_.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr const char* kQueuedSuffix = " (queued)";
}

// States are rebuilt with the new player as their owner instead of being shared. Queued copies,
// the queue, and the time and weight of each state are not carried over.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : CopyableComponent<ClipPlayer>(other),
      clips(other.clips),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode) {
  for (const auto& s : other.states_) {
    if (!s->cloneOf_.empty()) continue;
    auto copy = std::make_unique<ClipState>(s->name_, s->clip_, *this);
    copy->speed_ = s->speed_;
    copy->layer_ = s->layer_;
    copy->wrapMode_ = s->wrapMode_;
    states_.push_back(std::move(copy));
  }
}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::VisitFields(FieldVisitor& v) {
  VisitField(v, "clips", clips);
  VisitField(v, "clip", clip);
  VisitField(v, "playAutomatically", playAutomatically);
  VisitField(v, "wrapMode", wrapMode);
}

void ClipPlayer::OnCreate() {
  for (const MotionClip& c : clips) {
    if (c.name.empty()) {
      Log::Error(fmt::format("ClipPlayer on '{}': a clip of the clip list has no name", Name()), this);
      continue;
    }
    // The first clip of a name wins. The check also skips states that the copy constructor already
    // made. The state gets its own copy of the clip, so later edits to `clips` do not reach it.
    if (IndexOf(c.name) < 0) AddClip(std::make_shared<const MotionClip>(c));
  }
}

void ClipPlayer::OnEnable() { AnimationSystem::Of(GetWorld()).Add(*this); }

void ClipPlayer::OnDisable() {
  // The system is looked up and tested for null, so disabling does nothing if the world has none.
  if (auto* s = GetWorld().GetSystem<AnimationSystem>()) s->Remove(*this);
}

void ClipPlayer::OnFirstFrame() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

// ---- Clips -----------------------------------------------------------------------------------

ClipState* ClipPlayer::AddClip(std::shared_ptr<const MotionClip> c) {
  if (c == nullptr) return AddClip(nullptr, std::string());
  // The name is copied before the pointer is moved from, as `c` is empty afterwards.
  std::string name = c->name;
  return AddClip(std::move(c), std::move(name));
}

ClipState* ClipPlayer::AddClip(std::shared_ptr<const MotionClip> c, std::string newName) {
  if (c == nullptr) {
    Log::Error(fmt::format("ClipPlayer on '{}': cannot add an empty clip as '{}'", Name(), newName), this);
    return nullptr;
  }
  MarkDirty();
  // Adding under a name in use swaps the clip inside the existing state, so pointers to that state
  // stay valid. Layer and wrap mode come from the new clip; speed and mixing are kept.
  if (ClipState* s = Find(newName)) {
    StopState(*s);
    s->clip_ = std::move(c);
    s->layer_ = s->clip_->layer;
    s->wrapMode_ = s->clip_->wrapMode;
    return s;
  }
  states_.push_back(std::make_unique<ClipState>(std::move(newName), std::move(c), *this));
  return states_.back().get();
}

// Removes the state together with its queued copies, which destroys them, so pointers obtained
// earlier from GetState or AddClip no longer hold.
void ClipPlayer::RemoveClip(std::string_view name) {
  auto gone = [&](const std::unique_ptr<ClipState>& s) { return s->name_ == name || s->cloneOf_ == name; };
  // The queue goes first: its entries point at the states, and this test reads through those
  // pointers.
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                              [&](const QueueEntry& e) { return e.state->name_ == name || e.state->cloneOf_ == name; }),
               queue_.end());
  states_.erase(std::remove_if(states_.begin(), states_.end(), gone), states_.end());
  MarkDirty();
}

int ClipPlayer::ClipCount() const {
  return static_cast<int>(std::count_if(states_.begin(), states_.end(),
                                        [](const auto& s) { return s->cloneOf_.empty(); }));
}

// Gives the first match. Several queued copies of one clip share the same name, so a lookup by
// that name finds the oldest of them still in the list.
int ClipPlayer::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i]->name_ == name) return static_cast<int>(i);
  }
  return -1;
}

ClipState* ClipPlayer::Find(std::string_view name) {
  const int i = IndexOf(name);
  return i >= 0 ? states_[i].get() : nullptr;
}

ClipState* ClipPlayer::GetState(std::string_view name) { return Find(name); }

const ClipState* ClipPlayer::GetState(std::string_view name) const {
  const int i = IndexOf(name);
  return i >= 0 ? states_[i].get() : nullptr;
}

std::shared_ptr<const MotionClip> ClipPlayer::GetClip(std::string_view name) const {
  const ClipState* s = GetState(name);
  return s != nullptr ? s->clip_ : nullptr;
}

// ---- Playing ---------------------------------------------------------------------------------

void ClipPlayer::StopState(ClipState& s) {
  s.enabled_ = false;
  s.time_ = 0.0f;
  s.weight_ = 0.0f;
  s.fading_ = false;
  s.stopWhenFaded_ = false;
  s.ended_ = false;
  // A state waiting in the queue also loses its entry; otherwise Step would start it later
  // although it was stopped.
  if (s.queued_) {
    s.queued_ = false;
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const QueueEntry& e) { return e.state == &s; }),
                 queue_.end());
  }
}

void ClipPlayer::StartFade(ClipState& s, float target, float fadeLength, bool stopWhenFaded) {
  if (fadeLength <= 0.0f || s.weight_ == target) {
    s.weight_ = target;
    s.fading_ = false;
    if (stopWhenFaded && target <= 0.0f) StopState(s);
    return;
  }
  s.fading_ = true;
  s.fadeTarget_ = target;
  s.fadeRate_ = std::fabs(target - s.weight_) / fadeLength;
  s.stopWhenFaded_ = stopWhenFaded;
}

// States already on their way out get a new rate from their current weight, so all that are faded
// here reach 0 after the same `fadeLength`.
void ClipPlayer::FadeOthers(const ClipState& keep, ClipPlayMode mode, float fadeLength) {
  for (auto& o : states_) {
    if (o.get() == &keep || !o->enabled_) continue;
    if (mode == ClipPlayMode::STOP_SAME_LAYER && o->layer_ != keep.layer_) continue;
    StartFade(*o, 0.0f, fadeLength, true);
  }
}

bool ClipPlayer::Play(ClipPlayMode mode) {
  if (clip.empty()) return false;
  return Play(clip, mode);
}

// Other states stop at once, limited to the same layer for STOP_SAME_LAYER. The played state's
// time is not reset, so playing a running clip again continues it, while a stopped one begins at
// 0.
bool ClipPlayer::Play(std::string_view name, ClipPlayMode mode) {
  ClipState* s = Find(name);
  if (s == nullptr) {
    Log::Error(fmt::format("ClipPlayer on '{}': no clip '{}' to play", Name(), name), this);
    return false;
  }
  for (auto& o : states_) {
    if (o.get() == s || !o->enabled_) continue;
    if (mode == ClipPlayMode::STOP_SAME_LAYER && o->layer_ != s->layer_) continue;
    StopState(*o);
  }
  // A queued copy can be played by its own name; stopping it first takes it out of the queue.
  if (s->queued_) StopState(*s);
  s->enabled_ = true;
  s->SetWeight(1.0f);
  return true;
}

void ClipPlayer::CrossFade(std::string_view name, float fadeLength, ClipPlayMode mode) {
  ClipState* s = Find(name);
  if (s == nullptr) {
    Log::Error(fmt::format("ClipPlayer on '{}': no clip '{}' to cross-fade to", Name(), name), this);
    return;
  }
  if (fadeLength <= 0.0f) {
    Play(name, mode);
    return;
  }
  if (s->queued_) StopState(*s);
  s->enabled_ = true;
  // The fade starts from the present weight: a state at 0.4 on its way out turns round and climbs
  // the remaining 0.6. Passing false also cancels the stop that its fade-out had planned.
  StartFade(*s, 1.0f, fadeLength, false);
  FadeOthers(*s, mode, fadeLength);
}

void ClipPlayer::Blend(std::string_view name, float targetWeight, float fadeLength) {
  ClipState* s = Find(name);
  if (s == nullptr) {
    Log::Error(fmt::format("ClipPlayer on '{}': no clip '{}' to blend", Name(), name), this);
    return;
  }
  s->enabled_ = true;
  // Other states are left alone, and a state blended to 0 stays enabled: its time runs on and
  // IsPlaying still counts it.
  StartFade(*s, targetWeight, fadeLength, false);
}

// Finds or makes the state that a queued play runs on, so that a clip can be queued while its
// original is still playing.
ClipState& ClipPlayer::MakeQueuedCopy(int original) {
  const ClipState& o = *states_[original];
  ClipState* copy = nullptr;
  for (auto& s : states_) {
    // Only a copy that is neither playing nor waiting may be reused, so two pending plays of one
    // clip get two states.
    if (s->cloneOf_ == o.name_ && !s->enabled_ && !s->queued_) {
      copy = s.get();
      break;
    }
  }
  if (copy == nullptr) {
    // `o` stays valid when the vector grows, because states_ holds pointers and the states
    // themselves do not move.
    states_.push_back(std::make_unique<ClipState>(o.name_ + kQueuedSuffix, o.clip_, *this));
    copy = states_.back().get();
    copy->cloneOf_ = o.name_;
  }
  const ClipState& src = *states_[IndexOf(copy->cloneOf_)];
  // Settings are taken again on each use, since the original's clip, speed or mixing may have
  // changed after the copy was made.
  copy->clip_ = src.clip_;
  copy->speed_ = src.speed_;
  copy->layer_ = src.layer_;
  copy->wrapMode_ = src.wrapMode_;
  copy->mixing_ = src.mixing_;
  copy->time_ = 0.0f;
  copy->weight_ = 0.0f;
  MarkDirty();
  return *copy;
}

void ClipPlayer::StartQueued(ClipState& s, float fadeLength, ClipPlayMode mode) {
  s.queued_ = false;
  s.enabled_ = true;
  s.time_ = 0.0f;
  if (fadeLength <= 0.0f) {
    for (auto& o : states_) {
      if (o.get() == &s || !o->enabled_) continue;
      if (mode == ClipPlayMode::STOP_SAME_LAYER && o->layer_ != s.layer_) continue;
      StopState(*o);
    }
    s.SetWeight(1.0f);
    return;
  }
  // Starting from 0 makes StartFade cover the full range to 1.
  s.weight_ = 0.0f;
  StartFade(s, 1.0f, fadeLength, false);
  FadeOthers(s, mode, fadeLength);
}

ClipState* ClipPlayer::CrossFadeQueued(std::string_view name, float fadeLength, ClipQueueMode queue,
                                       ClipPlayMode mode) {
  const int i = IndexOf(name);
  if (i < 0) {
    Log::Error(fmt::format("ClipPlayer on '{}': no clip '{}' to queue", Name(), name), this);
    return nullptr;
  }
  ClipState& copy = MakeQueuedCopy(i);
  if (queue == ClipQueueMode::PLAY_NOW) {
    // PLAY_NOW bypasses the queue but still uses a copy, so the original can fade out while the
    // same clip starts over.
    StartQueued(copy, fadeLength, mode);
  } else {
    copy.queued_ = true;
    queue_.push_back(QueueEntry{&copy, fadeLength, mode});
  }
  return &copy;
}

ClipState* ClipPlayer::PlayQueued(std::string_view name, ClipQueueMode queue, ClipPlayMode mode) {
  return CrossFadeQueued(name, 0.0f, queue, mode);
}

void ClipPlayer::Stop() {
  // StopState may erase from queue_, which is why the loop runs over states_ and not over the
  // queue.
  for (auto& s : states_) StopState(*s);
  queue_.clear();
}

void ClipPlayer::Stop(std::string_view name) {
  for (auto& s : states_) {
    if (s->name_ == name || s->cloneOf_ == name) StopState(*s);
  }
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
    return s->enabled_ && (s->name_ == name || s->cloneOf_ == name);
  });
}

// ---- Time ------------------------------------------------------------------------------------

ClipWrapMode ClipPlayer::EffectiveWrap(const ClipState& s) const {
  // The state's own mode comes first, then the player's, and ONCE when both are DEFAULT.
  if (s.wrapMode_ != ClipWrapMode::DEFAULT) return s.wrapMode_;
  return wrapMode != ClipWrapMode::DEFAULT ? wrapMode : ClipWrapMode::ONCE;
}

float ClipPlayer::LocalTime(const ClipState& s) const {
  const float len = s.Length();
  const float t = s.time_;
  switch (EffectiveWrap(s)) {
    // Using floor keeps negative times in range too: with length 2, time 5 gives 1 and time -0.5
    // gives 1.5.
    case ClipWrapMode::LOOP: return t - std::floor(t / len) * len;
    case ClipWrapMode::PING_PONG: {
      // One period is there and back, twice the length: with length 2, time 3 lies on the way back
      // and gives 4 - 3 = 1.
      const float m = t - std::floor(t / (2.0f * len)) * (2.0f * len);
      return m > len ? 2.0f * len - m : m;
    }
    default: return std::clamp(t, 0.0f, len);
  }
}

void ClipPlayer::Step(float deltaTime) {
  for (auto& sp : states_) {
    ClipState& s = *sp;
    if (!s.enabled_) continue;
    s.time_ += deltaTime * s.speed_;
    if (s.fading_) {
      const float stepW = s.fadeRate_ * deltaTime;
      // The last part of a fade is snapped to the target, so the weight cannot overshoot and swing
      // around it.
      if (std::fabs(s.fadeTarget_ - s.weight_) <= stepW) {
        s.weight_ = s.fadeTarget_;
        s.fading_ = false;
        if (s.stopWhenFaded_ && s.fadeTarget_ <= 0.0f) {
          // A state that has faded out is stopped before Apply and adds nothing to this step's
          // pose.
          StopState(s);
          continue;
        }
      } else {
        s.weight_ += s.weight_ < s.fadeTarget_ ? stepW : -stepW;
      }
    }
    if (EffectiveWrap(s) == ClipWrapMode::ONCE) {
      const float len = s.Length();
      // The end depends on direction: a state running backwards ends at 0, so it needs a time
      // above 0 to play at all. The clamp makes the final pose exact.
      if (s.speed_ >= 0.0f ? s.time_ >= len : s.time_ <= 0.0f) {
        s.time_ = std::clamp(s.time_, 0.0f, len);
        s.ended_ = true;
      }
    }
  }
  // A state that ran out shows its last pose, then stops.
  Apply();
  for (auto& s : states_) {
    if (s->ended_) StopState(*s);
  }
  while (!queue_.empty()) {
    // Copied, because the entry is erased before it is used.
    const QueueEntry e = queue_.front();
    // An entry waits until nothing else is enabled, on any layer. Once it starts, it counts as
    // playing for the entry behind it, so one step starts at most one.
    const bool othersPlay = std::any_of(states_.begin(), states_.end(),
                                        [&](const auto& s) { return s->enabled_ && s.get() != e.state; });
    if (othersPlay) break;
    queue_.erase(queue_.begin());
    StartQueued(*e.state, e.fadeLength, e.mode);
  }
}

void ClipPlayer::Sample() { Apply(); }

// ---- Curves ----------------------------------------------------------------------------------

void ClipPlayer::RebuildBindings() {
  bindingsDirty_ = false;
  bindings_.clear();
  curves_.clear();
  // Each state gets a half-open range [first, second) into curves_. The ranges are found by
  // position in states_, so adding or removing a state makes them stale.
  stateCurves_.assign(states_.size(), {0, 0});
  Transform& root = GetTransform();
  for (std::size_t i = 0; i < states_.size(); ++i) {
    const ClipState& s = *states_[i];
    stateCurves_[i].first = static_cast<int>(curves_.size());
    for (const ClipCurve& c : s.clip_->curves) {
      Transform* t = c.path.empty() ? &root : root.Find(c.path);
      if (t == nullptr) {
        // Copies animate the same paths as their original, so reporting the original alone avoids
        // repeated messages.
        if (s.cloneOf_.empty()) {
          Log::Error(fmt::format("ClipPlayer on '{}': clip '{}' animates missing child '{}'", Name(), s.clip_->name,
                                 c.path), this);
        }
        continue;
      }
      if (!s.mixing_.empty()) {
        // With a mixing list, a curve counts only if its target is listed or lies below a
        // recursive entry. Listed transforms that are gone match nothing.
        const bool mixed = std::any_of(s.mixing_.begin(), s.mixing_.end(), [&](const ClipState::Mix& m) {
          Transform* mt = m.transform.Get();
          return mt != nullptr && (mt == t || (m.recursive && t->IsChildOf(*mt)));
        });
        if (!mixed) continue;
      }
      const Ref<Transform> ref(t);
      int b = -1;
      // Curves of different states that drive the same property of the same transform share one
      // binding, which is where they are blended.
      for (std::size_t k = 0; k < bindings_.size(); ++k) {
        if (bindings_[k].transform == ref && bindings_[k].target == c.target) b = static_cast<int>(k);
      }
      if (b < 0) {
        b = static_cast<int>(bindings_.size());
        bindings_.push_back(Binding{ref, c.target});
      }
      // The table points into the clip's own curve list, which the state keeps alive as long as it
      // holds that clip.
      curves_.push_back(StateCurve{static_cast<int>(i), b, &c});
    }
    stateCurves_[i].second = static_cast<int>(curves_.size());
  }
  // Reserving here spares Apply from allocating when it fills the list.
  order_.reserve(states_.size());
}

void ClipPlayer::Apply() {
  if (bindingsDirty_) RebuildBindings();
  order_.clear();
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i]->enabled_ && states_[i]->weight_ > 0.0f) order_.push_back(static_cast<int>(i));
  }
  // With nothing to show, the transforms keep whatever they hold.
  if (order_.empty()) return;
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (few states play at once).
  for (std::size_t i = 1; i < order_.size(); ++i) {
    const int v = order_[i];
    std::size_t j = i;
    // Higher layers come first. The strict comparison keeps states of one layer in list order:
    // layers 0, 2, 0 give the indices 1, 0, 2.
    for (; j > 0 && states_[order_[j - 1]]->layer_ < states_[v]->layer_; --j) order_[j] = order_[j - 1];
    order_[j] = v;
  }
  for (Binding& b : bindings_) {
    b.sum = Vector3(0.0f);
    // All four components are zero, not the identity, because weighted quaternions are added onto
    // it.
    b.rotationSum = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
    b.remaining = 1.0f;
  }
  std::size_t g0 = 0;
  while (g0 < order_.size()) {
    std::size_t g1 = g0;
    while (g1 < order_.size() && states_[order_[g1]]->layer_ == states_[order_[g0]]->layer_) ++g1;
    // Weights are summed per binding and not per layer, so a state without a curve for a property
    // does not thin out those that have one.
    for (Binding& b : bindings_) b.layerWeight = 0.0f;
    for (std::size_t k = g0; k < g1; ++k) {
      const int si = order_[k];
      for (int c = stateCurves_[si].first; c < stateCurves_[si].second; ++c) {
        bindings_[curves_[c].binding].layerWeight += states_[si]->weight_;
      }
    }
    for (std::size_t k = g0; k < g1; ++k) {
      const int si = order_[k];
      const ClipState& s = *states_[si];
      const float t = LocalTime(s);
      for (int c = stateCurves_[si].first; c < stateCurves_[si].second; ++c) {
        Binding& b = bindings_[curves_[c].binding];
        Transform* tr = b.transform.Get();
        if (tr == nullptr || b.layerWeight <= 0.0f) continue;
        // Weights adding up to more than 1 are scaled down, smaller sums are used as they are.
        // Weights 1 and 1 give half each; 0.5 and 0.25 keep their values and leave 0.25 for the
        // layers below.
        const float share = s.weight_ / b.layerWeight * std::min(1.0f, b.layerWeight) * b.remaining;
        const ClipCurve& curve = *curves_[c].curve;
        switch (b.target) {
          case ClipCurveTarget::LOCAL_POSITION:
            b.sum += share * curve.Evaluate(t, tr->LocalPosition());
            break;
          case ClipCurveTarget::LOCAL_SCALE:
            b.sum += share * curve.Evaluate(t, tr->LocalScale());
            break;
          case ClipCurveTarget::LOCAL_ROTATION: {
            Quaternion q = Euler(curve.Evaluate(t, tr->LocalEulerAngles()));
            // q and -q are the same rotation, but adding opposite signs would cancel them out.
            // Each one is turned to the side of the current rotation first.
            if (glm::dot(q, tr->LocalRotation()) < 0.0f) q = -q;
            b.rotationSum += share * q;
            break;
          }
        }
      }
    }
    for (Binding& b : bindings_) {
      // Done after the whole group, so states of one layer share the same remainder and only lower
      // layers see it shrink.
      if (b.layerWeight > 0.0f) b.remaining *= 1.0f - std::min(1.0f, b.layerWeight);
    }
    g0 = g1;
  }
  for (Binding& b : bindings_) {
    Transform* tr = b.transform.Get();
    // A remainder of 1 means that no playing state touched this property, so it is not written.
    // Writing waits until this loop so that the blending above reads local values from before the
    // pose.
    if (tr == nullptr || b.remaining >= 1.0f) continue;
    switch (b.target) {
      case ClipCurveTarget::LOCAL_POSITION:
        tr->SetLocalPosition(b.sum + b.remaining * tr->LocalPosition());
        break;
      case ClipCurveTarget::LOCAL_SCALE:
        tr->SetLocalScale(b.sum + b.remaining * tr->LocalScale());
        break;
      case ClipCurveTarget::LOCAL_ROTATION: {
        // What the layers left over goes to the current value. The weighted sum is generally not
        // of unit length, so it is normalized before it is set.
        const Quaternion q = b.rotationSum + b.remaining * tr->LocalRotation();
        tr->SetLocalRotation(glm::normalize(q));
        break;
      }
    }
  }
}

}  // namespace engine
