// The hit reactions tied to the stage roles: the bombers' timer, the hostage and her villain, the
// bus, and the villain's anger zone.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/BadGuy.h"
#include "game/world/BulletHitRoles.h"
#include "game/world/Villain.h"
#include "tests/game/world/HitWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

class BulletHitRolesTest : public HitWorld {
 protected:
  BulletHitRolesTest() { world.SetFrameDelta(0.1f); }
  // A character of type T on a box of its own, its reaction R on the same object.
  template <class T, class R>
  std::pair<T*, R*> Role(const char* name, const Vector3& at) {
    engine::SceneObject& o = Box(name, at, Vector3(1.0f, 2.0f, 1.0f));
    o.SetTag("Body");
    T& role = o.AddComponent<T>();
    R& reaction = o.AddComponent<R>();
    reaction.rootObj = &o;
    return {&role, &reaction};
  }
  void Hit(BulletHit& r, AgentType shooter = AgentType::PLAYER, const Vector3& at = Vector3(0.0f)) {
    r.OnHit(FakeBullet(shooter), at, engine::Vec3::back);
  }
};

TEST_F(BulletHitRolesTest, OnlyTheShotThatFellsABomberStartsTheBombTimer) {
  auto [bomber, reaction] = Role<BadGuy, BulletHitBadGuy>("Bomber", Vector3(0.0f, 1.0f, 10.0f));
  world.StepFrames(3);
  Hit(*reaction, AgentType::NPC);  // a character's stray bullet does not fell him
  EXPECT_EQ(bomber->agentState, AgentState::DUTY);
  EXPECT_EQ(bomber->deadTimer, 0.0f);
  Hit(*reaction);
  EXPECT_EQ(bomber->agentState, AgentState::HIT);
  const float felled = world.GetClock().TimeSinceSceneLoad();
  EXPECT_EQ(bomber->deadTimer, felled);
  world.StepFrames(2);
  Hit(*reaction);  // shooting the fallen bomber again does not put the bomb off
  EXPECT_EQ(bomber->deadTimer, felled);
}

TEST_F(BulletHitRolesTest, AShotAtTheHostageFreezesHerVillainAndOpensHisBody) {
  auto [hostage, reaction] = Role<Npc, BulletHitHostage>("Hostage", Vector3(0.0f, 1.0f, 10.0f));
  auto [villain, zone] = Role<Villain, BulletHitHostageVillainRange>("Villain", Vector3(1.0f, 1.0f, 10.0f));
  auto* body = villain->GetComponent<engine::BoxCollider>();
  body->SetIsTrigger(true);
  villain->colliders = {body};
  reaction->_villain = villain;
  world.Step();
  Hit(*reaction);
  EXPECT_EQ(hostage->agentState, AgentState::HIT);
  EXPECT_FALSE(body->IsTrigger());
}

TEST_F(BulletHitRolesTest, BulletsNearTheVillainAngerHim) {
  auto [villain, zone] = Role<Villain, BulletHitHostageVillainRange>("Villain", Vector3(0.0f, 1.0f, 10.0f));
  zone->_villain = villain;
  world.Step();
  villain->_angerCountToKill = 100;
  Hit(*zone, AgentType::PLAYER, Vector3(0.0f, 1.0f, 12.0f));
  Hit(*zone, AgentType::PLAYER, Vector3(0.0f, 1.0f, 30.0f));  // beyond his range
  EXPECT_EQ(villain->_angerCount, 1);
}

struct BusCase {
  const char* name;
  bool explosion;
  AgentState before;  // the bus's state at the hit
  AgentState after;   // the bus after the delay
  bool dodge;         // the second bomber ducks
};

class BusCaseTest : public BulletHitRolesTest, public ::testing::WithParamInterface<BusCase> {};

TEST_P(BusCaseTest, TheBusBlowsUpOrTheSecondBomberDucks) {
  const BusCase& c = GetParam();
  auto [bus, reaction] = Role<Npc, BulletHitBus>("Bus", Vector3(0.0f, 1.0f, 10.0f));
  // The second bomber with the characters' animator, kept still so that its trigger stays readable.
  engine::SceneObject& o = world.CreateObjectAsleep("Bomber2", nullptr);
  auto& animator = o.AddComponent<engine::Animator>();
  animator.controllerPath = "Animators/Npc";
  o.AddComponent<AnimParamsNpc>();
  BadGuy& second = o.AddComponent<BadGuy>();
  world.Awaken(o);
  reaction->_badGuy2 = &second;
  reaction->_explosion = c.explosion;
  reaction->_explosionDelay = 0.5f;
  world.Step();
  animator.SetEnabled(false);
  bus->agentState = c.before;
  Hit(*reaction);
  world.StepFrames(4);
  EXPECT_EQ(bus->agentState, c.before);  // 0.4 s: not yet
  world.StepFrames(2);
  EXPECT_EQ(bus->agentState, c.after);
  EXPECT_EQ(animator.GetBool("Dodge"), c.dodge);
}

const BusCase kBusCases[] = {
    {"BlowsUpAfterTheDelay", true, AgentState::DUTY, AgentState::HIT, false},
    {"TheSecondBomberDucks", false, AgentState::DUTY, AgentState::DUTY, true},
    {"AWreckIsLeftAlone", false, AgentState::HIT, AgentState::HIT, false},
};

INSTANTIATE_TEST_SUITE_P(BulletHitRoles, BusCaseTest, ::testing::ValuesIn(kBusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace worldtest
