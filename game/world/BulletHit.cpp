/*
 * Answers a bullet's hit on an ordinary collider. The shooter is read from the record on the
 * bullet's Bullet component, and that decides whether the hit is logged; the impact effect is made
 * for any shooter. Derived reactions override OnHit and reuse the shooter tests and the log line.
 */
#include "game/world/BulletHit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/Bullet.h"
#include "game/world/BulletProp.h"
#include "game/world/HitFXMgr.h"
#include "game/world/SoundMaker.h"

// Null covers both a bullet without a Bullet component and one that has not been fired.
const BulletProp* BulletHit::PropOf(const engine::SceneObject& bullet) {
  const Bullet* b = bullet.GetComponent<Bullet>();
  return b != nullptr ? b->bulletProp.get() : nullptr;
}

bool BulletHit::ShotByPlayer(const engine::SceneObject& bullet) {
  const BulletProp* prop = PropOf(bullet);
  return prop != nullptr && prop->agentType == AgentType::PLAYER;
}

// Without a record both shooter tests are false, so not being shot by an NPC does not mean being
// shot by the player.
bool BulletHit::ShotByNpc(const engine::SceneObject& bullet) {
  const BulletProp* prop = PropOf(bullet);
  return prop != nullptr && prop->agentType == AgentType::NPC;
}

void BulletHit::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  const bool byPlayer = ShotByPlayer(bullet);
  if (byPlayer) LogHit();
  if (HitFXMgr* fx = HitFXMgr::Instance()) {
    // The effect is parented to this object so that it follows a moving one; a stationary object
    // passes no parent.
    fx->CreateHitFX(GetSceneObject(), hitPoint, hitNormal, 0.0f, stationaryObject ? nullptr : &GetTransform());
  }
  if (byPlayer && PlayerMakesSoundOnHit()) {
    if (SoundMaker* sounds = SoundMaker::Instance()) sounds->MakeSound(nullptr, hitPoint, 5.0f, MakeSoundType::UNKNOWN);
  }
}

bool BulletHit::CheckColliderThrough(Daruvex::Movement::Projectile&, const engine::RayHit&) { return false; }

void BulletHit::LogHit() const {
  const engine::SceneObject* root = rootObj.Get();
  engine::Log::Info(fmt::format("bullet hit {}/{}, tag is {}", root != nullptr ? root->Name() : "null",
                                GetSceneObject().Name(), GetSceneObject().Tag()),
                    &GetSceneObject());
}

bool BulletHit::PlayerMakesSoundOnHit() const {
  // The player's own setting arrives with the player; until then its impacts stay silent.
  return false;
}

void BulletHit::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "rootObj", rootObj);
  engine::VisitField(v, "stationaryObject", stationaryObject);
}
