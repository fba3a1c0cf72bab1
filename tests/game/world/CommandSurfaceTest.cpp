// The command surface as behaviour-tree tasks and cutscenes use it, on a real navigation mesh: a
// rifleman walks to a point on duty, runs in combat up a ladder onto a platform, turns to his target,
// fires, crouches behind cover and fires from it, and lies down; the animator follows each command;
// on the ladder and in a jump his states align him with the link.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/world/Cover.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

class CommandSurfaceTest : public CombatWorld {
 protected:
  CommandSurfaceTest() {
    engine::SceneObject& stage = world.CreateObject("Stage");
    stage.AddComponent<engine::NavigationSurface>();
    // Floor (z -12..0), and beyond a gap a platform 3 high (z 4..12) reached by a ladder.
    Floor(stage, Vector3(0.0f, -0.1f, -6.0f), Vector3(20.0f, 0.2f, 12.0f));
    Floor(stage, Vector3(0.0f, 1.5f, 8.0f), Vector3(20.0f, 3.0f, 8.0f));
    engine::SceneObject& ladder = world.CreateObject("Ladder", stage.GetTransform());
    engine::SceneObject& bottom = world.CreateObject("Bottom", ladder.GetTransform());
    engine::SceneObject& top = world.CreateObject("Top", ladder.GetTransform());
    bottom.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -0.5f));
    top.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 4.5f));
    auto& link = ladder.AddComponent<engine::NavigationLink>();
    link.startTransform = bottom.GetTransform();
    link.endTransform = top.GetTransform();
    link.area = engine::NavigationSystem::Of(world).Areas().AreaFromName("Ladder");

    npc = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, -10.0f));
    world.Step();
  }

  void Floor(engine::SceneObject& stage, const Vector3& center, const Vector3& size) {
    engine::SceneObject& o = world.CreateObject("Floor", stage.GetTransform());
    o.GetTransform().SetPosition(center);
    o.AddComponent<engine::BoxCollider>().SetSize(size);
  }

  engine::Animator& Anim() const { return *npc->Animator(); }
  engine::NavigationAgent& Agent() const { return *npc->NavMeshAgent(); }
  std::string BaseState() const {
    const engine::StateInfo s = Anim().GetCurrentStateInfo(0);
    for (const char* name : {"Idle", "Walk", "Run", "Crouch", "CrouchWalk", "Prone", "LadderUp", "LadderUpEnd"}) {
      if (s.IsName(name)) return name;
    }
    return "?";
  }
  bool ShootLayerIn(const char* state) const {
    return Anim().GetCurrentStateInfo(Anim().GetLayerIndex("Shoot")).IsName(state);
  }

  // Goes to `to` as a locomotion task does: the speed from the character's state, the walk or run
  // animation while on the way. Returns the base-layer states seen on the way.
  std::set<std::string> GoTo(const Vector3& to) {
    std::set<std::string> seen;
    Agent().speed = npc->Speed();
    EXPECT_TRUE(Agent().SetDestination(to));
    npc->Move();
    for (int i = 0; i < 60 * 40; ++i) {
      world.Step();
      seen.insert(BaseState());
      if (npc->onAir) seen.insert("onAir");
      const Vector3 at = npc->GetTransform().Position();
      if (!Agent().IsOnOffMeshLink() && glm::distance(at, to) < 0.1f) break;
    }
    npc->Stop();
    return seen;
  }

  Npc* npc = nullptr;
};

