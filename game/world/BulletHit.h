#pragma once
// The hit reaction on a shootable collider's object: the bullet manager and the rockets call OnHit
// for every hit on it, and the projectile asks it, through the bullet manager, whether a bullet
// passes through. The base reacts with nothing and stops every bullet; the reactions of characters,
// vehicles and props derive from it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/RayHit.h"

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

  void VisitFields(engine::FieldVisitor& v) override;
};
