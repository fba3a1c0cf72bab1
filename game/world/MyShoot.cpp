/*
 * Fires single shots with a random pause between them until a reason to stop turns up. Run checks
 * in a fixed order: the pause, the time limit, the distance, then whether a shot is possible.
 * SUCCESS means the shooting is over, FAILURE that something it needs is missing.
 */
#include "game/world/MyShoot.h"

#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "game/world/BtTaskWorld.h"
#include "game/world/OwnNpc.h"
#include "game/world/Npc.h"
#include "game/world/ShootData.h"
#include "game/world/TaskLookups.h"

void MyShootImpl::OnAwake() { _npc = FindOwnNpc(*this, "MyShoot"); }

void MyShootImpl::OnStart() {
  Npc* npc = _npc.Get();
  if (npc == nullptr) return;
  npc->Stop();
  npc->DoCombat();
  // Zero stands for no shot yet, so the first tick skips the pause check.
  _nextShootTimer = 0.0f;
  if (npc->aiInfo.shootTime > 0.0f) _startShootTimer = LevelTime(*this);
}

Daruvex::AI::BT::TaskStatus MyShootImpl::Run() {
  using Daruvex::AI::BT::TaskStatus;
  Npc* npc = _npc.Get();
  if (npc == nullptr) return TaskStatus::FAILURE;
  const float now = LevelTime(*this);
  // The pause comes before the limits. With a shootTime of 5 from level time 10, a shot at 14 and
  // a pause of 2, the task ends at 16, not 15.
  if (_nextShootTimer != 0.0f && now < _nextShootTimer) return TaskStatus::RUNNING;
  const AIInfo& info = npc->aiInfo;
  if (info.shootTime > 0.0f && now >= _startShootTimer + info.shootTime) return TaskStatus::SUCCESS;
  // A limit of 0 or less turns the distance check off, and then no target is needed here.
  if (info.maxShootDistance > 0.0f) {
    const Agent* target = npc->target.Get();
    if (target == nullptr) {
      Daruvex::AI::BT::ReportDataErrorOnce(_reported, &npc->GetSceneObject(), "MyShoot: '{0}' has no target to measure",
                                           npc->GetSceneObject().Name());
      return TaskStatus::FAILURE;
    }
    if (engine::Distance(target->GetTransform().Position(), npc->GetTransform().Position()) > info.maxShootDistance) {
      return TaskStatus::SUCCESS;
    }
  }
  // Corner and up-down cover allow a shot without a clear line; elsewhere the target must be in
  // line.
  const bool canShoot = npc->HasCover(CoverStatus::LEFT_CORNER) || npc->HasCover(CoverStatus::RIGHT_CORNER) ||
                        npc->HasCover(CoverStatus::UP_DOWN) || npc->TargetInLine();
  if (!canShoot) return TaskStatus::SUCCESS;
  const ::ShootData* shootData = npc->ShootData();
  if (shootData == nullptr) {
    // Without its pause the character would fire on every frame.
    Daruvex::AI::BT::ReportDataErrorOnce(_reported, &npc->GetSceneObject(),
                                         "MyShoot: '{0}' has no shoot data for its weapon and cover",
                                         npc->GetSceneObject().Name());
    return TaskStatus::FAILURE;
  }
  npc->Shoot();
  _nextShootTimer = now + engine::Random::Shared().Range(shootData->minCD, shootData->maxCD);
  return TaskStatus::RUNNING;
}
