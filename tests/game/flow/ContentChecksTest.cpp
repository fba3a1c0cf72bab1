// Faults in the data assets become clear load errors naming the entry.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/flow/AssetCombatResult.h"
#include "game/flow/AssetRole.h"
#include "game/flow/AssetStage.h"
#include "tests/game/flow/FlowTestKit.h"

namespace {

// Builds small asset records in memory, runs the assets' checks by hand and counts the errors that
// a LogCapture collects. The capture has to exist before the checked call, and the total count
// beside each text match catches surplus errors as well as missing ones. Stage gives a record one
// task entry per listed type, a single BEAT_ALL_ENEMIES by default.
std::shared_ptr<StageData> Stage(int idx, std::vector<TaskType> tasks = {TaskType::BEAT_ALL_ENEMIES}) {
  auto s = Entry(&StageData::stageIdx, idx);
  for (TaskType t : tasks) {
    s->tasks.emplace_back();
    s->tasks.back().taskType = t;
  }
  return s;
}

TEST(ContentChecksTest, StageFaults) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<StageData>> stages;
    const char* error;  // null: none
  };
  // Stages 1, 4 and 2 come unsorted and leave out only 3 below the highest index, so the report
  // must name 3, not the place where the order breaks.
  const Case cases[] = {
      {"contiguous", {Stage(1), Stage(2), Stage(3)}, nullptr},
      {"a gap", {Stage(1), Stage(4), Stage(2)}, "AssetStage: stage 3 is missing"},
      {"index 0", {Stage(0), Stage(1)}, "AssetStage: stage 0: a stage index starts at 1"},
      {"a task twice",
       {Stage(1, {TaskType::STOP_CAR, TaskType::BEAT_TARGET, TaskType::STOP_CAR})},
       "AssetStage: stage 1 lists the task STOP_CAR (3) twice"},
  };
  for (const Case& c : cases) {
    AssetStage asset;
    asset.stages = c.stages;
    engine::LogCapture log;
    asset.OnEnable();
    if (c.error == nullptr) {
      EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << c.name;
    } else {
      EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1) << c.name;
      EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1) << c.name;
    }
  }
}

TEST(ContentChecksTest, EveryFailureNeedsAText) {
  AssetCombatResult asset;
  for (int t = 1; t <= 9; ++t) {
    auto r = Entry(&CombatResultData::combatResultType, static_cast<CombatResultType>(t));
    // Type 4 has a record with an empty text, type 7 no record at all. Both must give the same
    // message, so nine types yield two errors.
    r->desc = t == 4 ? "" : "text";
    if (t != 7) asset.results.push_back(r);
  }
  engine::LogCapture log;
  asset.OnEnable();
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 2);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "the failure FAIL_HOSTAGE_DEAD (4) has no text"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "the failure FAIL_TARGET_ALERT (7) has no text"), 1);
}

TEST(ContentChecksTest, ADialogSpeakerWithoutARoleIsReportedOnce) {
  AssetRole roles;
  roles.roles = {Entry(&RoleData::roleType, RoleType::HENRY)};
  roles.OnEnable();
  // Starts after OnEnable, so whatever that call logs stays out of the counts.
  engine::LogCapture log;
  // HENRY has a role and the second FRANK adds nothing, hence 1.
  EXPECT_EQ(roles.ReportMissingSpeakers({RoleType::HENRY, RoleType::FRANK, RoleType::FRANK}, "Open1"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Open1: the speaker FRANK (3) has no entry"), 1);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

}  // namespace
