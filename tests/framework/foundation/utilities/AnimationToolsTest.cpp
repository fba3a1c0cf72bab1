/*
 * Checks that PlayAnim cross-fades to a clip that is not playing but queues a copy of one that is,
 * and that GetClip finds a controller's clip by its name. The fixture steps a small world by hand,
 * so a fade moves on just when a test asks for a frame. A queued copy is looked up under the
 * clip's name with " (queued)" added. The GetClip test needs no player and builds its own world.
 */
#include "framework/foundation/utilities/AnimationTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

using Daruvex::Utilities::AnimationTools;
using engine::ClipPlayer;
using engine::ClipPlayMode;
using engine::ClipQueueMode;

std::shared_ptr<engine::MotionClip> Clip(std::string name) {
  auto clip = std::make_shared<engine::MotionClip>();
  clip->name = std::move(name);
  clip->wrapMode = engine::ClipWrapMode::LOOP;
  return clip;
}

class AnimationToolsTest : public ::testing::Test {
 protected:
  // A frame lasts 0.125 s, so a fade of 0.25 s spans two of them. Automatic play is off, so Idle
  // runs because of the Play call and Walk stays still until a test starts it.
  AnimationToolsTest() {
    world.SetFrameDelta(0.125f);
    player.playAutomatically = false;
    player.AddClip(Clip("Idle"));
    player.AddClip(Clip("Walk"));
    player.Play("Idle");
    world.Step();
  }

  engine::World world;
  ClipPlayer& player = world.CreateObject("Soldier").AddComponent<ClipPlayer>();
};

TEST_F(AnimationToolsTest, AClipThatDoesNotPlayIsCrossFadedToAtOnce) {
  AnimationTools::PlayAnim(&player, "Walk", 0.25f);
  EXPECT_TRUE(player.IsPlaying("Walk"));
  EXPECT_EQ(player.GetState("Walk (queued)"), nullptr);
  // One frame is half of the fade, so the weight must lie strictly between 0 and 1.
  world.Step();
  EXPECT_GT(player.GetState("Walk")->Weight(), 0.0f);
  EXPECT_LT(player.GetState("Walk")->Weight(), 1.0f);
  world.StepFrames(2);
  EXPECT_FALSE(player.IsPlaying("Idle"));  // faded out: every other clip stops
}

TEST_F(AnimationToolsTest, AClipThatPlaysAlreadyIsQueuedNotRestarted) {
  AnimationTools::PlayAnim(&player, "Idle", 0.25f);
  const engine::ClipState* queued = player.GetState("Idle (queued)");
  ASSERT_NE(queued, nullptr);
  EXPECT_TRUE(queued->Enabled());  // plays now: the default queue mode

  // With the queue mode that waits, the copy waits while the clip plays on.
  AnimationTools::PlayAnim(&player, "Walk", 0.0f);
  // Gives Walk a frame of play, so that its time is above 0 at the end; a restart would set it
  // back.
  world.Step();
  AnimationTools::PlayAnim(&player, "Walk", 0.25f, ClipQueueMode::COMPLETE_OTHERS, ClipPlayMode::STOP_SAME_LAYER);
  ASSERT_NE(player.GetState("Walk (queued)"), nullptr);
  EXPECT_FALSE(player.GetState("Walk (queued)")->Enabled());
  EXPECT_GT(player.GetState("Walk")->Time(), 0.0f);
}

TEST_F(AnimationToolsTest, NoPlayerOrNoNameDoesNothing) {
  engine::LogCapture log;
  AnimationTools::PlayAnim(nullptr, "Walk", 0.25f);
  AnimationTools::PlayAnim(&player, "", 0.25f);
  EXPECT_FALSE(player.IsPlaying("Walk"));
  EXPECT_TRUE(player.IsPlaying("Idle"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST(AnimationToolsGetClip, FindsTheFirstClipOfTheControllerByName) {
  engine::World world;
  auto& animator = world.CreateObject("Soldier").AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer base;
  base.name = "Base";
  for (auto [state, clip, length] : {std::tuple{"Idle", "IdleClip", 2.0f}, {"Shoot", "ShootClip", 0.5f},
                                     {"ShootAgain", "ShootClip", 9.0f}}) {
    engine::AnimatorState s;
    s.name = state;
    s.clipName = clip;
    s.clipLength = length;
    base.states.push_back(s);
  }
  controller->layers.push_back(base);
  animator.SetController(controller);

  const auto shoot = AnimationTools::GetClip(&animator, "ShootClip");
  ASSERT_TRUE(shoot.has_value());
  EXPECT_EQ(shoot->name, "ShootClip");
  // Two states use ShootClip, with lengths 0.5 and 9, so 0.5 shows that the first one wins.
  EXPECT_FLOAT_EQ(shoot->length, 0.5f);
  // Shoot names a state, not a clip, so it finds nothing.
  EXPECT_FALSE(AnimationTools::GetClip(&animator, "Shoot").has_value());
  EXPECT_FALSE(AnimationTools::GetClip(nullptr, "ShootClip").has_value());
}

}  // namespace
