/*
 * Hands a weapon's values and asset references to a field visitor under fixed names. A field added
 * to the class stays unseen by visitors until it gets a line here.
 */
#include "game/world/WeaponData.h"

void WeaponData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "weaponType", weaponType);
  engine::VisitField(v, "power", power);
  engine::VisitField(v, "speed", speed);
  engine::VisitField(v, "range", range);
  engine::VisitField(v, "muzzleFlashTemplate", muzzleFlashTemplate);
  engine::VisitField(v, "muzzleFlashSilenceTemplate", muzzleFlashSilenceTemplate);
  engine::VisitField(v, "muzzleFlashTime", muzzleFlashTime);
  engine::VisitField(v, "shootSound", shootSound);
  engine::VisitField(v, "shootSoundSilencer", shootSoundSilencer);
  engine::VisitField(v, "emptyShootSound", emptyShootSound);
  engine::VisitField(v, "shellForce", shellForce);
}
