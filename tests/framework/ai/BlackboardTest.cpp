/*
 * Checks the key/value store that tree tasks share and the typed variables that read through it. A
 * parameterized table covers how Set treats existing, new and empty keys; single tests cover key
 * order, reloading and shared variables in static and dynamic mode. A dynamic variable finds its
 * value by name in the blackboard given to its constructor, so the tests set the name before the
 * first read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/ai/Blackboard.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/SharedVariable.h"

namespace Daruvex::AI::BT {
namespace {

struct SetCase {
  const char* name;
  bool keyExists;
  bool replace;
  std::string key;
  int expected;  // value stored under the key afterwards (0 = nothing stored)
  bool logs;
};

class BlackboardSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(BlackboardSet, StoresAndLogsAsTheCaseSays) {
  const SetCase& c = GetParam();
  Blackboard bb;
  // Seeds the entry with 1, so a 1 read back later means the old value was kept and a 2 means it
  // was replaced.
  if (c.keyExists) bb.Set(c.key, 1, false);
  engine::LogCapture log;
  bb.Set(c.key, 2, c.replace);
  const std::any& v = bb.Get(c.key);
  EXPECT_EQ(v.has_value() ? std::any_cast<int>(v) : 0, c.expected);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "blackboard item name is null or empty!"), c.logs ? 1 : 0);
  EXPECT_EQ(bb.Keys().size(), c.key.empty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Blackboard, BlackboardSet,
                         ::testing::Values(SetCase{"ExistingKeepsWithoutReplace", true, false, "a", 1, false},
                                           SetCase{"ExistingOverwrittenWithReplace", true, true, "a", 2, false},
                                           SetCase{"NewKey", false, false, "a", 2, false},
                                           SetCase{"EmptyName", false, false, "", 0, true},
                                           SetCase{"EmptyNameWithReplace", false, true, "", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Blackboard, KeysKeepInsertionOrderAndLoadResets) {
  Blackboard bb;
  for (const char* k : {"z", "a", "m"}) bb.Set(k, 1, false);
  // Removing "a" closes the gap and "b" goes to the end: z, m, b. Sorted keys would put "b" first.
  bb.Remove("a");
  bb.Set("b", 2, false);
  EXPECT_EQ(bb.Keys(), (std::vector<std::string>{"z", "m", "b"}));
  EXPECT_EQ(std::any_cast<int>(bb.Get("b")), 2);
  // The repeated "x" yields one key, the loaded keys hold no value yet, and earlier entries such
  // as "z" are gone.
  bb.Load({"x", "y", "x"});
  EXPECT_EQ(bb.Keys(), (std::vector<std::string>{"x", "y"}));
  EXPECT_FALSE(bb.Get("x").has_value());
  EXPECT_FALSE(bb.Contains("z"));
}

class FloatVar : public SharedVariable<float> {
 public:
  using SharedVariable::SharedVariable;
};

TEST(SharedVariable, StaticHoldsItsOwnValue) {
  Blackboard bb;
  FloatVar v(&bb, false);
  v.SetValue(3.0f);
  EXPECT_EQ(v.Value(), 3.0f);
  EXPECT_TRUE(bb.Keys().empty());
}

TEST(SharedVariable, DynamicReadsAndWritesItsEntry) {
  Blackboard bb;
  FloatVar v(&bb, true);
  v.name = "speed";
  EXPECT_EQ(v.Value(), 0.0f) << "an absent entry reads as the default";
  v.SetValue(4.5f);
  EXPECT_EQ(std::any_cast<float>(bb.Get("speed")), 4.5f);
  // Here the key exists but holds an empty std::any, unlike the absent key read above.
  bb.Set("speed", std::any(), true);
  EXPECT_EQ(v.Value(), 0.0f) << "a null entry reads as the default";
  FloatVar other(&bb, true);
  other.name = "speed";
  other.SetValue(1.0f);
  EXPECT_EQ(v.Value(), 1.0f) << "two variables of one name share the entry";
}

TEST(SharedVariable, WrongStoredTypeIsReportedNotThrown) {
  Blackboard bb;
  // A string sits where the variable expects a float: the read falls back to 0 and logs one ASSERT
  // entry.
  bb.Set("speed", std::string("fast"), false);
  FloatVar v(&bb, true);
  v.name = "speed";
  engine::LogCapture log;
  EXPECT_EQ(v.Value(), 0.0f);
  EXPECT_EQ(log.Count(engine::LogKind::ASSERT), 1);
}

TEST(SharedSceneObject, UnboundDynamicReadsNull) {
  SharedSceneObject v(nullptr, true);
  v.name = "target";
  EXPECT_EQ(v.Value().Get(), nullptr);
}

}  // namespace
}  // namespace Daruvex::AI::BT
