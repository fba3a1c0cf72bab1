#include "game/world/BulletTime.h"

void BulletTime::StartBulletTime(engine::Transform* bullet, engine::SceneObject* targetToHit,
                                 const engine::Vector3& toHitPoint) {
  if (_inBulletTime || bullet == nullptr || targetToHit == nullptr) return;
  _oriBulletPos = bullet->Position();
  _distanceExpected = glm::distance(_oriBulletPos, toHitPoint);
  if (_distanceExpected <= _minDistanceLimit) return;
  _inBulletTime = true;
  _bullet = bullet;
  _targetToHit = targetToHit;
}

void BulletTime::OnTargetHit(engine::Transform* bullet, engine::SceneObject*, const engine::Vector3& hitPoint) {
  if (!_inBulletTime || bullet == nullptr || bullet != _bullet.Get()) return;
  _hitPoint = hitPoint;
}

void BulletTime::StopBulletTime() {
  if (!_inBulletTime) return;
  _bullet.Reset();
  _targetToHit.Reset();
  _inBulletTime = false;
}

void BulletTime::StopBulletTime(engine::Transform* bullet) {
  if (bullet == _bullet.Get()) StopBulletTime();
}

void BulletTime::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "_minDistanceLimit", _minDistanceLimit); }
