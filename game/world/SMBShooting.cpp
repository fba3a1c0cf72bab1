/*
 * Steers firing from the playing time of animation states. On entry a state resets its shot
 * counter `_shootIdx`; each update asks ShotRemains and ShotDue about that counter, fires if a
 * shot is due, and moves it on by one. The cover states also own the character's pose: they read
 * the cover's transform afresh in each callback and write position and rotation over the
 * character's. SMBBase::OnEnter has to run first, since the callbacks work through the `npc` it
 * looks up.
 */
#include "game/world/SMBShooting.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "game/world/Npc.h"
#include "game/world/WeaponData.h"

namespace {

// The character takes the pose of the cover point.
void ToCover(Npc& npc, const engine::Transform& cover) {
  npc.GetTransform().SetPositionAndRotation(cover.Position(), cover.Rotation());
}

// Null when the character has no cover, which the callers take as "leave the pose alone". They
// fetch the pointer anew in each callback and never keep it.
const engine::Transform* CoverOf(const Npc& npc) {
  const engine::SceneObject* cover = npc.cover.Get();
  return cover != nullptr ? &cover->GetTransform() : nullptr;
}

}  // namespace

// ---- SMBShoot --------------------------------------------------------------------------------

bool SMBShoot::IsShootState(const engine::StateInfo& stateInfo) {
  for (const char* name : {"Shoot", "StandShoot", "CrouchShoot", "ProneShoot", "UpDownShoot"}) {
    if (stateInfo.IsName(name)) return true;
  }
  return false;
}

void SMBShoot::OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);
  // In a state of another name the counter stays as it was and no sound plays; OnUpdate makes the
  // same test, so nothing is fired there either.
  if (!IsShootState(stateInfo)) return;
  _shootIdx = 0;
  if (Npc* n = npc.Get()) n->PlayShot();  // one sound for the whole burst
}

void SMBShoot::OnUpdate(engine::Animator&, const engine::StateInfo& stateInfo, int) {
  Npc* n = npc.Get();
  // ShotRemains is asked before the turn, so once the burst is spent the character is no longer
  // turned towards the target.
  if (n == nullptr || !IsShootState(stateInfo) || !ShotRemains(*n, _shootIdx)) return;
  FaceTarget(*n);
  if (!ShotDue(*n, _shootIdx, stateInfo)) return;
  // The weapon data decides the kind when there is some; the character's own `weaponType` is only
  // the fallback.
  const WeaponType weapon = n->weaponData != nullptr ? n->weaponData->weaponType : n->weaponType;
  if (weapon == WeaponType::RPG) {
    // The launcher fires only the rocket it shows; the flash and the case come all the same.
    const engine::SceneObject* rocket = n->fakeRocket.Get();
    if (rocket != nullptr && rocket->ActiveSelf()) n->ShootRocket();
    n->CreateMuzzleFlash();
    n->CreateShell();
  } else {
    FireBullet(*n);
  }
  // The counter moves on even when the launcher showed no rocket, otherwise the same shot time
  // would come due again at the next update.
  ++_shootIdx;
}

// ---- SMBCoverShoot ---------------------------------------------------------------------------

SMBCoverShoot::Lean SMBCoverShoot::LeanOf(const engine::StateInfo& stateInfo) {
  if (lean_) return *lean_;
  // Stored before the search, so that a name matching none of the six is remembered as NONE and
  // not compared again at every update.
  lean_ = Lean{};
  struct Named {
    const char* name;
    Lean lean;
  };
  static const Named kStates[] = {
      {"ShootCoverRightStart", {Phase::START, true}}, {"ShootCoverRight", {Phase::SHOOT, true}},
      {"ShootCoverRightEnd", {Phase::END, true}},     {"ShootCoverLeftStart", {Phase::START, false}},
      {"ShootCoverLeft", {Phase::SHOOT, false}},      {"ShootCoverLeftEnd", {Phase::END, false}}};
  for (const Named& s : kStates) {
    if (stateInfo.IsName(s.name)) {
      lean_ = s.lean;
      break;
    }
  }
  return *lean_;
}

// Offsets run along the cover's own right axis, and the turn is multiplied on the right, so it is
// about the cover's own up axis. For an unrotated cover at the origin with its right at (1, 0, 0),
// the right lean stands at (-0.5, 0, 0) and the left one at (1, 0, 0).
void SMBCoverShoot::ComputeLean(const engine::Transform& cover, bool right) {
  const engine::Quaternion rotation = cover.Rotation();
  if (right) {
    _finalPos = cover.Position() - cover.Right() * 0.5f;
    _finalRot = rotation * engine::AngleAxis(-100.0f, engine::Vec3::up);
  } else {
    _finalPos = cover.Position() + cover.Right() * 1.0f;
    _finalRot = rotation * engine::AngleAxis(150.0f, engine::Vec3::up);
  }
}

