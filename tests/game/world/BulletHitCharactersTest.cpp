// The hit reactions of particular characters and of vehicles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "framework/ai/BehaviorTreeAgent.h"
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

// A HitWorld with one Npc standing on duty. The tests put the reaction under test on one of the
// Npc's hit boxes with Swap, then call Hit, which invokes OnHit directly. No bullet has to fly, so
// the outcome can be read in the same frame.
class BulletHitCharactersTest : public HitWorld {
 protected:
  BulletHitCharactersTest() {
    world.SetFrameDelta(1.0f / 60.0f);
    npc = &SpawnAs<Npc>("Soldier", Vector3(0.0f, 0.0f, 5.0f), 180.0f);
  }

 public:
  // Replaces the hit box's reaction with a T naming the same root.
  template <class T>
  T& Swap(const char* tag) {
    BulletHitAgent* old = HitBox(npc->GetSceneObject(), tag);
    // The box is fetched before the old reaction is destroyed, because it can be reached only
    // through that component. Destroying at once rather than at the end of the frame keeps the box
    // from carrying two reactions when T is added.
    engine::SceneObject& box = old->GetSceneObject();
    world.DestroyImmediate(*old);
    T& r = box.AddComponent<T>();
    // The new component knows nothing of the character it belongs to until its root is set here.
    r.rootObj = &npc->GetSceneObject();
    return r;
  }
  void Hit(BulletHit& reaction, AgentType shooter = AgentType::PLAYER, float power = 0.0f) {
    // The impact lies at the box's own position. The bullet travels along +z and the normal points
    // back along -z, towards the shooter.
    const Vector3 at = reaction.GetTransform().Position();
    reaction.OnHit(FakeBullet(shooter, engine::Vec3::forward, power), at, Vector3(0.0f, 0.0f, -1.0f));
  }
  Npc* npc = nullptr;
};

TEST_F(BulletHitCharactersTest, ASimpleCharacterIsOnlyMarkedHit) {
  BulletHitAgentSimple& r = Swap<BulletHitAgentSimple>("Head");
  world.Step();
  // Clearing after the frame leaves only what the hit itself logs to be counted below.
  log.Clear();
  Hit(r);
  EXPECT_EQ(npc->agentState, AgentState::HIT);
  EXPECT_FALSE(npc->isDead);
  EXPECT_EQ(CountInstances("BloodFloor"), 0);
  EXPECT_EQ(CountInstances("HitFXBlood", &r.GetTransform()), 0);
  EXPECT_EQ(log.Entries().size(), 0u);
}

// Reactions that show an object of the scene (blood on a wall, a car, the pilot's seat).
struct ShownCase {
  const char* name;
  // A plain function pointer, so that one table can hold reactions of different types.
  BulletHit& (*make)(BulletHitCharactersTest& test, engine::SceneObject& shown);
  AgentState before;
  AgentState after;
  bool dead;
  bool shown;
  bool ragDoll;
};

// The field to fill is a template argument, since each reaction names its shown object differently
// (_blood, _wallBlood, _carBlood).
template <class T, engine::Ref<engine::SceneObject> T::*kShown>
BulletHit& Showing(BulletHitCharactersTest& test, engine::SceneObject& shown, const char* tag) {
  T& r = test.Swap<T>(tag);
  r.*kShown = &shown;
  return r;
}

class ShownCaseTest : public BulletHitCharactersTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownCaseTest, TheCharacterAndWhatItShows) {
  const ShownCase& c = GetParam();
  engine::SceneObject& shown = world.CreateObject("Shown");
  // The object starts hidden, so finding it active after the hit proves that the reaction showed
  // it.
  shown.SetActive(false);
  BulletHit& r = c.make(*this, shown);
  world.Step();
  // The state is set after the frame and right before the hit, so the character's own update
  // cannot change it in between.
  npc->agentState = c.before;
  Hit(r);
  EXPECT_EQ(npc->agentState, c.after);
  EXPECT_EQ(npc->isDead, c.dead);
  EXPECT_EQ(shown.ActiveSelf(), c.shown);
  EXPECT_EQ(npc->RagDoll()->Enabled(), c.ragDoll);
}

BulletHit& Pilot(BulletHitCharactersTest& t, engine::SceneObject& s) {
  return Showing<BulletHitBossHelicopterDriver, &BulletHitBossHelicopterDriver::_blood>(t, s, "Body");
}
BulletHit& Villain(BulletHitCharactersTest& t, engine::SceneObject& s) {
  return Showing<BulletHitHostageVillain, &BulletHitHostageVillain::_wallBlood>(t, s, "Head");
}
BulletHit& Jack(BulletHitCharactersTest& t, engine::SceneObject& s) {
  return Showing<BulletHitJack, &BulletHitJack::_carBlood>(t, s, "Limb");
}

