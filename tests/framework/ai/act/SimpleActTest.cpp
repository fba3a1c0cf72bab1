/*
 * Checks how SimpleAct moves a character controller and starts clips, against a real physics world
 * and clip player. The movement cases share one capsule, which is put at a new start for each. A
 * refused move must leave it at exactly that start, and an accepted one must carry it along x. The
 * clip test requests one clip that already plays and one that does not, and watches which clips go
 * on playing.
 */
#include "framework/ai/act/SimpleAct.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Daruvex::AI {
namespace {

using engine::Vector3;

// A floor whose top is at y = 0 and a wall whose face is at x = 2; a 2-high capsule of radius
// 0.5 whose transform is its centre.
class SimpleActMoveTest : public engine::test::PhysicsFixture {
 protected:
  SimpleActMoveTest() {
    Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
    Box("wall", Vector3(2.5f, 2.0f, 0.0f), Vector3(1.0f, 4.0f, 40.0f));
    cc = &Place("walker", Vector3(0.0f)).AddComponent<engine::CharacterController>();
    world.Step();  // a frame's delta for the moves
  }
  engine::CharacterController* cc = nullptr;
};

// As the cases show, Move needs the ground under the capsule and gives up at a wall unless slide
// is set. MoveEx is content with a wall contact, or with no contact if there is ground within 3
// below.
TEST_F(SimpleActMoveTest, MovesAreAcceptedOrUndoneByWhatTheyTouch) {
  struct Case {
    const char* name;
    Vector3 start;
    bool ex;  // MoveEx, else Move
    Vector3 velocity;
    bool slide;
    bool accepted;
  };
  const Case cases[] = {
      {"over open ground", {0.0f, 1.01f, 0.0f}, false, {0.5f, 0.0f, 0.0f}, false, true},
      {"into a wall on the ground", {0.0f, 1.01f, 0.0f}, false, {3.0f, 0.0f, 0.0f}, false, false},
      {"into a wall on the ground, sliding", {0.0f, 1.01f, 0.0f}, false, {3.0f, 0.0f, 0.0f}, true, true},
      {"in the air", {-10.0f, 5.0f, 0.0f}, false, {0.1f, 0.0f, 0.0f}, true, false},
      {"any contact, the wall", {0.0f, 1.01f, 0.0f}, true, {3.0f, 0.0f, 0.0f}, false, true},
      {"no contact, ground 2 below", {-10.0f, 2.0f, 0.0f}, true, {0.1f, 0.0f, 0.0f}, false, true},
      {"no contact, no ground within 3", {-10.0f, 10.0f, 0.0f}, true, {0.1f, 0.0f, 0.0f}, false, false},
  };
  const float dt = world.GetClock().DeltaTime();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform& t = cc->GetTransform();
    t.SetPosition(c.start);
    const bool accepted = c.ex ? SimpleAct::MoveEx(t, *cc, c.velocity) : SimpleAct::Move(t, *cc, c.velocity, c.slide);
    EXPECT_EQ(accepted, c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(t.Position(), c.start) << "put back";
    } else {
      // The smallest accepted x velocity is 0.1, and it must come through as a distance of nearly
      // 0.1, not as 0.1 times dt.
      EXPECT_GT(t.Position().x, c.start.x + 0.09f) << "moved on";
    }
  }
  // In the air the move lifts by dt and falls by 9 dt.
  cc->GetTransform().SetPosition(Vector3(-10.0f, 2.0f, 0.0f));
  // The capsule's bottom starts 1 above the floor, so the net fall of 8 dt is free of contact only
  // while dt stays below 0.125.
  ASSERT_TRUE(SimpleAct::MoveEx(cc->GetTransform(), *cc, Vector3(0.0f)));
  EXPECT_NEAR(cc->GetTransform().Position().y, 2.0f - 8.0f * dt, 1e-4f);
}

TEST(SimpleActPlayActionTest, AClipThatPlaysIsQueuedAndOneThatDoesNotIsCrossFaded) {
  engine::World world;
  world.SetFrameDelta(0.125f);
  auto& player = world.CreateObject("Soldier").AddComponent<engine::ClipPlayer>();
  player.playAutomatically = false;
  for (const char* name : {"Idle", "Walk", "Wave"}) {
    auto clip = std::make_shared<engine::MotionClip>();
    clip->name = name;
    clip->wrapMode = engine::ClipWrapMode::LOOP;
    player.AddClip(clip);
  }
  // Wave gets a layer of its own before it plays, so that the cross-fade from Idle to Walk on the
  // other layer has no claim on it.
  player.GetState("Wave")->SetLayer(1);
  player.Play("Idle");
  player.Play("Wave");
  // One frame moves Idle's time off zero, which lets the check below tell a clip that runs on from
  // one that was restarted.
  world.Step();

  SimpleAct::PlayAction(player, "Idle", 0.25f);
  const engine::ClipState* queued = player.GetState("Idle (queued)");
  ASSERT_NE(queued, nullptr);
  EXPECT_TRUE(queued->Enabled()) << "starts at once";
  EXPECT_GT(player.GetState("Idle")->Time(), 0.0f) << "the clip runs on";

  SimpleAct::PlayAction(player, "Walk", 0.25f);
  EXPECT_EQ(player.GetState("Walk (queued)"), nullptr);
  // Three frames of 0.125 s make 0.375 s, past the 0.25 s fade, so Idle must have stopped by then.
  world.StepFrames(3);
  EXPECT_TRUE(player.IsPlaying("Walk"));
  EXPECT_FALSE(player.IsPlaying("Idle"));
  EXPECT_TRUE(player.IsPlaying("Wave")) << "another layer plays on";
}

}  // namespace
}  // namespace Daruvex::AI
