/*
 * Runs a manager over a counted preferences store and checks how stage progress is loaded, changed
 * and saved. The record is stored first, the manager is made with its stage range, and one world
 * step makes it load; only then do the tests call it. Results are read both from the manager and
 * as the exact stored text, while the write count shows when the disk was touched. Faulty records
 * and values out of range must each leave a valid record and a logged error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/flow/ManagerWorld.h"

namespace {

// The tests compare whole strings, so key order and the lack of spaces must match what the manager
// stores. Record(2, 3) gives {"stageIdx":2,"stageIdxReachable":3,"guides":[false,false]}.
std::string Record(int idx, int reachable, bool g0 = false, bool g1 = false) {
  auto b = [](bool v) { return v ? "true" : "false"; };
  return "{\"stageIdx\":" + std::to_string(idx) + ",\"stageIdxReachable\":" + std::to_string(reachable) +
         ",\"guides\":[" + b(g0) + "," + b(g1) + "]}";
}

TEST(ProgressTest, NavigationMovesWithinTheStagesAndSavesOnlyOnChange) {
  struct Case {
    const char* name;
    int idx, reachable;
    std::function<void(AssetDataMgr&)> op;
    int idxAfter, reachableAfter, writes;
    bool lockedAfter;
  };
  const auto last = [](AssetDataMgr& m) { m.LastStage(); };
  const auto next = [](AssetDataMgr& m) { m.NextStage(); };
  const auto pass = [](AssetDataMgr& m) { m.PassStage(); };
  // The range is 1..3. Next is bounded by the last stage and not by the highest unlocked one: from
  // 1 with 1 reachable it goes to 2, which is locked because 2 > 1. Pass never moves the index; it
  // raises the reachable stage only from the highest unlocked one, so 2/2 becomes 2/3 while 1/2
  // and 3/3 stay.
  const Case cases[] = {
      {"last at the first stage", 1, 1, last, 1, 1, 0, false},
      {"last from stage 2", 2, 3, last, 1, 3, 1, false},
      {"next at the final stage", 3, 3, next, 3, 3, 0, false},
      {"next past the highest unlocked", 1, 1, next, 2, 1, 1, true},
      {"pass the highest unlocked", 2, 2, pass, 2, 3, 1, false},
      {"pass an earlier stage", 1, 2, pass, 1, 2, 0, false},
      {"pass the final stage", 3, 3, pass, 3, 3, 0, false},
  };
  for (const Case& c : cases) {
    ManagerWorld w;
    const std::string stored = Record(c.idx, c.reachable);
    AssetDataMgr& m = w.MakeManager(1, 1, 3, &stored);
    w.world.Step();
    ASSERT_EQ(w.writes, 0) << c.name << ": a valid record is read as it is";
    c.op(m);
    EXPECT_EQ(m.StageIdx(), c.idxAfter) << c.name;
    EXPECT_EQ(m.StageIdxReachable(), c.reachableAfter) << c.name;
    EXPECT_EQ(m.IsLockedStage(), c.lockedAfter) << c.name;
    EXPECT_EQ(w.writes, c.writes) << c.name;
    // The whole text is compared, so this also shows that navigation leaves the guide flags alone.
    EXPECT_EQ(w.Stored(), Record(c.idxAfter, c.reachableAfter)) << c.name;
  }
}

TEST(ProgressTest, AnEmptyStoreGetsAFreshRecordFromTheEditorValuesAtOnce) {
  ManagerWorld w;
  AssetDataMgr& m = w.MakeManager(2, 3, 5);
  EXPECT_EQ(m.StageIdx(), 1) << "the constructor's record until the first frame";
  w.world.Step();
  EXPECT_EQ(w.Stored(), R"({"stageIdx":2,"stageIdxReachable":3,"guides":[false,false]})");
  EXPECT_EQ(w.writes, 1);
  // First means the start of the manager's own range, here 2, not stage 1.
  EXPECT_TRUE(m.IsFirstStage());
  EXPECT_FALSE(w.store.HasKey(PersistentData::asideKey));
}

// Stored text that is not a valid record is repaired to the nearest valid one, saved, and kept
// aside as it was; a valid one is used as it is.
TEST(ProgressTest, LoadRepairsFaultyRecordsAndKeepsTheirTextAside) {
  struct Case {
    const char* stored;
    std::string loaded;
    const char* problem;  // null: valid
  };
  // The range is 2..5 and the editor values are 2 and 3. A number outside the range goes to its
  // nearer end, so 0 and 9 become 2 and 5. A missing or non-integer field takes its editor value.
  // Index 14 with 4 reachable becomes 5, not 4, since a locked stage may be selected. Extra guide
  // flags are cut and absent or unreadable ones become false.
  const Case cases[] = {
      {R"({"stageIdx":4,"stageIdxReachable":3,"guides":[true,false]})", Record(4, 3, true, false), nullptr},
      // Integral numbers count as integers, as everywhere else JSON is read.
      {R"({"stageIdx":4.0,"stageIdxReachable":3,"guides":[true,false]})", Record(4, 3, true, false), nullptr},
      {"not a record{", Record(2, 3), "not JSON"},
      {"[2,3]", Record(2, 3), "not a JSON object"},
      {R"({"stageIdx":3,"stageIdxReachable":3,"guides":[true]})", Record(3, 3, true, false), "guides has 1 flags"},
      {R"({"stageIdx":3,"stageIdxReachable":3,"guides":[false,true,true]})", Record(3, 3, false, true),
       "guides has 3 flags"},
      {R"({"stageIdx":3,"stageIdxReachable":3})", Record(3, 3), "guides missing"},
      {R"({"stageIdx":3,"stageIdxReachable":3,"guides":[1,true]})", Record(3, 3, false, true),
       "guides[0] is not a boolean"},
      {R"({"stageIdx":0,"stageIdxReachable":9,"guides":[false,false]})", Record(2, 5), "stageIdx 0 outside 2..5"},
      {R"({"stageIdx":14,"stageIdxReachable":4,"guides":[false,false]})", Record(5, 4), "stageIdx 14 outside"},
      {R"({"stageIdxReachable":4,"guides":[false,false]})", Record(2, 4), "stageIdx missing"},
      {R"({"stageIdx":"4","stageIdxReachable":4.5,"guides":[false,false]})", Record(2, 3), "not an integer"},
  };
  for (const Case& c : cases) {
    ManagerWorld w;
    const std::string stored = c.stored;
    AssetDataMgr& m = w.MakeManager(2, 3, 5, &stored);
    // Capture starts before the step because the record is read in that first frame.
    engine::LogCapture log;
    w.world.Step();
    EXPECT_EQ(m.GetPersistentData().ToJsonText(), c.loaded) << c.stored;
    if (c.problem == nullptr) {
      EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << c.stored;
      EXPECT_EQ(w.writes, 0) << c.stored;
      EXPECT_FALSE(w.store.HasKey(PersistentData::asideKey)) << c.stored;
      continue;
    }
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.problem), 1) << c.stored;
    EXPECT_EQ(w.Stored(), c.loaded) << c.stored;
    EXPECT_EQ(w.store.GetString(PersistentData::asideKey), c.stored) << c.stored;
    // The repaired record and the copy of the old text go to disk in a single write.
    EXPECT_EQ(w.writes, 1) << c.stored;
  }
}

TEST(ProgressTest, FinishGuideSetsOneFlagAndIgnoresIndicesOutsideTheGuides) {
  ManagerWorld w;
  AssetDataMgr& m = w.MakeManager(1, 1, 3);
  w.world.Step();
  // The fresh record was already written in the first frame; from here the count is FinishGuide's
  // alone.
  w.writes = 0;
  m.FinishGuide(GuideType::GUIDE_SENSOR);
  EXPECT_EQ(w.Stored(), R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,true]})");
  EXPECT_EQ(w.writes, 1);
  EXPECT_TRUE(m.IsGuided(GuideType::GUIDE_SENSOR));
  EXPECT_FALSE(m.IsGuided(GuideType::GUIDE_SHOOT));

  engine::LogCapture log;
  for (GuideType g : {GuideType::NONE, GuideType::COUNT, static_cast<GuideType>(7)}) {
    EXPECT_FALSE(m.IsGuided(g)) << static_cast<int>(g);
    m.FinishGuide(g);
  }
  // Six calls with three bad values give three errors, and none of them writes.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "names no guide"), 3);
  EXPECT_EQ(w.writes, 1);
  EXPECT_EQ(w.Stored(), R"({"stageIdx":1,"stageIdxReachable":1,"guides":[false,true]})");
}

TEST(ProgressTest, AnUnsetStageRangeNeverSelectsTheStartUpScene) {
  ManagerWorld w;
  engine::LogCapture log;
  // MakeManager adds an entry for stage 0 as well, so the index is kept at 1 by the range check
  // and not by absent stage data.
  AssetDataMgr& m = w.MakeManager(0, 0, 0);
  w.world.Step();
  EXPECT_EQ(m.StageIdx(), 1);
  EXPECT_EQ(m.StageIdxReachable(), 1);
  m.LastStage();
  EXPECT_EQ(m.StageIdx(), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "the stage range 0..0 is not valid"), 1);
}

}  // namespace
