/*
 * Turns the bullet's tip.
 */
#include "game/world/Bullet.h"

// The shot record is left out: it belongs to a firing.
void Bullet::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_bulletHead", _bulletHead);
  engine::VisitField(v, "rotateSpeed", rotateSpeed);
}

void Bullet::OnFrame() {
  if (engine::Transform* head = _bulletHead.Get()) head->Rotate(rotateSpeed, engine::Space::SELF);
}