TEST_F(CommandSurfaceTest, CommandsMoveTheCharacterAndTheAnimatorFollows) {
  // On duty it walks.
  npc->DoDuty();
  const Vector3 post(4.0f, 0.0f, -6.0f);
  std::set<std::string> seen = GoTo(post);
  EXPECT_LT(glm::distance(npc->GetTransform().Position(), post), 0.1f);
  EXPECT_TRUE(seen.count("Walk"));
  EXPECT_FALSE(seen.count("Run"));
  EXPECT_FLOAT_EQ(Anim().GetFloat("Moving"), 0.0f);
  world.StepFrames(20);
  EXPECT_EQ(BaseState(), "Idle");

  // In combat it runs, three times as fast, and climbs the ladder on the way.
  npc->DoCombat();
  npc->Stand();
  EXPECT_FLOAT_EQ(npc->Speed(), 3.0f);
  const Vector3 roof(2.0f, 3.0f, 9.0f);
  seen = GoTo(roof);
  EXPECT_LT(glm::distance(npc->GetTransform().Position(), roof), 0.1f);
  EXPECT_TRUE(seen.count("Run"));
  EXPECT_TRUE(seen.count("LadderUp"));
  EXPECT_TRUE(seen.count("LadderUpEnd"));
  EXPECT_TRUE(seen.count("onAir"));
  EXPECT_FALSE(npc->onAir);
  EXPECT_EQ(Anim().GetInteger("AgentState"), static_cast<int>(AgentState::COMBAT));
  world.StepFrames(30);
  EXPECT_EQ(BaseState(), "Idle");

  // It turns to its target and fires standing.
  Marksman& player = MakeMarksman(Vector3(-8.0f, 1.7f, -10.0f));
  npc->target = &player;
  Vector3 toTarget = player.GetTransform().Position() - npc->GetTransform().Position();
  toTarget.y = 0.0f;
  npc->GetTransform().SetForward(toTarget);
  EXPECT_GT(glm::dot(npc->GetTransform().Forward(), glm::normalize(toTarget)), 0.999f);
  npc->Shoot();
  world.StepFrames(5);  // past the short blend into it
  EXPECT_TRUE(ShootLayerIn("StandShoot"));
  world.StepFrames(40);
  EXPECT_TRUE(ShootLayerIn("Aim"));

  // Behind a crouching cover it crouches and fires from there.
  engine::SceneObject& point = world.CreateObject("CoverPoint");
  point.GetTransform().SetPosition(npc->GetTransform().Position());
  point.AddComponent<Cover>().coverStatus = CoverStatus::CROUCH;
  npc->cover = &point;
  npc->Crouch();
  EXPECT_FLOAT_EQ(npc->Speed(), 2.0f);
  world.StepFrames(30);
  EXPECT_EQ(BaseState(), "Crouch");
  npc->Shoot();
  EXPECT_EQ(Anim().GetInteger("CoverStatus"), static_cast<int>(CoverStatus::CROUCH));
  world.StepFrames(5);
  EXPECT_TRUE(ShootLayerIn("CrouchShoot"));

  // Lying down it stays where it is; standing up again it stands.
  npc->Prone();
  EXPECT_FLOAT_EQ(npc->Speed(), 0.0f);
  world.StepFrames(40);
  EXPECT_EQ(BaseState(), "Prone");
  npc->Stand();
  world.StepFrames(40);
  EXPECT_EQ(BaseState(), "Idle");
  // Back on duty, the shooting layer rests.
  npc->DoDuty();
  world.StepFrames(40);
  EXPECT_TRUE(ShootLayerIn("Null"));
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
}

// On the ladder the climbing state turns him to the ladder's foot; jumping, he faces along the link.
TEST_F(CommandSurfaceTest, OnALinkTheClimbAndTheJumpAlignTheCharacter) {
  engine::Transform& foot = world.Find("Stage/Ladder/Bottom")->GetTransform();
  foot.SetRotation(engine::Euler(0.0f, 20.0f, 0.0f));
  npc->DoCombat();
  Agent().speed = npc->Speed();
  ASSERT_TRUE(Agent().SetDestination(Vector3(2.0f, 3.0f, 9.0f)));
  npc->Move();
  bool climbed = false;
  for (int i = 0; i < 60 * 20 && !climbed; ++i) {
    world.Step();
    climbed = Agent().IsOnOffMeshLink() && BaseState() == "LadderUp" && !Anim().IsInTransition(0);
  }
  ASSERT_TRUE(climbed);
  world.Step();
  ASSERT_TRUE(Agent().IsOnOffMeshLink());
  EXPECT_GT(std::fabs(engine::Dot(npc->GetTransform().Rotation(), foot.Rotation())), 1.0f - 1e-5f);

  Anim().Play("Jump", 0);
  world.StepFrames(2);
  ASSERT_TRUE(Agent().IsOnOffMeshLink());
  EXPECT_LT(glm::distance(npc->GetTransform().Forward(), Vector3(0.0f, 0.0f, 1.0f)), 1e-3f);
}

}  // namespace
}  // namespace worldtest
