// Stage 10, the coast road, in process: the helicopter stays out of reach until the boss boards it
// (BossEscape), its pilot dies to one shot and takes the stage with him, a hit on the cockpit
// frame makes him duck, and a tanker burst once the boss's car has left only burns the tanker.
// The scripts under tests/fixtures/stages/ play the main roads through the executable.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/sequence/SequenceDirector.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/BulletHitCharacters.h"
#include "game/world/BulletHitMachines.h"
#include "game/world/BulletHitProps.h"
#include "game/world/Car.h"
#include "game/world/Fly.h"
#include "game/world/Helicopter.h"
#include "tests/app/StageWorld.h"

namespace {

using engine::Vector3;

// Gives each test a stage 10 with its opening run out, plus the helicopter, its pilot and a record
// of the stage's verdict. The tests fire no real shots: they call a hit reaction's OnHit
// themselves with a bare bullet object, then step the world with RunFor and read which objects are
// active, where they stand and what state they are in. BossEscapes is the turning point, so
// whatever a test wants to see from before the boarding has to be read ahead of that call.
class Stage10 : public stagetest::StageWorld {
 protected:
  // In the stage, its opening over.
  void SetUp() override {
    EnterStage(10);
    RunFor(9.5f);
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with `heli` and
    // `pilot` still null.
    ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
    // Added only after the opening, so `result` reflects messages from here on, and a later
    // verdict overwrites an earlier one. The msgID test must come before the cast, since it alone
    // tells that the message is a MsgCombatResult.
    UIFacadeComponent::Instance()->MessageSent.AddListener([this](const Daruvex::Message::Message& msg) {
      if (msg.msgID == static_cast<int>(UIMessageType::COMBAT_RESULT)) {
        result = static_cast<const MsgCombatResult&>(msg).combatResultType;
      }
    });
    heli = Find("BossHelicopter")->GetComponent<Helicopter>();
    pilot = Find("BossHelicopter/Pilot")->GetComponent<Npc>();
  }
  // By path from a root, active or not.
  engine::SceneObject* Find(const std::string& path) {
    // Splits at the first slash: "BossHelicopter/Pilot/Hips" looks for the root "BossHelicopter",
    // then "Pilot/Hips" below it. Without a slash, substr(0, npos) is the whole path and the root
    // itself is the answer. A root of the right name that lacks the child leaves `o` null, so the
    // next root of that name is tried.
    const std::size_t slash = path.find('/');
    engine::SceneObject* o = nullptr;
    world->ForEachRoot([&](engine::SceneObject& root) {
      if (o != nullptr || root.Name() != path.substr(0, slash)) return;
      engine::Transform* t = slash == std::string::npos ? &root.GetTransform() : root.GetTransform().Find(path.substr(slash + 1));
      if (t != nullptr) o = &t->GetSceneObject();
    });
    // Non-fatal because gtest's ASSERT macros need a function returning void. Null is still
    // returned, so callers must pass a path that exists.
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  bool Active(const char* path) { return Find(path)->ActiveInHierarchy(); }
  void BossEscapes() {
    // Plays the sequence directly instead of waiting for the stage to reach it; the 8.5 seconds
    // must cover everything the tests expect to have changed afterwards.
    Find("CG/BossEscape")->GetComponent<engine::SequenceDirector>()->Play();
    RunFor(8.5f);
  }
  // A bullet's stand-in, flying from the player toward `target`.
  engine::SceneObject& BulletToward(const Vector3& target) {
    engine::SceneObject& bullet = world->CreateObject("Bullet");
    const Vector3 from = player->GetTransform().Position();
    bullet.GetTransform().SetPosition(from);
    bullet.GetTransform().SetRotation(engine::LookRotation(target - from));
    return bullet;
  }

  Helicopter* heli = nullptr;
  Npc* pilot = nullptr;
  // Empty means no verdict has arrived, which the tests tell apart from a failed stage.
  std::optional<CombatResultType> result;
};

TEST_F(Stage10, TheHelicopterIsOutOfReachUntilTheBossBoardsItThenHoversBeforeTheCliff) {
  EXPECT_FALSE(Active("BossHelicopter/Fuselage"));
  EXPECT_FALSE(Active("BossHelicopter/CockpitFrame"));
  EXPECT_FALSE(Active("BossHelicopter/BossInHeli"));
  EXPECT_TRUE(heli->GetComponent<Fly>()->Enabled());

  BossEscapes();
  EXPECT_TRUE(Active("BossHelicopter/Fuselage"));
  EXPECT_TRUE(Active("BossHelicopter/CockpitFrame"));
  EXPECT_TRUE(Active("BossHelicopter/BossInHeli"));
  EXPECT_FALSE(Active("BossCar")) << "his car has left the road";
  EXPECT_FALSE(Active("RoleBossCar"));
  EXPECT_FALSE(heli->GetComponent<Fly>()->Enabled());
  EXPECT_TRUE(heli->Hover());
  // It drifts about its hover point, across the player's line of sight.
  const Vector3 at = heli->GetTransform().Position();
  // The band is wider along x, where the drift is larger: y may lie between 6.15 and 7.35 and z
  // between -28.6 and -27.4, but x anywhere from -2 to 2.
  EXPECT_NEAR(at.y, 6.75f, 0.6f);
  EXPECT_NEAR(at.z, -28.0f, 0.6f);
  EXPECT_NEAR(at.x, 0.0f, 2.0f);
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

TEST_F(Stage10, APilotShotTakesTheHelicopterDownAndPassesTheStage) {
  BossEscapes();
  const Vector3 chest = pilot->GetTransform().Position() + Vector3(0.0f, 1.3f, 0.0f);
  engine::SceneObject* chestBox = Find("BossHelicopter/Pilot/Hips/Spine/Chest");
  auto* reaction = chestBox->GetComponent<BulletHitBossHelicopterDriver>();
  ASSERT_NE(reaction, nullptr);
  reaction->OnHit(BulletToward(chest), chest, Vector3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(pilot->agentState, AgentState::HIT);
  EXPECT_TRUE(Active("BossHelicopter/Pilot/Blood"));

  RunFor(7.0f);  // the settling moment and HelicopterDead
  // Fatal, because the next line dereferences the optional.
  ASSERT_TRUE(result.has_value()) << Errors(log);
  EXPECT_EQ(*result, CombatResultType::SUCCESS);
  EXPECT_GT(heli->GetTransform().Position().y, 90.0f) << "lifted out of sight while its double falls";
  EXPECT_FALSE(Active("BossHelicopter"));
  EXPECT_TRUE(Active("RoleHelicopter"));
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

TEST_F(Stage10, AHitOnTheCockpitFrameMakesThePilotDuck) {
  BossEscapes();
  engine::SceneObject* frame = Find("BossHelicopter/CockpitFrame");
  const Vector3 at = frame->GetTransform().Position();
  frame->GetComponent<BulletHitBossHelicopter>()->OnHit(BulletToward(at), at, Vector3(0.0f, 0.0f, -1.0f));
  auto* reaction = frame->GetComponent<BulletHitBossHelicopter>();
  // Read before any frame is stepped: the hit only schedules the duck, which is still pending
  // here.
  EXPECT_TRUE(reaction->IsInvoking(BulletHitBossHelicopter::kDriverDodge));
  RunFor(0.6f);
  const engine::Animator* animator = pilot->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  // During a cross-fade the animator still reports the old state as current and "Dodge" as next,
  // so either one counts.
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Dodge") || animator->GetNextStateInfo(0).IsName("Dodge"));
  EXPECT_NE(pilot->agentState, AgentState::HIT);
  EXPECT_FALSE(result.has_value());
}

TEST_F(Stage10, OnceTheBossHasFledATankerBurstOnlyBurnsTheTanker) {
  engine::SceneObject* tanker = Find("OilTanker");
  auto* car = tanker->GetComponent<Car>();
  auto* boss = Find("BossCar")->GetComponent<Car>();
  EXPECT_LT(engine::Distance(tanker->GetTransform().Position(), boss->GetTransform().Position()), 10.0f)
      << "the tanker keeps close behind the boss";
  BossEscapes();
  // Confirms the situation under test: the gap that was below 10 units before the escape is now
  // above it.
  ASSERT_GT(engine::Distance(tanker->GetTransform().Position(), boss->GetTransform().Position()), 10.0f);
  const Vector3 at = tanker->GetTransform().Position() + Vector3(0.0f, 1.5f, 0.0f);
  tanker->GetComponent<BulletHitOilTruck>()->OnHit(BulletToward(at), at, Vector3(0.0f, 0.0f, -1.0f));
  // The explosion shows at once, while the fire must still be off here and appear within the next
  // 1.1 seconds.
  EXPECT_TRUE(Active("OilTanker/Explosion"));
  EXPECT_FALSE(Active("OilTanker/Fire"));
  RunFor(1.1f);
  EXPECT_TRUE(Active("OilTanker/Fire"));
  EXPECT_TRUE(Active("OilTanker/Smoke"));
  // Stopping takes 12 / 10 = 1.2 seconds, and 1.1 + 0.5 = 1.6 have passed since the hit, which
  // leaves 0.4 to spare.
  RunFor(0.5f);  // 12 units a second, slowed by 10 a second
  EXPECT_EQ(car->agentState, AgentState::HIT);
  EXPECT_FALSE(Active("OilTanker/Dirt"));
  const Vector3 stopped = tanker->GetTransform().Position();
  RunFor(1.0f);
  EXPECT_EQ(tanker->GetTransform().Position(), stopped);
  EXPECT_EQ(boss->agentState, AgentState::DUTY) << "the boss's car is not wrecked with it";
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

}  // namespace
