/*
 * Turns characters, and in one state moves them, from their animator states. Aim and combat read
 * the target's position afresh on each update, whereas the two turning states fix their directions
 * on entry and only play them out. `turning_` carries the result of that entry to the updates,
 * which do nothing without it.
 */
#include "game/world/SMBFacing.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "framework/foundation/extend/Vector3Extend.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/Npc.h"

namespace {

// The unit horizontal direction from `from` to `to`; zero when one stands above the other.
engine::Vector3 HorizontalDirection(const engine::Vector3& from, const engine::Vector3& to) {
  engine::Vector3 dir = to - from;
  dir.y = 0.0f;
  // Callers test for the zero vector to skip a turn that has no direction.
  return engine::SqrMagnitude(dir) < 1e-10f ? engine::Vector3(0.0f) : engine::Normalized(dir);
}

}  // namespace

void SMBAim::OnUpdate(engine::Animator&, const engine::StateInfo&, int) {
  if (Npc* n = npc.Get()) FaceTarget(*n);
}

void SMBCombat::OnUpdate(engine::Animator& animator, const engine::StateInfo&, int) {
  Npc* n = npc.Get();
  const AnimParamsNpc* ids = n != nullptr ? n->AnimParams() : nullptr;
  // Leaves before the layer is touched, so its weight stays as the last update in line set it.
  if (ids == nullptr || !n->TargetInLine() || !n->verticalPointerToTarget) return;
  const int layer = pointerLayer_.IndexIn(animator);
  const Agent* target = n->target.Get();
  if (target != nullptr && animator.GetFloat(ids->movingParamID) == 0.0f) {
    FaceTarget(*n);
    if (animator.GetLayerWeight(layer) == 0.0f) animator.SetLayerWeight(layer, 1.0f);
    const engine::Vector3 toTarget = target->GetTransform().Position() - n->GetTransform().Position();
    const float angle = engine::Angle(engine::Vec3::up, toTarget);
    // The angle from straight up, mapped to 1 through -1: 45 degrees gives 0.5, 90 gives 0 and 135
    // gives -0.5.
    animator.SetFloat(ids->verticalAngleToTargetParamID, (90.0f - angle) / 90.0f);
  } else if (animator.GetLayerWeight(layer) == 1.0f) {
    // Only a fully weighted layer is switched off, so the weight is written once and not on each
    // moving frame.
    animator.SetLayerWeight(layer, 0.0f);
  }
}

void SMBTurnToMove::OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);
  Npc* n = npc.Get();
  const Agent* target = n != nullptr ? n->target.Get() : nullptr;
  turning_ = target != nullptr;
  if (!turning_) {
    WarnOnce("turns away from its target without one; it stands");
    return;
  }
  const engine::Vector3 self = n->GetTransform().Position();
  // From the target to the character, hence away from it. If one stands above the other this is
  // zero, `_dstPos` equals the present position, and the character neither turns nor steps.
  const engine::Vector3 away = HorizontalDirection(target->GetTransform().Position(), self);
  _dstDir = Daruvex::Extend::Vector3Extend::Rotate(away, engine::Vec3::up, 30.0f);
  _dstPos = self + _dstDir * 5.0f;
}

void SMBTurnToMove::OnUpdate(engine::Animator&, const engine::StateInfo&, int) {
  Npc* n = npc.Get();
  // The state can play on after a hit or an escape; the character must then no longer be moved by
  // it.
  if (n == nullptr || !turning_ || n->agentState == AgentState::HIT || n->agentState == AgentState::ESCAPED) return;
  const float dt = engine::Time::DeltaTime();
  engine::Transform& self = n->GetTransform();
  // The blend factor reaches 1 at a frame of 0.02 s, so the turn is done almost at once while the
  // walk goes on.
  if (engine::SqrMagnitude(_dstDir) > 0.0f) self.SetForward(engine::Slerp(self.Forward(), _dstDir, dt * 50.0f));
  // At 1 unit a second the 5 units take 5 seconds; a state left sooner ends the walk short of the
  // point.
  self.SetPosition(engine::MoveTowards(self.Position(), _dstPos, 1.0f * dt));
}

void SMBTurnToTarget::OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);
  Npc* n = npc.Get();
  const Agent* target = n != nullptr ? n->target.Get() : nullptr;
  // Cleared before the early return, so a visit without a target can't replay the directions of an
  // earlier one.
  turning_ = false;
  if (target == nullptr) return;
  _srcDir = n->GetTransform().Forward();
  // Fixed here, so a target that moves during the turn is not followed.
  _dstDir = HorizontalDirection(n->GetTransform().Position(), target->GetTransform().Position());
  turning_ = engine::SqrMagnitude(_dstDir) > 0.0f;
}

void SMBTurnToTarget::OnUpdate(engine::Animator&, const engine::StateInfo& stateInfo, int) {
  Npc* n = npc.Get();
  if (n == nullptr || !turning_ || !n->target) return;
  // Seconds into the state over the turn's time: the turn goes on as the state plays.
  const float t = _maxTurnTime > 0.0f ? std::clamp(stateInfo.normalizedTime * stateInfo.length / _maxTurnTime, 0.0f, 1.0f)
                                      : 1.0f;
  // Blends between the two stored directions, not from the current one, so the turn is even in
  // time. In a state 2 seconds long with a turn time of 1, normalized time 0.25 gives t 0.5, and
  // from 0.5 on the turn is complete.
  n->GetTransform().SetForward(engine::Slerp(_srcDir, _dstDir, t));
}

void SMBTurnToTarget::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_maxTurnTime", _maxTurnTime); }
