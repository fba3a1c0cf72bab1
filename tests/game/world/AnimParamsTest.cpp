#include <gtest/gtest.h>

#include <set>

#include "engine/animation/AnimatorHash.h"
#include "engine/core/World.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/AnimParamsPlayer.h"

namespace {

TEST(AnimParamsTest, HoldersHashTheirNamesWhenCreatedAndCopiesKeepThem) {
  engine::World world;
  engine::SceneObject& npc = world.CreateObject("Npc");
  const AnimParamsNpc& p = npc.AddComponent<AnimParamsNpc>();
  const int ids[] = {p.agentStateParamID, p.movingParamID, p.shootParamID, p.agentPoseParamID, p.coverStatusParamID,
                     p.rndValParamID, p.injuryParamID, p.deadParamID, p.ladderUpStartParamID, p.ladderUpEndParamID,
                     p.ladderDownStartParamID, p.ladderDownEndParamID, p.jumpStartParamID, p.jumpEndParamID,
                     p.fallParamID, p.landParamID, p.releaseParamID, p.frozenParamID, p.dodgeParamID,
                     p.reloadParamID, p.verticalAngleToTargetParamID, p.civilianDutyParamID,
                     p.civilianCombatParamID, p.waitStartParamID, p.waitEndParamID, p.callAlertParamID,
                     p.tauntParamID, p.throwParamID};
  // A field hashed from a mistyped or repeated name shows up as a collision here.
  EXPECT_EQ(std::set<int>(std::begin(ids), std::end(ids)).size(), std::size(ids));
  EXPECT_EQ(p.civilianCombatParamID, engine::AnimatorHash("CivilianCombat"));
  EXPECT_EQ(p.throwParamID, engine::AnimatorHash("Throw"));

  engine::SceneObject& player = world.CreateObject("Player");
  const AnimParamsPlayer& q = player.AddComponent<AnimParamsPlayer>();
  EXPECT_EQ(q.fireParamID, engine::AnimatorHash("Fire"));
  EXPECT_EQ(q.verticalAngleToTargetParamID, engine::AnimatorHash("VerticalAngleToTarget"));

  engine::SceneObject& copy = world.Instantiate(npc, nullptr, false);
  ASSERT_NE(copy.GetComponent<AnimParamsNpc>(), nullptr);
  EXPECT_EQ(copy.GetComponent<AnimParamsNpc>()->deadParamID, engine::AnimatorHash("Dead"));
}

}  // namespace
