/*
 * Turns the touching pairs reported in a step into enter, stay and exit callbacks. BeginStep()
 * empties the current list, Report() fills it, and Deliver() compares it with the previous step's
 * list before calling components. Events are queued before the first callback runs, and colliders
 * and objects are held through Ref so that callbacks may destroy them.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

TriggerTracker::TriggerTracker() {
  current_.reserve(64);
  previous_.reserve(64);
  events_.reserve(128);
}

void TriggerTracker::Report(Collider& a, Collider& b) {
  Pair p;
  // Ordering by sequence makes (a, b) and (b, a) the same pair, so Deliver() can drop duplicates.
  const bool aFirst = a.Sequence() < b.Sequence();
  Collider& x = aFirst ? a : b;
  Collider& y = aFirst ? b : a;
  p.first = x.Sequence();
  p.second = y.Sequence();
  p.a = Ref<Collider>(x);
  p.b = Ref<Collider>(y);
  current_.push_back(p);
}

void TriggerTracker::Forget(const Collider& collider) {
  const uint64_t s = collider.Sequence();
  auto gone = [s](const Pair& p) { return p.first == s || p.second == s; };
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(), gone), previous_.end());
  current_.erase(std::remove_if(current_.begin(), current_.end(), gone), current_.end());
}

void TriggerTracker::Deliver() {
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                 current_.end());

  // Merge the two sorted lists: only in current -> enter, in both -> stay, only in previous -> exit.
  events_.clear();
  // Previous {(1,2), (3,4)} and current {(1,2), (2,5)} give stay for (1,2), enter for (2,5) and
  // exit for (3,4).
  std::size_t i = 0, j = 0;
  auto add = [this](Kind k, const Pair& p) {
    events_.push_back(Event{k, p.a, p.b});
    events_.push_back(Event{k, p.b, p.a});
  };
  while (i < current_.size() || j < previous_.size()) {
    if (j >= previous_.size() || (i < current_.size() && current_[i] < previous_[j])) {
      add(Kind::ENTER, current_[i++]);
    } else if (i >= current_.size() || previous_[j] < current_[i]) {
      add(Kind::EXIT, previous_[j++]);
    } else {
      add(Kind::STAY, current_[i]);
      ++i;
      ++j;
    }
  }
  // Swapped before the callbacks, so a Forget() made from one edits the list the next step
  // compares against.
  std::swap(previous_, current_);
  current_.clear();

  // Callbacks may change the world: every event checks that both colliders are still there.
  for (std::size_t e = 0; e < events_.size(); ++e) {
    const Event ev = events_[e];
    Collider* self = ev.self.Get();
    Collider* other = ev.other.Get();
    if (self == nullptr || other == nullptr || !self->Registered() || !other->Registered()) continue;
    Send(ev.kind, *self, *other);
  }
}

void TriggerTracker::Send(Kind kind, Collider& self, Collider& other) {
  SceneObject& object = self.GetSceneObject();
  // Taken before the first delivery, whose callbacks may detach or destroy the body.
  const Ref<SceneObject> bodyObject = self.AttachedRigidBody() ? Ref<SceneObject>(self.AttachedRigidBody()->GetSceneObject()) : Ref<SceneObject>();
  const Ref<Collider> otherRef(other);
  SendToObject(kind, object, other);
  // A collider on a child of a rigid body reports to the body's object as well.
  SceneObject* bo = bodyObject.Get();
  if (bo != nullptr && bo != &object && otherRef.Get() != nullptr) SendToObject(kind, *bo, other);
}

void TriggerTracker::SendToObject(Kind kind, SceneObject& object, Collider& other) {
  const Ref<SceneObject> objectRef(object);
  const Ref<Collider> otherRef(other);
  // The count is fixed up front, so components added by a callback wait for a later event; the
  // checks in the loop cover removed ones.
  const std::size_t n = object.Components().size();
  for (std::size_t k = 0; k < n; ++k) {
    if (objectRef.Get() == nullptr || otherRef.Get() == nullptr) return;
    if (k >= object.Components().size()) return;
    Component* c = object.Components()[k].get();
    if (c == nullptr || !c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    switch (kind) {
      case Kind::ENTER: c->OnTriggerEnter(other); break;
      case Kind::STAY: c->OnTriggerStay(other); break;
      case Kind::EXIT: c->OnTriggerExit(other); break;
    }
  }
}

}  // namespace engine
