// Stage 9, the rail run, as its scene holds it: the scenery streams past the train until the
// pick-up truck is shot to pieces, when its riders are down, the scenery rolls to a stand and the
// wreck burns; loaded behind the start-up scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/flow/cutscene/Scroll.h"
#include "game/world/Bullet.h"
#include "game/world/BulletHitVehicle.h"
#include "game/world/BulletProp.h"
#include "game/world/Npc.h"
#include "game/world/PickUpTruck.h"
#include "game/world/Player.h"
#include "tests/game/flow/FlowWorld.h"

namespace {

class RailRunStageTest : public flowtest::FlowWorld {
 protected:
  void SetUp() override {
    // Entered from the selection, as a player enters it: the stage's flow starts the opening.
    SeedProgress(9, 9);
    Start();
    Tap(6.0);
    Click(9.0, SelectButton("BtnEnter"));
    ASSERT_TRUE(RunUntilScene("Stage9"));
  }
  void RunFor(float seconds) {
    const float end = engine::Time::TimeSinceStartup() + seconds;
    while (engine::Time::TimeSinceStartup() < end) world->Step();
  }
  engine::SceneObject& Object(const char* path) const {
    engine::SceneObject* o = world->Find(path);
    if (o == nullptr) throw std::logic_error(std::string("no ") + path);
    return *o;
  }
  // A rifle bullet of the player's striking the truck's hull.
  void ShootTheHull() {
    engine::SceneObject& bullet = world->CreateObject("Bullet");
    auto prop = std::make_shared<BulletProp>();
    prop->agentType = AgentType::PLAYER;
    prop->weaponType = WeaponType::SNIPER;
    prop->power = 100.0f;
    bullet.AddComponent<Bullet>().bulletProp = prop;
    Object("PickUpTruck/Hull").GetComponent<BulletHitVehicle>()->OnHit(bullet, Object("PickUpTruck/Hull").GetTransform().Position(),
                                                                      engine::Vec3::back);
  }

  engine::LogCapture log;
  static constexpr const char* kStrips[] = {"Near", "Mid", "Far"};
  static constexpr const char* kRiders[] = {"PickUpTruck/Gunman1", "PickUpTruck/Gunman2", "PickUpTruck/Gunman3",
                                            "PickUpTruck/RocketMan", "PickUpTruck/Driver"};
};

TEST_F(RailRunStageTest, TheTruckComesInAfterTheOpeningAndItsEndStopsTheSceneryAndBurns) {
  // Find sees only what is switched on.
  EXPECT_EQ(world->Find("PickUpTruck"), nullptr) << "hidden while the opening shows its double";
  EXPECT_NE(world->Find("CG/RoleTruck"), nullptr);
  // The opening plays for seven seconds and the title; the truck is called once it ends.
  const float start = engine::Time::TimeSinceStartup();
  while (world->Find("PickUpTruck") == nullptr && engine::Time::TimeSinceStartup() < start + 10.0f) world->Step();
  auto* truck = Object("PickUpTruck").GetComponent<PickUpTruck>();
  ASSERT_NE(truck, nullptr) << "called once the opening has ended";
  EXPECT_EQ(world->Find("CG/RoleTruck"), nullptr) << "the double is hidden once the opening ends";

  // The nearer the strip, the faster it streams along x.
  float moved[3];
  for (int i = 0; i < 3; ++i) moved[i] = Object(kStrips[i]).GetTransform().Position().x;
  RunFor(0.1f);
  for (int i = 0; i < 3; ++i) {
    moved[i] = Object(kStrips[i]).GetTransform().Position().x - moved[i];
    if (moved[i] < 0.0f) moved[i] += 1000.0f;  // wrapped
  }
  EXPECT_GT(moved[0], moved[1]);
  EXPECT_GT(moved[1], moved[2]);
  EXPECT_GT(moved[2], 0.0f);

  ShootTheHull();
  EXPECT_EQ(truck->agentState, AgentState::DUTY) << "one hit leaves it half its hit points";
  ShootTheHull();
  EXPECT_EQ(truck->agentState, AgentState::HIT);
  for (const char* rider : kRiders) EXPECT_EQ(Object(rider).GetComponent<Npc>()->agentState, AgentState::HIT) << rider;

  RunFor(6.0f);
  for (const char* strip : kStrips) EXPECT_EQ(Object(strip).GetComponent<Scroll>()->speed, 0.0f) << strip;
  EXPECT_TRUE(Object("PickUpTruck/Fire").ActiveSelf());
  EXPECT_TRUE(Object("PickUpTruck/Smoke").ActiveSelf());
  EXPECT_TRUE(world->FindWithTag("Player")->GetComponent<Player>()->CombatFinished());
  EXPECT_EQ(Errors(log), "");
}

}  // namespace
