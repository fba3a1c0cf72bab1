/*
 * Finds shot timings by walking the list itself, with no table behind it, so a change to the list
 * counts from the next look-up. Enabling the asset logs empty and repeated entries but leaves them
 * in place.
 */
#include "game/flow/AssetShoot.h"

#include <string>

#include "engine/core/Log.h"
#include "game/flow/NullableList.h"

void AssetShoot::VisitFields(engine::FieldVisitor& v) { VisitNullableList(v, "shoots", shoots); }

void AssetShoot::OnEnable() {
  // No table to build; a later entry with the keys of an earlier one can never be found.
  for (std::size_t i = 0; i < shoots.size(); ++i) {
    const std::string at = "AssetShoot.shoots[" + std::to_string(i) + "]";
    if (!shoots[i]) {
      engine::Log::Error(at + " is empty; skipped");
      continue;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (shoots[j] && shoots[j]->weaponType == shoots[i]->weaponType &&
          shoots[j]->coverStatus == shoots[i]->coverStatus) {
        engine::Log::Error(at + " repeats the keys " + std::string(ToString(shoots[i]->weaponType)) + ", " +
                           std::string(ToString(shoots[i]->coverStatus)) + " of AssetShoot.shoots[" +
                           std::to_string(j) + "]; only the earlier one is used");
        // With the same keys at 0, 2 and 5, entry 5 stops at 0, the one a look-up returns.
        break;
      }
    }
  }
}

ShootData* AssetShoot::Get(WeaponType weaponType, CoverStatus coverStatus) const {
  for (const std::shared_ptr<ShootData>& s : shoots) {
    // Empty entries stay listed after enabling, hence the null test.
    if (s && s->weaponType == weaponType && s->coverStatus == coverStatus) return s.get();
  }
  return nullptr;
}
