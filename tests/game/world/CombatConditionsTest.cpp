// The conditions on a character in a fight: its cover, and whether its target is one to fight,
// in its line of fire and within its shooting distance.
#include <gtest/gtest.h>

#include <string>

#include "game/world/CombatConditions.h"
#include "game/world/Cover.h"
#include "tests/game/world/ConditionWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Puts single condition nodes on a character, changes the world around it and asks each node
// again. The same node is kept across changes, so a result remembered from an earlier frame would
// fail. Cover, the target's state, the line of fire and the distance are covered, each with its
// negative case and most often with no target or cover assigned.
class CombatConditionsTest : public ConditionWorld {};

TEST_F(CombatConditionsTest, HasCoverAsksForTheKindOfTheAssignedCoverPoint) {
  struct Case {
    const char* name;
    bool assigned;
    CoverStatus point;  // of the assigned point
    // A plain number as the tree document stores it, so the cases also fix the numbering: 3 is
    // UP_DOWN, 2 is RIGHT_CORNER and 0 is NONE.
    int wanted;         // the document's number
    bool holds;
  };
  const Case cases[] = {
      {"the kind asked for", true, CoverStatus::UP_DOWN, 3, true},
      {"another kind", true, CoverStatus::UP_DOWN, 1, false},
      {"a corner", true, CoverStatus::RIGHT_CORNER, 2, true},
      {"no point, asked for none", false, CoverStatus::NONE, 0, false},
  };
  for (const Case& c : cases) {
    Npc& guard = Character("Guard");
    engine::SceneObject& point = world.CreateObject("Point");
    point.AddComponent<Cover>().coverStatus = c.point;
    // The point is always created but only sometimes assigned. In the last case the guard has
    // none, and asking for NONE still fails, as a missing point is not a kind of cover.
    if (c.assigned) guard.cover = &point;
    Task* node = Condition(guard, "HasCover", "{\"_coverStatus\":" + std::to_string(c.wanted) + "}");
    ASSERT_NE(node, nullptr) << Errors();
    EXPECT_EQ(Holds(*node), c.holds) << c.name;
    // Both objects are removed so that the next case starts with a fresh guard and no leftover
    // point.
    world.Destroy(guard.GetSceneObject());
    world.Destroy(point);
  }
}

TEST_F(CombatConditionsTest, ATargetIsSeenWhileOnDutyOrFighting) {
  const std::pair<AgentState, bool> cases[] = {
      {AgentState::DUTY, true},     {AgentState::COMBAT, true}, {AgentState::HIT, false},
      {AgentState::DODGE, false},   {AgentState::DODGING, false}, {AgentState::CHECK, false},
      {AgentState::ESCAPED, false},
  };
  Npc& guard = Character("Guard");
  Marksman& player = MakeMarksman(Vector3(0.0f, 0.0f, 10.0f));
  Task* node = Condition(guard, "IsTargetSeen");
  ASSERT_NE(node, nullptr);
  // Asked before a target is set: the node must answer false without one.
  EXPECT_FALSE(Holds(*node)) << "no target";
  guard.target = &player;
  for (const auto& [state, seen] : cases) {
    player.agentState = state;
    EXPECT_EQ(Holds(*node), seen) << ToString(state);
  }
}

TEST_F(CombatConditionsTest, TheTargetIsInLineAndInDistanceAsTheCharacterSeesIt) {
  Npc& soldier = SpawnAs<Npc>("Soldier", Vector3(0.0f));
  Marksman& player = MakeMarksman(Vector3(0.0f, 1.7f, 20.0f));
  Task* inLine = Condition(soldier, "TargetInLine");
  Task* inDistance = Condition(soldier, "TargetInShootDistance");
  ASSERT_TRUE(inLine && inDistance) << Errors();
  world.Step();
  EXPECT_EQ(inLine->Status(), TaskStatus::FAILURE) << "no target";
  EXPECT_EQ(inDistance->Status(), TaskStatus::FAILURE);

  soldier.target = &player;
  soldier.aiInfo.maxShootDistance = 25.0f;
  EXPECT_TRUE(Holds(*inLine));
  // Read straight after Holds on the other node, with no further step: that call must already have
  // brought this node up to date too, so the order of the two checks matters.
  EXPECT_EQ(inDistance->Status(), TaskStatus::SUCCESS);
  // The wall is 4 high around y 1.5, from -0.5 to 3.5, and stands halfway, so it crosses a line at
  // the height of 1.7.
  engine::SceneObject& wall = Box("Wall", Vector3(0.0f, 1.5f, 10.0f), Vector3(4.0f, 4.0f, 0.5f));
  soldier.aiInfo.maxShootDistance = 15.0f;
  EXPECT_FALSE(Holds(*inLine)) << "behind a wall";
  EXPECT_EQ(inDistance->Status(), TaskStatus::FAILURE) << "20 away, 15 at most";
  world.Destroy(wall);
  // At 12 units the target is back within the limit of 15. The step lets the removed wall and the
  // new position take effect.
  player.GetTransform().SetPosition(Vector3(0.0f, 1.7f, 12.0f));
  world.Step();
  EXPECT_TRUE(Holds(*inLine));
  EXPECT_EQ(inDistance->Status(), TaskStatus::SUCCESS);
}

}  // namespace
}  // namespace worldtest
