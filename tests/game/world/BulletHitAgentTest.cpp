// The character's hit reaction: who is hurt by whom, death or injury by the hit box's tag, ragdolls,
// blood and the AI switched off; and the player's cover.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/RigidBody.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/motion/RagDoll.h"
#include "tests/game/world/HitWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Calls OnHit directly on a character's hit boxes with a made-up bullet, then reads back the agent
// state, animator, ragdoll and spawned effects. The fixture spawns one soldier and steps a single
// frame, so each test starts from a freshly built character. Results are read straight after the
// call, with no frame in between, so the reaction must be complete when OnHit returns; the
// ragdoll's throw alone needs further steps. Two tables drive the same call through parameterised
// fixtures, one with the soldier as victim, one with the player.
class BulletHitAgentTest : public HitWorld {
 protected:
  BulletHitAgentTest() {
    world.SetFrameDelta(1.0f / 60.0f);
    Box("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    npc = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 5.0f), 180.0f);
    world.Step();
  }
  engine::Animator& Anim() const { return *npc->Animator(); }
  // True when both parts run, so a case with `aiOff` false requires the two of them to be still
  // enabled.
  bool AIOn() const { return npc->NavMeshAgent()->Enabled() && npc->BehaviorTreeAgent()->Enabled(); }

  Npc* npc = nullptr;
};

// Rows fill this by position, and neighbouring bools swap without a compile error, so keep the
// field order and the table in step.
struct AgentCase {
  const char* name;
  AgentType shooter;
  const char* tag;
  bool onAir;
  bool alwaysRagDoll;
  // Also decides the impact effect: DUTY to HIT expects one instance, HIT to HIT expects none.
  AgentState before;
  // What follows.
  AgentState after;
  bool dead;
  // Use "" for none, not null: the test builds a std::string from it.
  const char* trigger;  // "Dead", "Injury" or none
  // The animator is expected in the opposite state, since the two would both drive the bones.
  bool ragDoll;
  bool blood;
  bool aiOff;
};

class AgentCaseTest : public BulletHitAgentTest, public ::testing::WithParamInterface<AgentCase> {};

TEST_P(AgentCaseTest, TheHitBoxAndTheShooterDecide) {
  const AgentCase& c = GetParam();
  npc->onAir = c.onAir;
  npc->alwayseRagDollOnHit = c.alwaysRagDoll;
  npc->agentState = c.before;
  BulletHitAgent* box = HitBox(npc->GetSceneObject(), c.tag);
  ASSERT_NE(box, nullptr) << c.tag;
  const Vector3 at = box->GetTransform().Position();
  box->OnHit(FakeBullet(c.shooter, Vector3(0.0f, 0.0f, 1.0f)), at, Vector3(0.0f, 0.0f, -1.0f));

  EXPECT_EQ(npc->agentState, c.after);
  EXPECT_EQ(npc->isDead, c.dead);
  EXPECT_EQ(Anim().GetBool("Dead"), std::string(c.trigger) == "Dead");
  EXPECT_EQ(Anim().GetBool("Injury"), std::string(c.trigger) == "Injury");
  EXPECT_EQ(npc->RagDoll()->Enabled(), c.ragDoll);
  EXPECT_EQ(Anim().Enabled(), !c.ragDoll);
  EXPECT_EQ(CountInstances("BloodFloor"), c.blood ? 1 : 0);
  EXPECT_EQ(!AIOn(), c.aiOff);
  // The impact effect goes on the hit box whenever the character is hurt.
  EXPECT_EQ(CountInstances("HitFXBlood", &box->GetTransform()), c.after == AgentState::HIT && c.before != AgentState::HIT);
}

// The same "Body" tag shows the branch: with `onAir` false the soldier is dead with floor blood,
// with `onAir` true it turns ragdoll with `isDead` still false and no blood.
const AgentCase kAgentCases[] = {
    {"PlayerShotInTheHead", AgentType::PLAYER, "Head", false, false, AgentState::DUTY, AgentState::HIT, true, "Dead", false, true, true},
    {"PlayerShotInTheBody", AgentType::PLAYER, "Body", false, false, AgentState::COMBAT, AgentState::HIT, true, "Dead", false, true, true},
    {"PlayerShotInALimb", AgentType::PLAYER, "Limb", false, false, AgentState::DUTY, AgentState::HIT, false, "Injury", false, true, true},
    {"OnALinkFallsAsARagdoll", AgentType::PLAYER, "Body", true, false, AgentState::DUTY, AgentState::HIT, false, "", true, false, true},
    {"AlwaysRagdollEvenInALimb", AgentType::PLAYER, "Limb", false, true, AgentState::DUTY, AgentState::HIT, false, "", true, false, true},
    {"CharactersDoNotHurtEachOther", AgentType::NPC, "Head", false, false, AgentState::COMBAT, AgentState::COMBAT, false, "", false, false, false},
    {"AlreadyHitIsLeftAlone", AgentType::PLAYER, "Head", false, false, AgentState::HIT, AgentState::HIT, false, "", false, false, false},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(BulletHitAgent, AgentCaseTest, ::testing::ValuesIn(kAgentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With an even draw, 120 hits miss one of six variants about twice in a billion runs. Comparing
// whole sets catches a missing value as well as one out of range.
TEST_F(BulletHitAgentTest, DeathAndInjuryVariantsCoverTheirWholeRanges) {
  // Many hits, each on a character made whole again, show every variant and nothing beyond.
  const std::pair<const char*, std::set<int>> kinds[] = {{"Head", {0, 1, 2, 3, 4, 5}}, {"Limb", {0, 1, 2}}};
  for (const auto& [tag, expected] : kinds) {
    std::set<int> seen;
    BulletHitAgent* box = HitBox(npc->GetSceneObject(), tag);
    for (int i = 0; i < 120; ++i) {
      // A character already in HIT ignores further hits, so without this `RndVal` would keep the
      // first hit's value.
      npc->agentState = AgentState::DUTY;
      box->OnHit(FakeBullet(AgentType::PLAYER), box->GetTransform().Position(), Vector3(0.0f, 0.0f, -1.0f));
      seen.insert(Anim().GetInteger("RndVal"));
    }
    EXPECT_EQ(seen, expected) << tag;
  }
}

TEST_F(BulletHitAgentTest, ARagdollIsThrownAlongTheBullet) {
  npc->alwayseRagDollOnHit = true;
  engine::RigidBody* hips = npc->RagDoll()->GetRagdollBone(engine::HumanBone::HIPS);
  ASSERT_NE(hips, nullptr);
  const Vector3 before = hips->GetTransform().Position();
  BulletHitAgent* box = HitBox(npc->GetSceneObject(), "Body");
  box->OnHit(FakeBullet(AgentType::PLAYER, Vector3(1.0f, 0.0f, 0.0f)), box->GetTransform().Position(),
             Vector3(-1.0f, 0.0f, 0.0f));
  EXPECT_FALSE(hips->IsKinematic());
  // Six frames of 1/60 s make 0.1 s, so passing 0.05 along x needs an average speed above 0.5
  // units per second.
  world.StepFrames(6);
  EXPECT_GT(hips->GetTransform().Position().x - before.x, 0.05f);
}

TEST_F(BulletHitAgentTest, TheImpactEffectIsLiftedOffTheSurfaceAlongTheNormal) {
  BulletHitAgent* box = HitBox(npc->GetSceneObject(), "Body");
  const Vector3 at = box->GetTransform().Position();
  // The normal has length 2 on purpose: the lift must still be one `fxOffset`. With an offset of
  // 0.1 at z = 5 the effect belongs at 4.9, not 4.8.
  box->OnHit(FakeBullet(AgentType::PLAYER), at, Vector3(0.0f, 0.0f, -2.0f));
  ASSERT_EQ(box->GetTransform().ChildCount() > 0, true);
  engine::Transform* effect = nullptr;
  for (int i = 0; i < box->GetTransform().ChildCount(); ++i) {
    engine::Transform* c = box->GetTransform().GetChild(i);
    if (c->GetSceneObject().Name() == "HitFXBlood(Clone)") effect = c;
  }
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(effect->Position().z, at.z - box->fxOffset, 1e-4f);
  EXPECT_NEAR(engine::Distance(effect->Forward(), Vector3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-4f);
}

struct PlayerCase {
  const char* name;
  AgentState before;
  AgentState after;
};

class PlayerCaseTest : public BulletHitAgentTest, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(PlayerCaseTest, OnlySittingInCoverProtectsThePlayer) {
  Marksman& player = MakeMarksman(Vector3(0.0f, 1.5f, -5.0f));
  BulletHitAgent& box = player.GetSceneObject().AddComponent<BulletHitAgent>();
  // The hit box reaches its agent through `rootObj`, so a box added by hand needs it set before
  // the hit.
  box.rootObj = &player.GetSceneObject();
  player.agentState = GetParam().before;
  box.OnHit(FakeBullet(AgentType::NPC, Vector3(0.0f, 0.0f, -1.0f)), Vector3(0.0f, 1.5f, -4.7f), Vector3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(player.agentState, GetParam().after);
  EXPECT_EQ(CountInstances("BloodFloor"), 0);
}

// DODGE and DODGING differ: a player still on the way into cover is hit like one on duty.
const PlayerCase kPlayerCases[] = {
    {"OnDuty", AgentState::DUTY, AgentState::HIT},
    {"InCover", AgentState::DODGE, AgentState::DODGE},
    {"MovingIntoCover", AgentState::DODGING, AgentState::HIT},
};

INSTANTIATE_TEST_SUITE_P(BulletHitAgent, PlayerCaseTest, ::testing::ValuesIn(kPlayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletHitAgentTest, WithoutAnAgentOnTheRootNothingHappens) {
  BulletHitAgent& box = Box("Crate", Vector3(3.0f, 0.5f, 0.0f), Vector3(1.0f)).AddComponent<BulletHitAgent>();
  box.rootObj = &box.GetSceneObject();
  // Drops whatever the setup logged, so the count below covers OnHit alone.
  log.Clear();
  box.OnHit(FakeBullet(AgentType::PLAYER), Vector3(3.0f, 0.5f, -0.5f), Vector3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(log.Entries().size(), 0u);
  EXPECT_EQ(box.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace worldtest
