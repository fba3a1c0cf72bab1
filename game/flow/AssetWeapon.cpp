/*
 * Shows the weapon asset's fields to a visitor by name and builds the weapon table from the list
 * on enable.
 */
#include "game/flow/AssetWeapon.h"

#include "game/flow/AssetTable.h"
#include "game/flow/NullableList.h"

void AssetWeapon::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "bulletTemplate", bulletTemplate);
  engine::VisitField(v, "shellTemplate", shellTemplate);
  engine::VisitField(v, "rocketTemplate", rocketTemplate);
  engine::VisitField(v, "smokeGrenadeTemplate", smokeGrenadeTemplate);
  engine::VisitField(v, "maxAngleOffsetOnHit", maxAngleOffsetOnHit);
  engine::VisitField(v, "zoomSound", zoomSound);
  VisitNullableList(v, "weapons", weapons);
}

void AssetWeapon::OnEnable() {
  // Needs the list filled first. If two entries share a type, the earlier is kept and the later
  // logged.
  asset_table::Fill("AssetWeapon.weapons", weapons, _weapons, [](const WeaponData& d) { return d.weaponType; });
}

WeaponData* AssetWeapon::Get(WeaponType weaponType) const { return asset_table::Find(_weapons, weaponType); }