void SMBCoverShoot::OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);
  Npc* n = npc.Get();
  const engine::Transform* cover = n != nullptr ? CoverOf(*n) : nullptr;
  const Lean lean = LeanOf(stateInfo);
  if (cover == nullptr || lean.phase == Phase::NONE) return;
  if (lean.phase == Phase::START) ToCover(*n, *cover);
  // Each state has its own instance, so START, SHOOT and END each work out the lean pose for
  // themselves instead of handing it on.
  ComputeLean(*cover, lean.right);
  // START stays at the cover here and lets OnUpdate blend outwards; SHOOT and END begin in the
  // full lean.
  if (lean.phase == Phase::START) return;
  n->GetTransform().SetPositionAndRotation(_finalPos, _finalRot);
  if (lean.phase == Phase::SHOOT) {
    _shootIdx = 0;
    n->PlayShot();
  }
}

void SMBCoverShoot::OnUpdate(engine::Animator&, const engine::StateInfo& stateInfo, int) {
  Npc* n = npc.Get();
  const engine::Transform* cover = n != nullptr ? CoverOf(*n) : nullptr;
  const Lean lean = LeanOf(stateInfo);
  if (cover == nullptr) return;
  const float t = stateInfo.normalizedTime;
  engine::Transform& self = n->GetTransform();
  switch (lean.phase) {
    case Phase::START:
      // Blends by the state's progress: with the cover at x = 0 and the lean at x = -0.5, t = 0.5
      // puts the character at x = -0.25.
      self.SetPositionAndRotation(engine::Lerp(cover->Position(), _finalPos, t),
                                  engine::Slerp(cover->Rotation(), _finalRot, t));
      break;
    case Phase::SHOOT:
      if (!ShotRemains(*n, _shootIdx)) break;
      // The pose is written before the shot, so the character stands in the lean when FireBullet
      // runs.
      self.SetPositionAndRotation(_finalPos, _finalRot);
      if (ShotDue(*n, _shootIdx, stateInfo)) {
        FireBullet(*n);
        ++_shootIdx;
      }
      break;
    case Phase::END:
      self.SetPositionAndRotation(engine::Lerp(_finalPos, cover->Position(), t),
                                  engine::Slerp(_finalRot, cover->Rotation(), t));
      break;
    case Phase::NONE: break;
  }
}

// The last update may come before t reaches 1, so leaving sets the exact end of the blend: the
// lean after START, the cover after END. SHOOT needs nothing, as it does not blend.
void SMBCoverShoot::OnExit(engine::Animator&, const engine::StateInfo& stateInfo, int) {
  Npc* n = npc.Get();
  const engine::Transform* cover = n != nullptr ? CoverOf(*n) : nullptr;
  if (cover == nullptr) return;
  const Phase phase = LeanOf(stateInfo).phase;
  if (phase == Phase::START) n->GetTransform().SetPositionAndRotation(_finalPos, _finalRot);
  if (phase == Phase::END) ToCover(*n, *cover);
}

// ---- SMBCoverShootPistol ---------------------------------------------------------------------

void SMBCoverShootPistol::OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);
  _shootIdx = 0;
  Npc* n = npc.Get();
  // Without a cover the character stays where it is and can still fire, unlike in SMBCoverShoot,
  // where OnUpdate stops without one.
  if (const engine::Transform* cover = n != nullptr ? CoverOf(*n) : nullptr) ToCover(*n, *cover);
}

void SMBCoverShootPistol::OnUpdate(engine::Animator&, const engine::StateInfo& stateInfo, int) {
  Npc* n = npc.Get();
  if (n == nullptr || !ShotRemains(*n, _shootIdx) || !ShotDue(*n, _shootIdx, stateInfo)) return;
  n->PlayShot();  // every pistol shot is heard
  FireBullet(*n);
  ++_shootIdx;
}

void SMBCoverShootPistol::OnExit(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  // This is the base's OnEnter, not this class's own, so the shot counter is not reset on the way
  // out.
  SMBBase::OnEnter(animator, stateInfo, layerIndex);  // the character, looked up again
  Npc* n = npc.Get();
  if (const engine::Transform* cover = n != nullptr ? CoverOf(*n) : nullptr) ToCover(*n, *cover);
}

// ---- SMBShootLayer ---------------------------------------------------------------------------

void SMBShootLayer::OnUpdate(engine::Animator& animator, const engine::StateInfo&, int) {
  const Npc* n = npc.Get();
  if (n == nullptr || n->agentState != AgentState::DUTY) return;
  // A negative index means there is no such layer on this animator, and nothing is played.
  const int layer = shootLayer_.IndexIn(animator);
  if (layer >= 0) animator.Play("Null", layer);
}
