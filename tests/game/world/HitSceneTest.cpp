// A headless stage corner: the player shoots three riflemen standing before a wall, one in the head,
// one in the body and one in the leg, and then keeps firing at the wall. The first two die and the
// third is injured, each with blood at the hit and a pool beneath; the wall shows dust; however long
// the firing lasts, the impact effects stay within their bound.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "tests/game/world/HitWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

class HitSceneTest : public HitWorld {
 protected:
  HitSceneTest() {
    world.SetFrameDelta(1.0f / 60.0f);
    Box("Ground", Vector3(0.0f, -0.5f, 15.0f), Vector3(30.0f, 1.0f, 40.0f));
    // Whatever a bullet can strike carries a hit reaction.
    Box("Wall", Vector3(0.0f, 3.0f, 26.0f), Vector3(30.0f, 6.0f, 0.5f)).AddComponent<BulletHit>().stationaryObject = true;
    for (int i = 0; i < 3; ++i) {
      riflemen[static_cast<std::size_t>(i)] = &SpawnAs<Npc>("Soldier", Vector3(-3.0f + 3.0f * i, 0.0f, 20.0f), 180.0f);
    }
    player = &MakeMarksman(Vector3(0.0f, 1.6f, 0.0f));
    world.Step();
  }
  // One player's shot at a point, flown out.
  void ShootAt(const Vector3& target) {
    const Vector3 from = player->GetTransform().Position();
    player->CreateBullet(true, false, false, from, target - from);
    for (int i = 0; i < 120 && !bullets->FlyingBullets().empty(); ++i) world.Step();
  }
  // The middle of the character's first hit box tagged so.
  static Vector3 Aim(const Npc& npc, const char* tag) {
    const BulletHitAgent* box = HitBox(npc.GetSceneObject(), tag);
    return box->GetComponent<engine::Collider>()->WorldBounds().center;
  }

  std::array<Npc*, 3> riflemen{};
  Marksman* player = nullptr;
};

TEST_F(HitSceneTest, HeadAndBodyShotsKillALegShotInjuresWithBloodAndDust) {
  const std::array<const char*, 3> tags = {"Head", "Body", "Limb"};
  for (std::size_t i = 0; i < 3; ++i) ShootAt(Aim(*riflemen[i], tags[i]));

  for (std::size_t i = 0; i < 3; ++i) {
    const Npc& n = *riflemen[i];
    SCOPED_TRACE(tags[i]);
    EXPECT_EQ(n.agentState, AgentState::HIT);
    EXPECT_EQ(n.isDead, i < 2);
    EXPECT_FALSE(n.BehaviorTreeAgent()->Enabled());
    // The blood at the hit rides on the hit box that was struck.
    EXPECT_EQ(CountInstances("HitFXBlood", &HitBox(n.GetSceneObject(), tags[i])->GetTransform()), 1);
  }
  // A pool of blood on the floor under each.
  EXPECT_EQ(CountInstances("BloodFloor"), 3);
  EXPECT_EQ(fx->LiveBloodDecalCount(), 3);

  // The animators play death and injury.
  world.StepFrames(10);
  for (std::size_t i = 0; i < 3; ++i) {
    const engine::Animator* a = riflemen[i]->Animator();
    const char* expected = i < 2 ? "Dead" : "Injury";
    EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName(expected) || a->GetNextStateInfo(0).IsName(expected)) << tags[i];
  }

  // Firing on at the wall: dust, never more impact effects than the bound.
  ShootAt(Vector3(0.0f, 4.5f, 26.0f));
  EXPECT_EQ(CountInstances("HitFXDust"), 1);
  for (int shot = 0; shot < fx->maxHitFX + 20; ++shot) {
    ShootAt(Vector3(-10.0f + 0.2f * static_cast<float>(shot), 4.5f, 26.0f));
  }
  EXPECT_EQ(fx->LiveHitFXCount(), fx->maxHitFX);
  world.Step();
  // The oldest went to make room, the bloods on the riflemen first; the pools, bounded apart, stay.
  EXPECT_EQ(CountInstances("HitFXDust"), fx->maxHitFX);
  EXPECT_EQ(CountInstances("HitFXBlood", &HitBox(riflemen[0]->GetSceneObject(), "Head")->GetTransform()), 0);
  EXPECT_EQ(CountInstances("BloodFloor"), 3);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace worldtest
