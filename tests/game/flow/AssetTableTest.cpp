/*
 * Runs the same fill and look-up checks over five assets that find a record by one key, by hiding
 * their different types behind a pair of functions. AssetShoot is tested apart because its look-up
 * takes two keys. In the keyed assets a change to the list reaches the look-up only through
 * OnEnable, which is also where empty and repeated entries are reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetRole.h"
#include "game/flow/AssetShoot.h"
#include "game/flow/AssetStage.h"
#include "game/flow/AssetUI.h"
#include "game/flow/AssetWeapon.h"
#include "tests/game/flow/FlowTestKit.h"

namespace {

// One keyed asset seen through its list: entries made from small key numbers (0 = an empty
// entry), the fill, and which keys a look-up finds afterwards.
struct KeyedAsset {
  const char* name;
  // Replaces the whole list and enables the asset, so reports about the entries appear during this
  // call.
  std::function<void(const std::vector<int>&)> fill;
  std::function<bool(int)> finds;
};

// The template arguments are deduced from the two member pointers. Both functions hold the same
// shared asset, which keeps it alive after Make returns and lets finds see what fill stored.
template <class Asset, class Record, class Key>
KeyedAsset Make(const char* name, std::vector<std::shared_ptr<Record>> Asset::*list, Key Record::*key) {
  auto asset = std::make_shared<Asset>();
  KeyedAsset k;
  k.name = name;
  k.fill = [asset, list, key](const std::vector<int>& keys) {
    (*asset).*list = {};
    // Keys {1, 0, 2} become an entry with key 1, a null pointer and an entry with key 2. Zero is
    // taken for the empty entry, so a record whose key is 0 cannot be made this way.
    for (int i : keys) ((*asset).*list).push_back(i == 0 ? nullptr : Entry(key, static_cast<Key>(i)));
    asset->OnEnable();
  };
  k.finds = [asset](int i) { return asset->Get(static_cast<Key>(i)) != nullptr; };
  return k;
}

// Each call makes new assets, so no test sees entries filled in by another.
std::vector<KeyedAsset> AllKeyedAssets() {
  return {Make("AssetWeapon", &AssetWeapon::weapons, &WeaponData::weaponType),
          Make("AssetUI", &AssetUI::uiList, &UIData::uiType),
          Make("AssetRole", &AssetRole::roles, &RoleData::roleType),
          Make("AssetStage", &AssetStage::stages, &StageData::stageIdx),
          Make("AssetCombatResult", &AssetCombatResult::results, &CombatResultData::combatResultType)};
}

TEST(AssetTableTest, AnEmptyEntryIsReportedAndSkippedInEveryAsset) {
  for (KeyedAsset& a : AllKeyedAssets()) {
    engine::LogCapture log;
    a.fill({1, 0, 2});
    EXPECT_TRUE(a.finds(1)) << a.name;
    // The UI list used to stop at the first empty entry, leaving later screens without a root.
    EXPECT_TRUE(a.finds(2)) << a.name;
    EXPECT_FALSE(a.finds(3)) << a.name;
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "[1] is empty"), 1) << a.name;
  }
}

TEST(AssetTableTest, ARepeatedKeyIsReportedAndTheFillGoesOn) {
  for (KeyedAsset& a : AllKeyedAssets()) {
    engine::LogCapture log;
    // Index 2 repeats key 1; key 3 stands after it to show that the fill carries on.
    a.fill({1, 2, 1, 3});
    EXPECT_TRUE(a.finds(1) && a.finds(2)) << a.name;
    // Entries after the repeat used to be lost.
    EXPECT_TRUE(a.finds(3)) << a.name;
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "[2] repeats the key"), 1) << a.name;
  }
}

TEST(AssetTableTest, TheFirstOfTwoEntriesWithOneKeyWinsAndAReEnableRebuilds) {
  AssetRole roles;
  auto first = Entry(&RoleData::roleType, RoleType::HENRY);
  auto second = Entry(&RoleData::roleType, RoleType::HENRY);
  roles.roles = {first, second};
  {
    // The repeated key is reported here as expected; this test does not count it, so the capture
    // spans just this enable.
    engine::LogCapture log;
    roles.OnEnable();
  }
  EXPECT_EQ(roles.Get(RoleType::HENRY), first.get());
  // The list lets go of both records, but the local pointers still own them, so the address the
  // old table returns stays valid.
  roles.roles = {Entry(&RoleData::roleType, RoleType::FRANK)};
  EXPECT_EQ(roles.Get(RoleType::HENRY), first.get()) << "the table holds until the next enable";
  roles.OnEnable();
  EXPECT_EQ(roles.Get(RoleType::HENRY), nullptr);
  EXPECT_NE(roles.Get(RoleType::FRANK), nullptr);
}

TEST(AssetShootTest, GetFindsTheFirstEntryMatchingBothKeys) {
  auto shoot = [](WeaponType w, CoverStatus c, float minCD) {
    auto s = std::make_shared<ShootData>();
    s->weaponType = w;
    s->coverStatus = c;
    s->minCD = minCD;
    return s;
  };
  AssetShoot asset;
  // The empty entry stands before the rifle entries, so a look-up for them has to step over it.
  // The minCD values tell the entries apart in the results.
  asset.shoots = {shoot(WeaponType::PISTOL, CoverStatus::NONE, 1), nullptr,
                  shoot(WeaponType::AUTO_RIFLE, CoverStatus::CROUCH, 2),
                  shoot(WeaponType::AUTO_RIFLE, CoverStatus::CROUCH, 3)};
  struct Case {
    WeaponType weapon;
    CoverStatus cover;
    float minCD;  // 0: none found
  };
  const Case cases[] = {
      {WeaponType::AUTO_RIFLE, CoverStatus::CROUCH, 2},  // two full matches: the earlier one
      {WeaponType::AUTO_RIFLE, CoverStatus::NONE, 0},    // weapon matches only
      {WeaponType::RPG, CoverStatus::CROUCH, 0},         // cover matches only
      {WeaponType::PISTOL, CoverStatus::NONE, 1},
  };
  for (const Case& c : cases) {
    // Called before OnEnable, so unlike the keyed assets this look-up has to work without an
    // enable.
    const ShootData* s = asset.Get(c.weapon, c.cover);
    EXPECT_EQ(s != nullptr ? s->minCD : 0.0f, c.minCD) << ToString(c.weapon) << " " << ToString(c.cover);
  }
  engine::LogCapture log;
  asset.OnEnable();
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "shoots[1] is empty"), 1);
  // Index 3 has the same two keys as index 2, the entry the look-up returned above.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "shoots[3] repeats the keys AUTO_RIFLE, CROUCH"), 1);
  EXPECT_EQ(AssetShoot().Get(WeaponType::PISTOL, CoverStatus::NONE), nullptr);
}

}  // namespace
