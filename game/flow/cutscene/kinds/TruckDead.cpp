/*
 * Brings the truck's last scene to rest. The start switches off the truck's PickUpTruck and
 * records the speeds of three scrolls; each frame then works out the slowed speeds from elapsed
 * time and handles fire and smoke. The start has to run first, because frames calculate from the
 * recorded speeds. A missing truck or scroll is skipped while the rest carries on.
 */
#include "game/flow/cutscene/kinds/TruckDead.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/ScalarMath.h"
#include "game/flow/cutscene/Scroll.h"
#include "game/flow/cutscene/kinds/CutsceneActions.h"
#include "game/world/PickUpTruck.h"

namespace {

// A missing scroll counts as standing still. SetSpeed ignores it in turn, so callers need no null
// checks of their own.
float SpeedOf(const engine::Ref<Scroll>& scroll) {
  const Scroll* s = scroll.Get();
  return s != nullptr ? s->speed : 0.0f;
}

void SetSpeed(const engine::Ref<Scroll>& scroll, float speed) {
  if (Scroll* s = scroll.Get()) s->speed = speed;
}

}  // namespace

void ClipBehaviourTruckDead::StartActions() {
  if (engine::SceneObject* t = truck.Get()) {
    // The component is looked up on the parent, not on `truck` itself, so a truck without a parent
    // ends in the error below.
    engine::Transform* parent = t->GetTransform().Parent();
    PickUpTruck* pickUp = parent != nullptr ? parent->GetSceneObject().GetComponent<PickUpTruck>() : nullptr;
    if (pickUp != nullptr) {
      pickUp->SetEnabled(false);
    } else {
      LogError("'truck' (" + t->Name() + ") has no parent with a PickUpTruck; the truck keeps bobbing");
    }
  }
  // Recorded once, before the first change: starting each frame from the current speed would apply
  // the slowdown on top of itself.
  _oriScroll1Speed = SpeedOf(scroll1);
  _oriScroll2Speed = SpeedOf(scroll2);
  _oriScroll3Speed = SpeedOf(scroll3);
  // Rolling out over no time would divide by zero: the scrolls stop at once instead.
  if (rollTime <= 0.0f) {
    LogError("rollTime " + std::to_string(rollTime) + " is not positive; the scrolls stop at once");
  }
}

void ClipBehaviourTruckDead::FrameActions(double t) {
  // The share of the roll-out that has passed. With rollTime 4 and t 1 it is 0.25, which takes a
  // scroll from speed 8 to 6; at t 2 it is down to 4. A rollTime of 0 gives 1 at once, hence speed
  // 0.
  const float rolled = rollTime > 0.0f ? static_cast<float>(t) / rollTime : 1.0f;
  SetSpeed(scroll1, engine::Lerp(_oriScroll1Speed, 0.0f, rolled));
  SetSpeed(scroll2, engine::Lerp(_oriScroll2Speed, 0.0f, rolled));
  SetSpeed(scroll3, engine::Lerp(_oriScroll3Speed, 0.0f, rolled));
  CutsceneActions::ShowFrom(fire, t, startFireTimer);
  CutsceneActions::ShowFrom(smoke, t, startSmokeTimer);
  // The position is read again every frame, so both effects stay with the truck if it moves. They
  // are placed whether or not their start times have come.
  if (const engine::SceneObject* wreck = truck.Get()) {
    const engine::Vector3 at = wreck->GetTransform().Position();
    CutsceneActions::PlaceAt(fire, at);
    CutsceneActions::PlaceAt(smoke, at);
  }
}

void ClipAssetTruckDead::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "fire", fire);
  VisitField(v, "smoke", smoke);
  VisitField(v, "truck", truck);
  VisitField(v, "scroll1", scroll1);
  VisitField(v, "scroll2", scroll2);
  VisitField(v, "scroll3", scroll3);
  VisitField(v, "startFireTimer", startFireTimer);
  VisitField(v, "startSmokeTimer", startSmokeTimer);
  VisitField(v, "rollTime", rollTime);
}

void ClipAssetTruckDead::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourTruckDead& b) const {
  b.fire = context.Resolve(fire, "fire");
  b.smoke = context.Resolve(smoke, "smoke");
  b.truck = context.Resolve(truck, "truck");
  b.scroll1 = context.Resolve(scroll1, "scroll1");
  b.scroll2 = context.Resolve(scroll2, "scroll2");
  b.scroll3 = context.Resolve(scroll3, "scroll3");
  // Plain numbers need no resolving; they are copied, so a later change to the asset does not
  // reach a behaviour already built.
  b.startFireTimer = startFireTimer;
  b.startSmokeTimer = startSmokeTimer;
  b.rollTime = rollTime;
}
