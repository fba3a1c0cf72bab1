/*
 * Starts a cutscene on the first hit and uses a flag to keep later hits from starting it again.
 */
#include "game/world/BulletHitCutscenes.h"

// The flag is static and would otherwise outlive the scene.
void BulletHitPlayCG::OnFirstFrame() { _hasBeenHit = false; }

void BulletHitPlayCG::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  BulletHit::OnHit(bullet, hitPoint, hitNormal);
  // Tested after the base call, so later hits still show their impact effect.
  if (_hasBeenHit) return;
  if (engine::SequenceDirector* cg = _cg.Get()) cg->Play();
  _hasBeenHit = true;
}

void BulletHitPlayCG::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_cg", _cg);
}

void BulletHitSecurityEye::OnHit(engine::SceneObject&, const engine::Vector3&, const engine::Vector3&) {
  if (_hasBeenHit) return;
  // Set even when no cutscene is assigned.
  _hasBeenHit = true;
  if (engine::SequenceDirector* cg = _cg.Get()) cg->Play();
}

void BulletHitSecurityEye::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_hasBeenHit", _hasBeenHit);
  engine::VisitField(v, "_cg", _cg);
}
