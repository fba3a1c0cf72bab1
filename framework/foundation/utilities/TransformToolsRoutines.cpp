// The timed effects of TransformTools. Each runs on the service's object, one step at the end of
// every frame, and ends when its transform is destroyed or goes inactive.
#include <cmath>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "framework/foundation/utilities/TransformTools.h"

namespace Daruvex::Utilities {

using engine::Ref;
using engine::RoutineHandle;
using engine::Transform;
using engine::Vector3;

namespace {

bool IsUsable(const Transform* trans) { return trans != nullptr && trans->GetSceneObject().ActiveInHierarchy(); }

}  // namespace

RoutineHandle TransformTools::Shake(Transform* trans, Vector3 shakeDir, float delay, float time, float freq,
                                    float smooth) {
  // A zero smooth would scale each offset to nothing, and a zero freq would drop time from the
  // noise input, so neither starts a routine.
  if (smooth == 0.0f || freq == 0.0f || !IsUsable(trans)) return {};
  return StartRoutine(ShakeRoutine(Ref<Transform>(trans), shakeDir, delay, time, freq, smooth));
}

void TransformTools::StopShake(Transform* trans, RoutineHandle handle, const Vector3& retorePos) {
  // The routine is stopped before the position is written, so it cannot put another offset on top.
  // The pose it recorded is lost with it, which is why the caller passes the position to restore.
  StopRoutine(handle);
  if (trans != nullptr) trans->SetLocalPosition(retorePos);
}

RoutineHandle TransformTools::Blink(Transform* trans, Vector3 deltaScalePercent, float speed, float delay) {
  if (speed == 0.0f || !IsUsable(trans)) return {};
  const Vector3& scale = trans->LocalScale();
  for (int axis = 0; axis < 3; ++axis) {
    // Each component is an amount added to the scale, not a fraction of it. Keeping it between 0
    // and the current scale stops the pulse from going negative: scale 1 with 0.2 swings between
    // 0.8 and 1.2, while 1.5 is refused.
    if (deltaScalePercent[axis] < 0.0f || deltaScalePercent[axis] > scale[axis]) return {};
  }
  return StartRoutine(BlinkRoutine(Ref<Transform>(trans), deltaScalePercent, speed, delay));
}

RoutineHandle TransformTools::Spin(Transform* trans, Vector3 axis, float speed) {
  if (!IsUsable(trans)) return {};
  return StartRoutine(SpinRoutine(Ref<Transform>(trans), axis, speed));
}

engine::Routine TransformTools::ShakeRoutine(Ref<Transform> trans, Vector3 shakeDir, float delay, float time,
                                             float freq, float smooth) {
  if (delay > 0.0f) co_await engine::WaitRealSeconds{delay};
  if (!IsUsable(trans.Get())) co_return;
  // Read after the delay, so a move made during the wait is kept. Once the shake runs, each step
  // starts from this value and overwrites other changes to the local position.
  const Vector3 recorded = trans->LocalPosition();
  // Only the direction counts; the size of the shake comes from smooth.
  shakeDir = engine::Normalized(shakeDir);
  std::optional<double> endTime;
  // Left empty for a time of 0, which makes the loop run without an end time.
  if (time != 0.0f) endTime = engine::Time::RealtimeSinceStartup() + time;
  for (;;) {
    Transform* t = trans.Get();
    if (t == nullptr) co_return;
    // An object switched off mid-shake keeps its own pose, not the last offset.
    if (!t->GetSceneObject().ActiveInHierarchy()) {
      t->SetLocalPosition(recorded);
      co_return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    if (endTime && now >= *endTime) {
      t->SetLocalPosition(recorded);
      co_return;
    }
    const float seconds = static_cast<float>(now);
    const float smoothDelta = engine::Time::SmoothDeltaTime();
    auto noise = [&](float k) {
      // Rescales the noise around zero: a sample of 0.5 gives no offset and a sample of 1 gives
      // smooth.
      return smooth * (2.0f * engine::PerlinNoise(freq * (seconds + k) * 10.0f, smoothDelta) - 1.0f);
    };
    // The shifts of 0, 50 and 100 make the axes sample different places in the noise, so they do
    // not move in step. The product is per component, so an axis that is zero in shakeDir stays
    // still.
    t->SetLocalPosition(recorded + shakeDir * Vector3(noise(0.0f), noise(50.0f), noise(100.0f)));
    co_await engine::EndOfFrame{};
  }
}

engine::Routine TransformTools::BlinkRoutine(Ref<Transform> trans, Vector3 deltaScalePercent, float speed,
                                             float delay) {
  if (delay > 0.0f) co_await engine::WaitSeconds{delay};
  if (!IsUsable(trans.Get())) co_return;
  // Each pulse is computed from this fixed scale, so rounding does not build up from frame to
  // frame.
  const Vector3 base = trans->LocalScale();
  float phase = 0.0f;
  for (;;) {
    Transform* t = trans.Get();
    if (t == nullptr) co_return;
    // An object switched off mid-blink keeps its own scale.
    if (!t->GetSceneObject().ActiveInHierarchy()) {
      t->SetLocalScale(base);
      co_return;
    }
    // Summing scaled frame time freezes the pulse while the time scale is 0. At speed 1 a full
    // swing up, down and back takes 2 seconds, since the sine repeats each time phase grows by 2.
    phase += speed * engine::Time::DeltaTime();
    t->SetLocalScale(base + deltaScalePercent * std::sin(phase * engine::kPi));
    co_await engine::EndOfFrame{};
  }
}

engine::Routine TransformTools::SpinRoutine(Ref<Transform> trans, Vector3 axis, float speed) {
  for (;;) {
    Transform* t = trans.Get();
    // Nothing is restored on this exit, unlike in the other two effects: the object keeps the
    // rotation it has reached.
    if (!IsUsable(t)) co_return;
    // A speed of 9 turns 90 degrees per second of scaled time.
    t->Rotate(axis, speed * engine::Time::DeltaTime() * 10.0f, engine::Space::SELF);
    co_await engine::EndOfFrame{};
  }
}

}  // namespace Daruvex::Utilities
