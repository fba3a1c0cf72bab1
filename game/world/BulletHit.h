#pragma once
// The hit reaction on a shootable collider's object: the bullet manager and the rockets call OnHit
// for every hit on it, and the projectile asks it, through the bullet manager, whether a bullet
// passes through. The base shows the impact effect of the collider's tag (HitFXMgr) and, for the
// player's shots when the player wants it, makes the impact hearable; it stops every bullet. The
// reactions of characters, vehicles and props derive from it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/RayHit.h"

class BulletProp;
namespace Daruvex::Movement {
class Projectile;
}

class BulletHit : public engine::CopyableComponent<BulletHit> {
 public:
  // The object the collider belongs to: for a character, the character's root.
  engine::Ref<engine::SceneObject> rootObj;
  // Impact effects are not attached to this object.
  bool stationaryObject = false;

  virtual void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal);
  virtual bool CheckColliderThrough(Daruvex::Movement::Projectile& projectile, const engine::RayHit& hitInfo);

  // The shooter's record carried by a bullet or rocket; null when it carries none.
  static const BulletProp* PropOf(const engine::SceneObject& bullet);
  static bool ShotByPlayer(const engine::SceneObject& bullet);
  static bool ShotByNpc(const engine::SceneObject& bullet);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // "bullet hit <root>/<own object>, tag is <tag>".
  void LogHit() const;
  // Whether the player's impacts are heard: the player (the object tagged "Player") asks for it.
  bool PlayerMakesSoundOnHit() const;
};
