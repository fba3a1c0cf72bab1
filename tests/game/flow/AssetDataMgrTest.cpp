/*
 * Builds an asset manager from lists of typed slots and checks which asset each type then yields,
 * which stage data it hands out, and which faults in its set-up it reports. ManagerWorld supplies
 * the world, the stage asset and the helpers that make slots and managers. Where reports are
 * counted, the log capture is opened before the manager is made, because the reports come while it
 * is being set up.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "game/flow/AssetRole.h"
#include "game/flow/AssetUI.h"
#include "game/flow/GameFlowTypes.h"
#include "tests/game/flow/ManagerWorld.h"

namespace {

class AssetDataMgrTest : public ::testing::Test, public ManagerWorld {
 protected:
  // Hides the base function of the same name and fixes the stage range at 1..1 for tests that only
  // care about slots; a test with its own range has to call ManagerWorld::MakeWith by its full
  // name.
  AssetDataMgr& MakeWith(std::vector<std::shared_ptr<AssetData>> list) {
    return ManagerWorld::MakeWith(std::move(list), 1, 1, 1);
  }
};

TEST_F(AssetDataMgrTest, RegistrySkipsEmptyEntriesKeepsEmptySlotsAndTestsTheClass) {
  AssetStage stage;
  AssetRole role;
  engine::LogCapture log;
  // Four faults in one list: no entry at 0, an asset of the wrong class at 1, an empty slot at 2,
  // and at 3 a second ROLE that must not replace the empty one.
  AssetDataMgr& m = MakeWith({nullptr, Slot(AssetDataType::UI, &stage), Slot(AssetDataType::ROLE, nullptr),
                              Slot(AssetDataType::ROLE, &role)});
  EXPECT_EQ(AssetDataMgr::Instance(), &m);
  EXPECT_EQ(m.Get(AssetDataType::UI), &stage);
  EXPECT_EQ(m.GetAssetUI(), nullptr) << "the UI slot holds a stage asset";
  EXPECT_EQ(m.Get(AssetDataType::ROLE), nullptr) << "the first, empty registration holds";
  EXPECT_EQ(m.Get(AssetDataType::NONE), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "assets[0] is empty"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "assets[3] registers ROLE (4) a second time"), 1);
}

TEST_F(AssetDataMgrTest, AssetsNamedInContentAreLoadedEnabledAndAMissingOneIsReported) {
  engine::TypeRegistry types;
  RegisterGameFlowTypes(types);
  TempDir content;
  content.Write("assets/Roles.json",
                R"({"type": "AssetRole", "fields": {"roles": [{"roleType": 2, "name": "Henry"}]}})");
  // Added before the manager is made, since the slots below name their assets as the library knows
  // them: "Roles" is assets/Roles.json.
  world.AddSystem<engine::ContentLibrary>(world, content.Root(), types);
  engine::LogCapture log;
  AssetDataMgr& m =
      MakeWith({Slot(AssetDataType::ROLE, nullptr, "Roles"), Slot(AssetDataType::UI, nullptr, "Nothing")});
  auto* roles = dynamic_cast<AssetRole*>(m.Get(AssetDataType::ROLE));
  ASSERT_NE(roles, nullptr);
  ASSERT_NE(roles->Get(RoleType::HENRY), nullptr) << "enabled: its table is built";
  EXPECT_EQ(roles->Get(RoleType::HENRY)->name, "Henry");
  EXPECT_EQ(m.GetAssetUI(), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "'Nothing' is not a data asset"), 1);
}

TEST_F(AssetDataMgrTest, StageDataFollowsTheSelectedStage) {
  const std::string onTwo = R"({"stageIdx":2,"stageIdxReachable":2,"guides":[false,false]})";
  AssetDataMgr& m = MakeManager(1, 1, 3, &onTwo);
  // Index 2 is the third entry, stage 3. The look-up follows the list only after OnEnable, so the
  // erase has to come first.
  stages.stages.erase(stages.stages.begin() + 2);  // stage 3 has no entry
  stages.OnEnable();
  world.Step();
  ASSERT_NE(m.GetStageData(), nullptr);
  EXPECT_EQ(m.GetStageData()->stageIdx, 2);
  m.NextStage();
  // The move to stage 3 still happens without an entry for it; only the data is null, so callers
  // of GetStageData have to allow for that.
  EXPECT_EQ(m.StageIdx(), 3);
  EXPECT_EQ(m.GetStageData(), nullptr);
}

// The editor's stage values are checked against the stage asset and the build list.
TEST_F(AssetDataMgrTest, StageRangeFaultsAreReported) {
  // Stage 2 is left out on purpose, for the last case below.
  stages.stages = {Entry(&StageData::stageIdx, 1), Entry(&StageData::stageIdx, 3)};
  struct Case {
    int init, reachable, max;
    const char* error;
  };
  // Values are the first stage, the unlocked stage and the last stage. In the second case the
  // range is 2..3, so unlocked stage 1 lies below it. Only the case's own text is counted, so
  // further reports do not disturb the result.
  const Case cases[] = {
      {0, 0, 3, "the stage range 0..3 is not valid"},
      {2, 1, 3, "the unlocked stage 1 of a fresh record is outside"},
      {1, 1, 3, "stage 2 of the range 1..3 has no entry in AssetStage"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    AssetDataMgr& m = ManagerWorld::MakeWith({Slot(AssetDataType::Stage, &stages)}, c.init, c.reachable, c.max);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1) << c.error;
    // Takes this manager away at once, so that the next case starts without it; m must not be used
    // after this.
    world.DestroyImmediate(m.GetSceneObject());
  }
}

TEST_F(AssetDataMgrTest, AStageRangeReachingTheMenuScenesIsReported) {
  engine::TypeRegistry types;
  TempDir content;
  // A scene's position is its build index: Stage1 is 1, MainMenu 2, SelectStage 3, and nothing is
  // at 4. The range 1..4 therefore meets both menus and then runs off the end.
  content.Write("build.json", R"({"scenes": ["Startup", "Stage1", "MainMenu", "SelectStage"]})");
  world.AddSystem<engine::ContentLibrary>(world, content.Root(), types);
  engine::LogCapture log;
  MakeManager(1, 1, 4);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "stage 2 is the menu scene 'MainMenu'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "stage 3 is the menu scene 'SelectStage'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "stage 4 has no scene at that build index"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "stage 1 "), 0);
}

}  // namespace