// Rows for the same reaction differ in the state before the hit. The pilot on DUTY goes to HIT
// with blood and rag doll but isDead stays false, while one already HIT gets neither. The villain
// is untouched on DUTY and dies from CRASH, without a rag doll.
const ShownCase kShownCases[] = {
    {"ThePilotBleedsAndFalls", &Pilot, AgentState::DUTY, AgentState::HIT, false, true, true},
    {"AShotPilotIsLeftAlone", &Pilot, AgentState::HIT, AgentState::HIT, false, false, false},
    {"TheVillainHoldingHisHostageIsOutOfReach", &Villain, AgentState::DUTY, AgentState::DUTY, false, false, false},
    {"TheReleasedVillainDiesWithBloodOnTheWall", &Villain, AgentState::CRASH, AgentState::HIT, true, true, false},
    {"JackIsInjuredWithBloodOnHisCar", &Jack, AgentState::DUTY, AgentState::HIT, false, true, false},
};

// The row names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BulletHitCharacters, ShownCaseTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Vehicles ----------------------------------------------------------------------------------

class VehicleHitTest : public BulletHitCharactersTest {
 protected:
  VehicleHitTest() {
    // The UI is created asleep so that its canvas is assigned before the components wake. The
    // listener below needs the facade's Instance to exist, so this comes first.
    engine::SceneObject& ui = world.CreateObjectAsleep("UI", nullptr);
    ui.AddComponent<engine::AudioSource>();
    auto& canvas = ui.AddComponent<engine::ui::Canvas>();
    ui.AddComponent<UIFacadeComponent>()._canvas = &canvas;
    world.Awaken(ui);

    engine::SceneObject& truck = world.CreateObject("Truck");
    vehicle = &truck.AddComponent<Vehicle>();
    engine::SceneObject& hull = Box("Hull", Vector3(5.0f, 1.0f, 5.0f), Vector3(2.0f));
    reaction = &hull.AddComponent<BulletHitVehicle>();
    // The hull takes the bullets but the Vehicle sits on the truck. The reaction finds it through
    // rootObj.
    reaction->rootObj = &truck;
    passenger = &MakeMarksman(Vector3(5.0f, 2.0f, 5.0f));
    reaction->_riders = {npc, passenger};
    world.Step();
    UIFacadeComponent::Instance()->MessageSent.AddListener([this](const Daruvex::Message::Message& msg) {
      // The id is compared before the cast, because static_cast does not check what kind of
      // message arrived.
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
  // Each hit of power 30 takes 0.3 off the reported share: 1 - 0.3 = 0.7, then 0.4, then 0.1. The
  // fourth would give -0.2 and is held at 0.
  const float expected[] = {0.7f, 0.4f, 0.1f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(vehicle->agentState, AgentState::HIT) << "before hit " << i + 1;
    Hit(*reaction, AgentType::PLAYER, 30.0f);
    // One message per hit is required, and the assertion also stops the test before back() could
    // read an empty vector.
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(i + 1));
    EXPECT_NEAR(sent.back(), expected[i], 1e-5f) << "hit " << i + 1;
  }
  EXPECT_EQ(vehicle->agentState, AgentState::HIT);
  // An exact comparison: the last hit takes more than is left, and the remainder must not go below
  // zero.
  EXPECT_EQ(vehicle->hp, 0.0f);
  EXPECT_EQ(npc->agentState, AgentState::HIT);
  EXPECT_EQ(passenger->agentState, AgentState::HIT);
  // The character riding acts no more: a gunman on the wreck would fire on.
  auto* tree = npc->GetComponent<Daruvex::AI::BT::BehaviorTreeAgent>();
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(tree->Enabled());
  // A wreck takes no more hits and tells the bar nothing.
  Hit(*reaction, AgentType::PLAYER, 30.0f);
  EXPECT_EQ(sent.size(), 4u);
  EXPECT_EQ(CountInstances("HitFXDust", &reaction->GetTransform()), 0);
}

TEST_F(VehicleHitTest, AVehicleWithoutHitPointsToLoseReportsNothingLeft) {
  // With a maximum of 0, a plain division for the share would give infinity or not-a-number, and
  // either would fail the exact comparison with 0.
  vehicle->maxHP = 0.0f;
  Hit(*reaction, AgentType::PLAYER, 30.0f);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], 0.0f);
}

TEST_F(VehicleHitTest, AnObjectThatIsNoVehicleIsLeftAlone) {
  // The root is now the soldier, who has no Vehicle. He is also still in the riders' list, so his
  // staying on DUTY shows that the riders are not reached either.
  reaction->rootObj = &npc->GetSceneObject();
  Hit(*reaction, AgentType::PLAYER, 30.0f);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(npc->agentState, AgentState::DUTY);
}

}  // namespace
}  // namespace worldtest
