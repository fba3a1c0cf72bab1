/*
 * Gives animator state behaviours their character and the steps of a timed shot. OnEnter looks the
 * character up, so an override has to call it before relying on `npc`. ShotRemains and ShotDue
 * only answer for an index; counting the shots is left to the caller.
 */
#include "game/world/SMBBase.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "game/world/Npc.h"
#include "game/world/ShootData.h"

void SMBBase::OnEnter(engine::Animator& animator, const engine::StateInfo&, int) {
  npc = animator.GetComponent<Npc>();
}

void SMBBase::FaceHorizontally(engine::Transform& self, const engine::Vector3& point) {
  engine::Vector3 dir = point - self.Position();
  dir.y = 0.0f;
  // A direction this short can't be normalized meaningfully, so the present facing stays.
  if (engine::SqrMagnitude(dir) < 1e-10f) return;
  self.SetForward(engine::Normalized(dir));
}

void SMBBase::FaceTarget(Npc& npc) {
  if (const Agent* target = npc.target.Get()) FaceHorizontally(npc.GetTransform(), target->GetTransform().Position());
}

bool SMBBase::ShotRemains(Npc& npc, int shootIdx) {
  const ::ShootData* data = npc.ShootData();
  if (data == nullptr) {
    WarnOnce("no shoot data for its weapon and cover; it does not fire");
    return false;
  }
  // With times 0.2 and 0.5, indices 0 and 1 can still come, while 2 ends the schedule.
  return shootIdx < static_cast<int>(data->shootNormalizedTimes.size()) && npc.target &&
         npc.agentState != AgentState::HIT;
}

bool SMBBase::ShotDue(Npc& npc, int shootIdx, const engine::StateInfo& stateInfo) {
  const ::ShootData* data = npc.ShootData();
  // At or past the time, not exactly on it: a shot set for 0.5 is still due when a frame lands on
  // 0.53.
  return data != nullptr && shootIdx >= 0 && shootIdx < static_cast<int>(data->shootNormalizedTimes.size()) &&
         stateInfo.normalizedTime >= data->shootNormalizedTimes[static_cast<std::size_t>(shootIdx)];
}

void SMBBase::FireBullet(Npc& npc) {
  const engine::Transform* muzzle = npc.MuzzlePeer();
  const Agent* target = npc.target.Get();
  if (muzzle == nullptr || target == nullptr) {
    WarnOnce("no muzzle or no target; no bullet leaves");
    return;
  }
  const engine::Vector3 from = muzzle->Position();
  // The scatter moves the point aimed at, not the angle, so the same offset spreads the shots
  // wider in angle at close range.
  const engine::Vector3 aim =
      target->GetTransform().Position() + engine::Random::Shared().InsideUnitSphere() * npc.shootAccuracyOffset;
  npc.CreateBullet(false, true, true, from, aim - from);
  npc.CreateMuzzleFlash();
  npc.CreateShell();
}

void SMBBase::WarnOnce(std::string_view problem) {
  // One flag covers all problems: after the first warning, a different one from this instance
  // stays silent too.
  if (warned_) return;
  warned_ = true;
  Npc* n = npc.Get();
  engine::Log::Warning((n != nullptr ? n->Name() : std::string("a state behaviour")) + ": " + std::string(problem),
                       n != nullptr ? &n->GetSceneObject() : nullptr);
}
