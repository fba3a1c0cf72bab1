// Vehicles as the stages use them: the pick-up truck of its template bobs and is shot to a wreck,
// its hit points reported to the craft bar; the elevator rides up its shaft on stage 12, and a
// bullet through its hole on the way still flies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/sequence/SequenceTypes.h"
#include "game/flow/cutscene/kinds/ClipKindTypes.h"
#include "game/world/Elevator.h"
#include "game/world/PickUpTruck.h"
#include "tests/game/world/PlayerWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

class StageVehicles : public PlayerWorld {
 protected:
  StageVehicles() {
    world.SetFrameDelta(1.0f / 60.0f);
    uiFacade->MessageSent.AddListener([this](const Daruvex::Message::Message& msg) {
      if (msg.msgID == static_cast<int>(UIMessageType::UPDATE_CRAFT_HP)) {
        craftHP.push_back(static_cast<const MsgUpdateCraftHP&>(msg).hp);
      }
    });
  }
  void Load(const char* stage) {
    engine::TypeRegistry& types = engine::TypeRegistry::Global();
    if (!types.Contains("SequenceDirector")) engine::RegisterSequenceTypes(types);  // the elevator's ride
    if (!types.Contains("ClipAssetOpen12")) RegisterCutsceneClipKinds(types);        // the stages' cutscenes
    auto& loader = world.AddSystem<engine::SceneLoader>(world, content);
    ASSERT_NE(loader.LoadScene(stage, engine::SceneLoadMode::ADDITIVE), nullptr);
    world.Step();
  }
  // A marksman with the given weapon, its first frame done.
  Marksman& Gunman(WeaponType weapon, const Vector3& at) {
    Marksman& m = MakeMarksman(at);
    m.weaponType = weapon;
    world.Step();
    return m;
  }
  // A shot from just in front of the marksman (clear of its own body) toward `point`.
  void ShootAt(Marksman& m, const Vector3& point) {
    const Vector3 dir = engine::Normalized(point - m.GetTransform().Position());
    m.CreateBullet(true, false, false, m.GetTransform().Position() + dir * 1.5f, dir);
    FlyOut();
  }
  // The stage's bullet manager is the one that fires.
  void FlyOut() {
    for (int i = 0; i < 120 && !BulletMgr::Instance()->FlyingBullets().empty(); ++i) world.Step();
  }
  int StageErrors() const {
    return log.Count(engine::LogKind::ERROR) - log.CountContaining(engine::LogKind::ERROR, "no UI asset registered") -
           log.CountContaining(engine::LogKind::ERROR, "PlayerTaskMgr: no stage data") -
           log.CountContaining(engine::LogKind::ERROR, "no role entry for speaker");  // this world has no roles
  }

  std::vector<float> craftHP;
};

TEST_F(StageVehicles, ThePickUpTruckBobsAndIsShotToAWreck) {
  const Vector3 start(8.0f, 0.0f, 30.0f);
  engine::SceneObject* o = content.InstantiateTemplate("PickUpTruck");
  ASSERT_NE(o, nullptr);
  o->GetTransform().SetPosition(start);
  o->GetTransform().SetRotation(engine::Euler(0.0f, -90.0f, 0.0f));
  auto* truck = o->GetComponent<PickUpTruck>();
  world.Step();
  float spread = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    world.Step();
    spread = std::max(spread, engine::Distance(truck->GetTransform().Position(), start));
    EXPECT_GE(truck->GetTransform().Position().y, 0.0f);
  }
  EXPECT_GT(spread, 0.2f) << "it bobs";

  // Rifle bullets of power 10 at the hull: a tenth off at every hit.
  Marksman& gunman = Gunman(WeaponType::AUTO_RIFLE, Vector3(0.0f, 1.0f, 0.0f));
  const float expected[] = {0.9f, 0.8f};
  for (float hp : expected) {
    ShootAt(gunman, truck->GetTransform().Position() + Vector3(0.0f, 0.8f, 0.0f));
    ASSERT_FALSE(craftHP.empty()) << Errors();
    EXPECT_NEAR(craftHP.back(), hp, 1e-5f);
  }
  EXPECT_EQ(craftHP.size(), 2u);
  EXPECT_EQ(truck->agentState, AgentState::DUTY);
  truck->hp = 5.0f;
  ShootAt(gunman, truck->GetTransform().Position() + Vector3(0.0f, 0.8f, 0.0f));
  EXPECT_EQ(truck->agentState, AgentState::HIT);
  EXPECT_EQ(truck->hp, 0.0f);
  const Vector3 wreck = truck->GetTransform().Position();
  world.StepFrames(60);
  EXPECT_EQ(truck->GetTransform().Position(), wreck) << "a wreck bobs no more";
  EXPECT_EQ(StageErrors(), 0) << Errors();
}

TEST_F(StageVehicles, TheElevatorRidesUpAndABulletThroughItsHoleFliesOn) {
  Load("Stage12");
  // The controller has started the opening, which rides the elevator; the stage's results are
  // its runs' business, so it decides nothing here.
  world.Find("StageController")->SetActive(false);
  engine::SceneObject* o = world.Find("Elevator");
  ASSERT_NE(o, nullptr);
  auto* elevator = o->GetComponent<Elevator>();
  ASSERT_EQ(elevator->holes.size(), 1u);
  RunFor(8.0f);
  EXPECT_NEAR(elevator->GetTransform().Position().y, 12.0f, 1e-3f) << "waiting at Henry's floor";
  Marksman& gunman = Gunman(WeaponType::SNIPER, Vector3(0.0f, 12.0f, 0.0f));
  const int rings = engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, "GlassRing");
  // The hole rides with the cab; a bullet aimed at where it is now meets it and passes.
  const Vector3 hole = elevator->firstShotHole->Position();
  EXPECT_GT(hole.y, 12.0f);
  ShootAt(gunman, hole);
  EXPECT_EQ(engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, "GlassRing"), rings);
  EXPECT_NEAR(engine::Distance(elevator->secondShotHole->Position(), hole), 0.0f, 0.1f);
  // Away from it the glass holds and rings.
  ShootAt(gunman, elevator->GetTransform().Position() + Vector3(-0.5f, 1.0f, -1.0f));
  EXPECT_EQ(engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, "GlassRing"), rings + 1);
  RunFor(17.0f);
  EXPECT_NEAR(elevator->GetTransform().Position().y, 28.0f, 1e-3f) << "at the roof it stays";
  EXPECT_EQ(StageErrors(), 0) << Errors();
}

}  // namespace
}  // namespace worldtest
