#include "game/world/BulletHit.h"

#include "engine/core/SceneObject.h"

void BulletHit::OnHit(engine::SceneObject&, const engine::Vector3&, const engine::Vector3&) {
  // The impact effects and the hearable impact belong to the hit effects.
}

bool BulletHit::CheckColliderThrough(Daruvex::Movement::Projectile&, const engine::RayHit&) { return false; }

void BulletHit::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "rootObj", rootObj);
  engine::VisitField(v, "stationaryObject", stationaryObject);
}
