// The player plays, on a touch device: a drag turns the scope, a pinch zooms, the on-screen
// buttons aim, shoot and dodge, and the shot kills a soldier down range.
#include <gtest/gtest.h>

#include <vector>

#include "PlayerWorld.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "framework/foundation/deviceinput/FingerTouch.h"
#include "game/world/Npc.h"

namespace worldtest {
namespace {

class PlayerStage : public PlayerWorld {
 protected:
  PlayerStage() {
    world.GetSystem<engine::InputSystem>()->State().SetMobilePlatform(true);
    Daruvex::DeviceInput::FingerTouch::Instance();  // samples touches before the player reads them
    Box("Ground", engine::Vector3(0.0f, -0.5f, 0.0f), engine::Vector3(400.0f, 1.0f, 400.0f));
  }
  void Touch(int id, engine::TouchPhase phase, float x, float y) {
    engine::ScriptedInput::Action a;
    a.time = world.GetClock().UnscaledTime();
    a.kind = engine::ScriptedInput::ActionKind::TOUCH;
    a.touchId = id;
    a.phase = phase;
    a.position = engine::Vector2(x, y);
    input->Add(a);
    world.Step();
  }
  // A one-finger drag by (dx, dy) pixels a frame over `frames` frames.
  void Drag(float dx, float dy, int frames) {
    float x = 640.0f, y = 360.0f;
    Touch(1, engine::TouchPhase::BEGAN, x, y);
    for (int i = 0; i < frames; ++i) Touch(1, engine::TouchPhase::MOVED, x += dx, y += dy);
    Touch(1, engine::TouchPhase::ENDED, x, y);
  }
  // Two fingers 200 apart spread to 200 x (1 + share).
  void Pinch(float share) {
    Touch(1, engine::TouchPhase::BEGAN, 540.0f, 360.0f);
    Touch(2, engine::TouchPhase::BEGAN, 740.0f, 360.0f);
    Touch(2, engine::TouchPhase::MOVED, 740.0f + 200.0f * share, 360.0f);
    Touch(1, engine::TouchPhase::ENDED, 540.0f, 360.0f);
    Touch(2, engine::TouchPhase::ENDED, 740.0f + 200.0f * share, 360.0f);
  }
  // An on-screen button, as the UI flow passes its click on.
  void Press(MobileActionType action) {
    player->RequestAction(action);
    world.Step();
  }
  int Shots() { return engine::AudioSystem::Of(world).Recorder()->Count(engine::AudioEventKind::ONE_SHOT, "SniperShot"); }
};

TEST_F(PlayerStage, DragTurnsPinchZoomsShootFiresWithTheCooldownAndDodgeTakesCoverAndComesBack) {
  engine::Transform& cover = MakeCover(engine::Vector3(-1.2f, 1.0f, 0.3f), -20.0f);
  MakePlayer(&cover);
  const engine::Vector3 start = player->GetTransform().Position();

  // Watching at 60 degrees, a 50 px drag a frame turns 3 degrees a frame; far drags stop at the limit.
  Drag(50.0f, 0.0f, 4);
  EXPECT_NEAR(player->RotX(), 12.0f, 1e-3f);
  Drag(100.0f, 0.0f, 30);
  EXPECT_FLOAT_EQ(player->RotX(), 60.0f);
  Drag(-100.0f, 0.0f, 9);
  EXPECT_NEAR(player->RotX(), 6.0f, 1e-3f);

  Press(MobileActionType::AIM);
  ASSERT_EQ(player->AttackStatus(), ::AttackStatus::AIM);
  EXPECT_EQ(MainCam().fieldOfView, 30.0f);
  // Fingers spreading zoom in; they never pass the narrowest view.
  Pinch(0.2f);
  EXPECT_NEAR(MainCam().fieldOfView, 24.0f, 1e-3f);
  for (int i = 0; i < 12; ++i) Pinch(0.5f);
  EXPECT_FLOAT_EQ(MainCam().fieldOfView, 5.0f);

  // A soldier where the scope points, 40 units out, facing the player.
  const engine::Transform& view = MainCam().GetTransform();
  engine::Vector3 at = view.Position() + view.Forward() * 40.0f;
  at.y = 0.0f;
  Npc& soldier = SpawnAs<Npc>("Soldier", at, engine::EulerAngles(view.Rotation()).y + 180.0f);
  Frames(35);
  EXPECT_NEAR(player->DistToTargetInAimScope(), 40.0f, 1.0f) << "the range finder reads the soldier";

  Press(MobileActionType::SHOOT);
  EXPECT_EQ(Shots(), 1) << Errors();
  Press(MobileActionType::SHOOT);
  EXPECT_EQ(Shots(), 1) << "within the cooldown";
  RunFor(0.25f);
  EXPECT_EQ(soldier.agentState, AgentState::HIT) << Errors();
  EXPECT_TRUE(soldier.isDead) << "a shot in the body or the head kills";
  Press(MobileActionType::SHOOT);
  EXPECT_EQ(Shots(), 2) << "the cooldown is over";

  // Dodge while aiming: watch, then into cover; aim again from cover: out, then aiming.
  sent.clear();
  Press(MobileActionType::DODGE);
  RunFor(0.6f);
  EXPECT_EQ(player->agentState, AgentState::DODGE);
  EXPECT_LT(glm::distance(player->GetTransform().Position(), cover.Position()), 0.05f);
  const float rotX = player->RotX();
  Drag(50.0f, 0.0f, 3);
  EXPECT_EQ(player->RotX(), rotX) << "in cover the view does not turn";
  Press(MobileActionType::AIM);
  RunFor(0.6f);
  EXPECT_EQ(player->agentState, AgentState::COMBAT);
  EXPECT_EQ(player->AttackStatus(), ::AttackStatus::AIM);
  EXPECT_LT(glm::distance(player->GetTransform().Position(), start), 0.05f);
  using M = MobileActionType;
  EXPECT_EQ(sent, (std::vector<SentMsg>{Group(M::WATCH), Group(M::DODGE), Group(M::WATCH), Group(M::AIM)}));
}

}  // namespace
}  // namespace worldtest
