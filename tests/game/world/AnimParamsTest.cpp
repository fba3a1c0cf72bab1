/*
 * Checks that the animator parameter holders carry the right hashes, by comparing each listed
 * field with the hash of a name spelled out here. Two tables pair pointers to members with those
 * names, and the tests walk the tables, so a parameter added to a holder is covered once it has a
 * row. The fixture puts one holder of each kind into a world. The second test clones the
 * non-player object and compares the clone with its source.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/AnimatorHash.h"
#include "engine/core/World.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/AnimParamsPlayer.h"

namespace {

// Each field beside the exact parameter name the animator controllers use: a misspelt or
// swapped name in the holder gives another hash.
struct NpcParam {
  // A pointer to member names the field without an object, so one row can be read on the original
  // holder and on a copy alike.
  int AnimParamsNpc::*field;
  const char* name;
};
constexpr NpcParam kNpcParams[] = {
    {&AnimParamsNpc::agentStateParamID, "AgentState"},
    {&AnimParamsNpc::movingParamID, "Moving"},
    {&AnimParamsNpc::shootParamID, "Shoot"},
    {&AnimParamsNpc::agentPoseParamID, "AgentPose"},
    {&AnimParamsNpc::coverStatusParamID, "CoverStatus"},
    {&AnimParamsNpc::rndValParamID, "RndVal"},
    {&AnimParamsNpc::injuryParamID, "Injury"},
    {&AnimParamsNpc::deadParamID, "Dead"},
    {&AnimParamsNpc::ladderUpStartParamID, "LadderUpStart"},
    {&AnimParamsNpc::ladderUpEndParamID, "LadderUpEnd"},
    {&AnimParamsNpc::ladderDownStartParamID, "LadderDownStart"},
    {&AnimParamsNpc::ladderDownEndParamID, "LadderDownEnd"},
    {&AnimParamsNpc::jumpStartParamID, "JumpStart"},
    {&AnimParamsNpc::jumpEndParamID, "JumpEnd"},
    {&AnimParamsNpc::fallParamID, "Fall"},
    {&AnimParamsNpc::landParamID, "Land"},
    {&AnimParamsNpc::releaseParamID, "Release"},
    {&AnimParamsNpc::frozenParamID, "Frozen"},
    {&AnimParamsNpc::dodgeParamID, "Dodge"},
    {&AnimParamsNpc::reloadParamID, "Reload"},
    {&AnimParamsNpc::verticalAngleToTargetParamID, "VerticalAngleToTarget"},
    {&AnimParamsNpc::civilianDutyParamID, "CivilianDuty"},
    {&AnimParamsNpc::civilianCombatParamID, "CivilianCombat"},
    {&AnimParamsNpc::waitStartParamID, "WaitStart"},
    {&AnimParamsNpc::waitEndParamID, "WaitEnd"},
    {&AnimParamsNpc::callAlertParamID, "CallAlert"},
    {&AnimParamsNpc::tauntParamID, "Taunt"},
    {&AnimParamsNpc::throwParamID, "Throw"},
};

struct PlayerParam {
  int AnimParamsPlayer::*field;
  const char* name;
  // Null marks a parameter only the player has, as "Fire" does here; the test then skips the
  // comparison between holders.
  int AnimParamsNpc::*shared;  // the same parameter on the non-player characters, if any
};
constexpr PlayerParam kPlayerParams[] = {
    {&AnimParamsPlayer::fireParamID, "Fire", nullptr},
    {&AnimParamsPlayer::reloadParamID, "Reload", &AnimParamsNpc::reloadParamID},
    {&AnimParamsPlayer::agentPoseParamID, "AgentPose", &AnimParamsNpc::agentPoseParamID},
    {&AnimParamsPlayer::shootParamID, "Shoot", &AnimParamsNpc::shootParamID},
    {&AnimParamsPlayer::verticalAngleToTargetParamID, "VerticalAngleToTarget",
     &AnimParamsNpc::verticalAngleToTargetParamID},
};

class AnimParamsTest : public ::testing::Test {
 protected:
  // Members are initialised in order of declaration, so the world has to stay above the objects
  // created in it.
  engine::World world;
  engine::SceneObject& npc = world.CreateObject("Npc");
  const AnimParamsNpc& n = npc.AddComponent<AnimParamsNpc>();
  const AnimParamsPlayer& p = world.CreateObject("Player").AddComponent<AnimParamsPlayer>();
};

TEST_F(AnimParamsTest, EachFieldHoldsTheHashOfItsExactParameterName) {
  std::set<int> npcIds;
  for (const NpcParam& c : kNpcParams) {
    EXPECT_EQ(n.*c.field, engine::AnimatorHash(c.name)) << c.name;
    npcIds.insert(n.*c.field);
  }
  // A set drops duplicates, so two fields with equal values would leave it smaller than the table.
  EXPECT_EQ(npcIds.size(), std::size(kNpcParams)) << "two fields share a hash";
  for (const PlayerParam& c : kPlayerParams) {
    EXPECT_EQ(p.*c.field, engine::AnimatorHash(c.name)) << c.name;
    // The parameters both sets name are one parameter: the same hash on either holder.
    if (c.shared != nullptr) {
      // Follows from the two name checks while both tables spell the name alike; it also catches a
      // row whose `shared` points at the wrong field.
      EXPECT_EQ(p.*c.field, n.*c.shared) << c.name;
    }
  }
}

TEST_F(AnimParamsTest, CopiesKeepTheHashes) {
  // The copy is compared with its source field by field, so hashes lost or left at zero in cloning
  // would show.
  engine::SceneObject& copy = world.Instantiate(npc, nullptr, false);
  const AnimParamsNpc* c = copy.GetComponent<AnimParamsNpc>();
  ASSERT_NE(c, nullptr);
  for (const NpcParam& param : kNpcParams) EXPECT_EQ(c->*param.field, n.*param.field) << param.name;
}

}  // namespace
