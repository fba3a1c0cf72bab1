// The hit reactions of particular characters and of vehicles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "framework/motion/RagDoll.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/BulletHitCharacters.h"
#include "game/world/BulletHitVehicle.h"
#include "game/world/Vehicle.h"
#include "tests/game/world/HitWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

class BulletHitCharactersTest : public HitWorld {
 protected:
  BulletHitCharactersTest() {
    world.SetFrameDelta(1.0f / 60.0f);
    npc = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 5.0f), 180.0f);
  }
  // Replaces the hit box's reaction with a T naming the same root.
  template <class T>
  T& Swap(const char* tag) {
    BulletHitAgent* old = HitBox(npc->GetSceneObject(), tag);
    engine::SceneObject& box = old->GetSceneObject();
    world.DestroyImmediate(*old);
    T& r = box.AddComponent<T>();
    r.rootObj = &npc->GetSceneObject();
    return r;
  }
  void Hit(BulletHit& reaction, AgentType shooter = AgentType::PLAYER, float power = 0.0f) {
    const Vector3 at = reaction.GetTransform().Position();
    reaction.OnHit(FakeBullet(shooter, engine::Vec3::forward, power), at, Vector3(0.0f, 0.0f, -1.0f));
  }
  engine::SceneObject& Hidden(const char* name) {
    engine::SceneObject& o = world.CreateObject(name);
    o.SetActive(false);
    return o;
  }

  Npc* npc = nullptr;
};

TEST_F(BulletHitCharactersTest, ASimpleCharacterIsOnlyMarkedHit) {
  BulletHitAgentSimple& r = Swap<BulletHitAgentSimple>("Head");
  world.Step();
  log.Clear();
  Hit(r);
  EXPECT_EQ(npc->agentState, AgentState::HIT);
  EXPECT_FALSE(npc->isDead);
  EXPECT_EQ(CountInstances("BloodFloor"), 0);
  EXPECT_EQ(CountInstances("HitFXBlood", &r.GetTransform()), 0);
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(BulletHitCharactersTest, TheHelicopterPilotBleedsAndFallsOnce) {
  auto& r = Swap<BulletHitBossHelicopterDriver>("Body");
  engine::SceneObject& blood = Hidden("PilotBlood");
  r._blood = &blood;
  world.Step();
  Hit(r);
  EXPECT_EQ(npc->agentState, AgentState::HIT);
  EXPECT_TRUE(blood.ActiveSelf());
  EXPECT_TRUE(npc->RagDoll()->Enabled());
  // A second hit finds him HIT: nothing shown again.
  blood.SetActive(false);
  Hit(r);
  EXPECT_FALSE(blood.ActiveSelf());
}

TEST_F(BulletHitCharactersTest, TheHostageVillainIsHurtOnlyOnceReleased) {
  auto& r = Swap<BulletHitHostageVillain>("Head");
  engine::SceneObject& wallBlood = Hidden("WallBlood");
  r._wallBlood = &wallBlood;
  world.Step();
  Hit(r);
  EXPECT_EQ(npc->agentState, AgentState::DUTY);
  EXPECT_FALSE(wallBlood.ActiveSelf());
  npc->agentState = AgentState::CRASH;
  Hit(r);
  EXPECT_EQ(npc->agentState, AgentState::HIT);
  EXPECT_TRUE(npc->isDead);
  EXPECT_TRUE(wallBlood.ActiveSelf());
}

TEST_F(BulletHitCharactersTest, JackLeavesBloodOnHisCar) {
  auto& r = Swap<BulletHitJack>("Limb");
  engine::SceneObject& carBlood = Hidden("CarBlood");
  r._carBlood = &carBlood;
  world.Step();
  Hit(r);
  EXPECT_EQ(npc->agentState, AgentState::HIT);
  EXPECT_FALSE(npc->isDead);
  EXPECT_TRUE(carBlood.ActiveSelf());
}

// ---- Vehicles ----------------------------------------------------------------------------------

class VehicleHitTest : public BulletHitCharactersTest {
 protected:
  VehicleHitTest() {
    engine::SceneObject& ui = world.CreateObjectAsleep("UI", nullptr);
    ui.AddComponent<engine::AudioSource>();
    auto& canvas = ui.AddComponent<engine::ui::Canvas>();
    ui.AddComponent<UIFacadeComponent>()._canvas = &canvas;
    world.Awaken(ui);

    engine::SceneObject& truck = world.CreateObject("Truck");
    vehicle = &truck.AddComponent<Vehicle>();
    engine::SceneObject& hull = Box("Hull", Vector3(5.0f, 1.0f, 5.0f), Vector3(2.0f));
    reaction = &hull.AddComponent<BulletHitVehicle>();
    reaction->rootObj = &truck;
    passenger = &MakeMarksman(Vector3(5.0f, 2.0f, 5.0f));
    reaction->_riders = {npc, passenger};
    world.Step();
    UIFacadeComponent::Instance()->MessageSent.AddListener([this](const Daruvex::Message::Message& msg) {
      if (msg.msgID == static_cast<int>(UIMessageType::UPDATE_CRAFT_HP)) {
        sent.push_back(static_cast<const MsgUpdateCraftHP&>(msg).hp);
      }
    });
  }
  Vehicle* vehicle = nullptr;
  BulletHitVehicle* reaction = nullptr;
  Agent* passenger = nullptr;
  std::vector<float> sent;
};

TEST_F(VehicleHitTest, EachBulletTakesItsPowerUntilTheVehicleAndItsRidersAreHit) {
  const float expected[] = {0.7f, 0.4f, 0.1f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(vehicle->agentState, AgentState::HIT) << "before hit " << i + 1;
    Hit(*reaction, AgentType::PLAYER, 30.0f);
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(i + 1));
    EXPECT_NEAR(sent.back(), expected[i], 1e-5f) << "hit " << i + 1;
  }
  EXPECT_EQ(vehicle->agentState, AgentState::HIT);
  EXPECT_EQ(vehicle->hp, 0.0f);
  EXPECT_EQ(npc->agentState, AgentState::HIT);
  EXPECT_EQ(passenger->agentState, AgentState::HIT);
  // A wreck takes no more hits and tells the bar nothing.
  Hit(*reaction, AgentType::PLAYER, 30.0f);
  EXPECT_EQ(sent.size(), 4u);
  EXPECT_EQ(CountInstances("HitFXDust", &reaction->GetTransform()), 0);
}

TEST_F(VehicleHitTest, AVehicleWithoutHitPointsToLoseReportsNothingLeft) {
  vehicle->maxHP = 0.0f;
  Hit(*reaction, AgentType::PLAYER, 30.0f);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], 0.0f);
}

TEST_F(VehicleHitTest, AnObjectThatIsNoVehicleIsLeftAlone) {
  reaction->rootObj = &npc->GetSceneObject();
  Hit(*reaction, AgentType::PLAYER, 30.0f);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(npc->agentState, AgentState::DUTY);
}

}  // namespace
}  // namespace worldtest
