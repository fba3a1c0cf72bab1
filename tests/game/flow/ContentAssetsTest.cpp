// The game's own data assets and build list, as they ship.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetRole.h"
#include "game/flow/AssetShoot.h"
#include "game/flow/AssetStage.h"
#include "game/flow/AssetUI.h"
#include "game/flow/AssetWeapon.h"
#include "game/flow/GameFlowTypes.h"
#include "game/world/GameWorldTypes.h"
#include "tests/game/flow/ScreenTypes.h"

namespace {

// The screen templates come with the screens; until then the UI asset names templates not there.
bool IsScreenTemplateToCome(const std::string& error) {
  // Both pieces must occur in one message, so any other fault in the UI list still fails the test.
  const bool named = error.find("AssetUI.json: fields.uiList[") != std::string::npos &&
                     error.find("cannot be loaded") != std::string::npos;
  // Limited to the templates folder: a file missing elsewhere in the content is still an error.
  const bool missing =
      error.find("content/templates/") != std::string::npos && error.find(": missing file") != std::string::npos;
  return named || missing;
}

// Loads the shipped content into a world of its own for each test, with the real type
// registrations, so a fault in the data files fails here.
class ContentAssetsTest : public ::testing::Test {
 protected:
  // The library is created while the registry is still empty; the body fills it before a test can
  // load an asset that needs those types.
  ContentAssetsTest()
      : library(world.AddSystem<engine::ContentLibrary>(world, std::string(VORLAT_SOURCE_DIR) + "/content", types)) {
    RegisterGameWorldTypes(types);
    RegisterGameFlowTypes(types);
    RegisterScreenTypes(types);
    InstallUIFlowAssets(world);
    library.Build();  // the layer names the shot templates use
  }
  // Loaded and enabled; fails the test on any error but a screen template still to come.
  template <class T>
  T& Load(const char* name) {
    // Opened before the load, so that messages from reading the file and from enabling the asset
    // are both caught.
    engine::LogCapture log;
    T* a = library.DataAsset<T>(name);
    // A reference cannot stand for "not found", and the ASSERT macros do not work in a function
    // that returns a value. GoogleTest reports the exception as a failure of the test.
    if (a == nullptr) throw std::runtime_error(std::string(name) + " did not load");
    a->OnEnable();
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.kind == engine::LogKind::ERROR && !IsScreenTemplateToCome(e.text)) {
        // Does not stop the test, so one run lists all the unexpected errors of an asset.
        ADD_FAILURE() << name << ": " << e.text;
      }
    }
    return *a;
  }

  // Members are built in this order and destroyed in reverse: the registry has to come before the
  // world whose library is given it, and the library reference is set last.
  engine::TypeRegistry types;
  engine::World world;
  engine::ContentLibrary& library;
};

// Enumerations travel as integers in content: each reads back as the value it stands for.
TEST_F(ContentAssetsTest, IntegersInDataReadAsTheirEnumerators) {
  auto& weapons = Load<AssetWeapon>("AssetWeapon");
  auto& shoots = Load<AssetShoot>("AssetShoot");
  auto& ui = Load<AssetUI>("AssetUI");
  auto& roles = Load<AssetRole>("AssetRole");
  auto& results = Load<AssetCombatResult>("AssetCombatResult");
  auto& stages = Load<AssetStage>("AssetStage");

  for (WeaponType w : {WeaponType::SNIPER, WeaponType::AUTO_RIFLE, WeaponType::PISTOL, WeaponType::RPG}) {
    ASSERT_NE(weapons.Get(w), nullptr) << ToString(w);
    EXPECT_EQ(weapons.Get(w)->weaponType, w);
  }
  // The loop above would still pass if the data had the integers of these two weapons swapped,
  // since key and field would agree; their power would then give it away.
  EXPECT_GT(weapons.Get(WeaponType::SNIPER)->power, weapons.Get(WeaponType::PISTOL)->power);
  EXPECT_EQ(weapons.maxAngleOffsetOnHit, 60.0f);
  for (CoverStatus c : {CoverStatus::NONE, CoverStatus::LEFT_CORNER, CoverStatus::RIGHT_CORNER, CoverStatus::UP_DOWN,
                        CoverStatus::CROUCH, CoverStatus::PRONE}) {
    // Two weapons in six cover states make twelve pairs, each of which needs an entry.
    for (WeaponType w : {WeaponType::AUTO_RIFLE, WeaponType::PISTOL}) {
      const ShootData* s = shoots.Get(w, c);
      ASSERT_NE(s, nullptr) << ToString(w) << " " << ToString(c);
      EXPECT_LE(s->minCD, s->maxCD);
      EXPECT_FALSE(s->shootNormalizedTimes.empty());
    }
  }
  // Counts through the raw numbers, so a gap in the list is reported by its number.
  for (int t = 1; t <= 11; ++t) {
    ASSERT_NE(ui.Get(static_cast<UIType>(t)), nullptr) << t;
    EXPECT_EQ(static_cast<int>(ui.Get(static_cast<UIType>(t))->uiType), t);
  }
  for (int r = 1; r <= 10; ++r) {
    ASSERT_NE(roles.Get(static_cast<RoleType>(r)), nullptr) << r;
    EXPECT_FALSE(roles.Get(static_cast<RoleType>(r))->name.empty()) << r;
  }
  EXPECT_EQ(roles.Get(RoleType::Robber3)->roleType, RoleType::Robber3);
  EXPECT_EQ(results.Get(CombatResultType::FAIL_TARGET_DEAD)->combatResultType, CombatResultType::FAIL_TARGET_DEAD);
  // Here at() throws on an empty task list, which fails the test, where [] would be undefined.
  EXPECT_EQ(stages.Get(9)->tasks.at(0).taskType, TaskType::STOP_CAR);
}

TEST_F(ContentAssetsTest, ThirteenStagesWithTextsAndTasksAtTheirBuildIndices) {
  auto& stages = Load<AssetStage>("AssetStage");
  // Collects the task types over all thirteen stages. The comparison at the end works both ways: a
  // type no stage uses fails it, and so does one that is not expected.
  std::set<TaskType> used;
  const engine::BuildList& build = library.Build();
  for (int i = 1; i <= 13; ++i) {
    const StageData* s = stages.Get(i);
    ASSERT_NE(s, nullptr) << i;
    EXPECT_FALSE(s->stageName.empty() || s->stageDesc.empty() || s->hint.empty()) << i;
    ASSERT_FALSE(s->tasks.empty()) << i;
    for (const TaskData& t : s->tasks) {
      EXPECT_FALSE(t.taskDesc.empty()) << i;
      used.insert(t.taskType);
    }
    // A stage number doubles as its build index, so stage 7 must be the scene "Stage7" at index 7;
    // Startup takes index 0.
    EXPECT_EQ(build.SceneName(i), "Stage" + std::to_string(i));
  }
  EXPECT_EQ(stages.Get(14), nullptr);
  EXPECT_EQ(used, (std::set<TaskType>{TaskType::BEAT_ALL_ENEMIES, TaskType::BEAT_TARGET, TaskType::STOP_CAR,
                                      TaskType::SHOW_TARGET}));
  EXPECT_EQ(build.SceneName(0), "Startup");
  for (const char* menu : {"MainMenu", "SelectStage"}) {
    const int at = build.BuildIndexOf(menu);
    // The menus must lie beyond the stages, or a stage number would lead to a menu scene. An index
    // of 0 or below fails as well.
    EXPECT_TRUE(at > 13) << menu << " at " << at;
  }
}

}  // namespace
