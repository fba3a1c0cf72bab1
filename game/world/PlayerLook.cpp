/*
 * Holds the player in a timed look: one call saves and narrows the view and enters cutscene mode,
 * repeated calls turn the player, and the end gives view and control back. BeginLook must come
 * first, since RunLook fails unless it set `_looking`. That flag also pairs each taking of the
 * view with one return, by whichever of RunLook and OnEnd comes first.
 */
#include "game/world/PlayerLook.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "game/world/BtTaskWorld.h"
#include "game/world/BulletTime.h"
#include "game/world/Player.h"

namespace {
constexpr float kTurnRate = 10.0f;  // blend factor per second toward the focus
}

void PlayerLookImpl::OnAwake() {
  engine::World* world = TaskWorld(*this);
  _player = world != nullptr ? FindStagePlayer(*world) : nullptr;
  if (!_player) engine::Log::Error(std::string(_taskName) + ": no player tagged \"Player\" to turn", GetSceneObject());
}

bool PlayerLookImpl::BeginLook() {
  Player* player = _player.Get();
  if (player == nullptr) return false;
  // With a duration of 0 the first RunLook already finds the time reached and ends without
  // turning.
  _finishTimer = LevelTime(*this) + _duration;
  if (BulletTime* bulletTime = BulletTime::Instance(); bulletTime != nullptr && bulletTime->InBulletTime()) {
    bulletTime->StopBulletTime();
  }
  if (engine::Camera* cam = player->mainCam.Get()) {
    // Saved before it is overwritten, because EndLook restores exactly this value.
    _preFov = cam->fieldOfView;
    cam->fieldOfView = _fov;
  }
  player->OnBeginCG(nullptr, 0.0f);
  _looking = true;
  return true;
}

Daruvex::AI::BT::TaskStatus PlayerLookImpl::RunLook() {
  using Daruvex::AI::BT::TaskStatus;
  Player* player = _player.Get();
  if (!_looking || player == nullptr) return TaskStatus::FAILURE;
  if (LevelTime(*this) >= _finishTimer) {
    EndLook();
    return TaskStatus::SUCCESS;
  }
  engine::Transform& t = player->GetTransform();
  const engine::Vector3 toFocus = _focus - t.Position();
  if (engine::SqrMagnitude(toFocus) > 0.0f) {
    // A share of the remaining angle, so the turn slows as it nears the focus: a frame of 0.02 s
    // covers 0.2 of it.
    t.SetRotation(engine::Slerp(t.Rotation(), engine::LookRotation(toFocus), FrameTime(*this) * kTurnRate));
  }
  return TaskStatus::RUNNING;
}

void PlayerLookImpl::EndLook() {
  // Cleared before the player check, so the look counts as over even when the player is gone.
  _looking = false;
  Player* player = _player.Get();
  if (player == nullptr) return;
  if (engine::Camera* cam = player->mainCam.Get()) cam->fieldOfView = _preFov;
  player->OnEndCG();
}

void PlayerLookImpl::OnEnd() {
  // Ended before its time (or its player went): the player must not stay in cutscene mode.
  if (_looking) EndLook();
}

void PlayerLookImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_fov", _fov);
  engine::VisitField(v, "_duration", _duration);
}
