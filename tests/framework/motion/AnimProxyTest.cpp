// The animation proxies over a clip player and over an animator, the partial-body clip copies,
// and the state-behaviour base that finds its character's data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/motion/AnimationMixMgr.h"
#include "framework/motion/AnimationProxy.h"
#include "framework/motion/AnimatorProxy.h"
#include "framework/motion/SMBBase.h"

namespace Daruvex::Anim::test {
namespace {

using engine::ClipWrapMode;
using engine::Vector3;

constexpr float kNegInf = -std::numeric_limits<float>::infinity();
constexpr float kDelta = 0.125f;  // exact in binary

// A clip that moves the child at `path` along x from 0 to `to` over `length` seconds.
std::shared_ptr<engine::MotionClip> Slide(std::string name, std::string path, float length, float to = 1.0f,
                                          ClipWrapMode wrap = ClipWrapMode::LOOP) {
  auto c = std::make_shared<engine::MotionClip>();
  c->name = std::move(name);
  c->length = length;
  c->wrapMode = wrap;
  engine::ClipCurve curve;
  curve.path = std::move(path);
  curve.target = engine::ClipCurveTarget::LOCAL_POSITION;
  curve.x = engine::AnimationCurve::Linear(0.0f, 0.0f, length, to);
  c->curves.push_back(std::move(curve));
  return c;
}

// Counts a state's entries and exits.
struct StateCount {
  int enters = 0;
  int exits = 0;
};
class CountingBehaviour : public engine::StateBehaviour {
 public:
  explicit CountingBehaviour(StateCount& c) : count_(c) {}
  void OnEnter(engine::Animator&, const engine::StateInfo&, int) override { ++count_.enters; }
  void OnExit(engine::Animator&, const engine::StateInfo&, int) override { ++count_.exits; }

 private:
  StateCount& count_;
};

engine::AnimatorState State(std::string name, float length, bool loop, StateCount* count = nullptr) {
  engine::AnimatorState s;
  s.name = std::move(name);
  s.clipName = s.name;
  s.clipLength = length;
  s.loop = loop;
  if (count != nullptr) s.behaviours.push_back({"Counting", [count] { return std::make_unique<CountingBehaviour>(*count); }});
  return s;
}

class AnimProxyTest : public ::testing::Test {
 protected:
  AnimProxyTest() { world.SetFrameDelta(kDelta); }

  // A clip player with "Swing" (3 s, once) and "Idle" (1 s, looping), playing Idle.
  engine::ClipPlayer& Player() {
    auto& p = hero.AddComponent<engine::ClipPlayer>();
    p.playAutomatically = false;
    p.AddClip(Slide("Swing", "", 3.0f, 1.0f, ClipWrapMode::ONCE));
    p.AddClip(Slide("Idle", "", 1.0f));
    p.Play("Idle");
    return p;
  }
  // An animator on layer 0: Idle (default, 1 s loop), Swing (2 s), Run (0.5 s loop).
  engine::Animator& Animator() {
    auto& a = hero.AddComponent<engine::Animator>();
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states = {State("Idle", 1.0f, true), State("Swing", 2.0f, false, &swing), State("Run", 0.5f, true)};
    engine::AnimatorController c;
    c.name = "Hero";
    c.layers.push_back(std::move(base));
    a.SetController(std::make_shared<engine::AnimatorController>(std::move(c)));
    return a;
  }
  void Run(float seconds) { world.StepFrames(static_cast<int>(std::lround(seconds / kDelta))); }

  engine::LogCapture log{true};
  engine::World world;
  engine::SceneObject& hero = world.CreateObject("Hero");
  StateCount swing;
};

// ---- Neutral values ------------------------------------------------------------------------

TEST_F(AnimProxyTest, WithoutAPlayerOrAnimatorEveryQueryIsNeutral) {
  struct Case {
    const char* name;
    AnimProxy* proxy;
    float speed;
  };
  const Case cases[] = {{"AnimationProxy", &hero.AddComponent<AnimationProxy>(), 0.0f},
                        {"AnimatorProxy", &hero.AddComponent<AnimatorProxy>(), 1.0f}};
  world.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.proxy->Play("Swing", 0.2f);
    c.proxy->SetSpeed("Idle", 3.0f);  // the animator proxy keeps it in its table
    EXPECT_EQ(c.proxy->GetLength("Swing"), 0.0f);
    EXPECT_EQ(c.proxy->GetSpeed("Swing"), c.speed);
    EXPECT_EQ(c.proxy->GetTime("Swing"), 0.0f);
    EXPECT_EQ(c.proxy->GetRealLength("Swing"), 0.0f);
    EXPECT_FALSE(c.proxy->IsPlaying("Swing"));
    EXPECT_EQ(c.proxy->GetNormalizedTime("Swing"), kNegInf);
    EXPECT_FALSE(c.proxy->IsPlaying(""));
  }
  EXPECT_FALSE(static_cast<AnimatorProxy*>(cases[1].proxy)->GetClip("Swing").has_value());
  world.Step();  // the animator proxy's frame step has nothing to set
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

TEST_F(AnimProxyTest, TheRealLengthIsTheLengthOverTheSpeedAndZeroAtSpeedZero) {
  auto& player = Player();
  auto& clips = hero.AddComponent<AnimationProxy>();
  clips.animation = player;
  engine::Animator& animator = Animator();
  auto& states = hero.AddComponent<AnimatorProxy>();
  states.animator = animator;
  const std::pair<AnimProxy*, float> proxies[] = {{&clips, 3.0f}, {&states, 2.0f}};  // Swing's length in each
  for (const auto& [proxy, length] : proxies) {
    for (const float speed : {1.0f, 2.0f, 0.5f, 0.0f}) {
      proxy->SetSpeed("Swing", speed);
      EXPECT_EQ(proxy->GetSpeed("Swing"), speed);
      EXPECT_FLOAT_EQ(proxy->GetRealLength("Swing"), speed == 0.0f ? 0.0f : length / speed) << speed;
    }
  }
}

// ---- Over the clip player -----------------------------------------------------------------

TEST_F(AnimProxyTest, TheClipPlayerProxyReadsTheClipStates) {
  engine::ClipPlayer& player = Player();
  auto& proxy = hero.AddComponent<AnimationProxy>();
  proxy.animation = player;
  world.Step();
  EXPECT_TRUE(proxy.IsPlaying("Idle"));
  EXPECT_FALSE(proxy.IsPlaying("Swing"));
  EXPECT_EQ(proxy.GetNormalizedTime("Swing"), kNegInf);
  EXPECT_FALSE(proxy.GetNormalizedTime("Swing") >= 0.0f);  // no window can hold it

  proxy.Play("Swing", 0.25f);  // stops every other clip once faded in
  EXPECT_TRUE(proxy.IsPlaying("Swing"));
  Run(1.5f);
  EXPECT_FLOAT_EQ(proxy.GetLength("Swing"), 3.0f);
  EXPECT_FLOAT_EQ(proxy.GetTime("Swing"), 1.5f);
  EXPECT_FLOAT_EQ(proxy.GetNormalizedTime("Swing"), 0.5f);
  EXPECT_FALSE(proxy.IsPlaying("Idle"));
  proxy.SetSpeed("Swing", 2.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(proxy.GetTime("Swing"), 2.5f);
  EXPECT_EQ(player.GetState("Swing")->Speed(), 2.0f);
  Run(1.0f);  // past its end: a clip that plays once stops
  EXPECT_FALSE(proxy.IsPlaying("Swing"));
  EXPECT_EQ(proxy.GetNormalizedTime("Swing"), kNegInf);
  // Clips the player lacks read as absent.
  EXPECT_EQ(proxy.GetLength("Jump"), 0.0f);
  EXPECT_EQ(proxy.GetSpeed("Jump"), 0.0f);
  EXPECT_FALSE(proxy.IsPlaying("Jump"));
}

// ---- Over the animator --------------------------------------------------------------------

TEST_F(AnimProxyTest, TheAnimatorProxyReadsLayerZerosCurrentState) {
  engine::Animator& animator = Animator();
  auto& proxy = hero.AddComponent<AnimatorProxy>();
  proxy.animator = animator;
  world.Step();
  EXPECT_TRUE(proxy.IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(proxy.GetLength("Swing"), 2.0f);
  EXPECT_EQ(proxy.GetLength("Jump"), 0.0f);
  ASSERT_TRUE(proxy.GetClip("Run").has_value());
  EXPECT_EQ(proxy.GetClip("Run")->length, 0.5f);
  EXPECT_FALSE(proxy.GetClip("Jump").has_value());

  proxy.Play("Swing", 0.25f);  // a quarter of Idle's second
  Run(0.125f);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_FALSE(proxy.IsPlaying("Swing"));  // not current until the fade ends
  EXPECT_EQ(proxy.GetNormalizedTime("Swing"), kNegInf);
  Run(0.25f);
  EXPECT_TRUE(proxy.IsPlaying("Swing"));
  EXPECT_FALSE(proxy.IsPlaying("Idle"));
  EXPECT_GT(proxy.GetNormalizedTime("Swing"), 0.0f);
  EXPECT_LT(proxy.GetNormalizedTime("Swing"), 0.25f);
  EXPECT_EQ(proxy.GetTime("Swing"), 0.0f);  // the state machine keeps no seconds
}

TEST_F(AnimProxyTest, PlayOnTheCurrentStateRestartsItAndOnAnotherOnlyCrossFades) {
  engine::Animator& animator = Animator();
  auto& proxy = hero.AddComponent<AnimatorProxy>();
  proxy.animator = animator;
  world.Step();
  proxy.Play("Swing", 0.0f);
  Run(1.0f);
  ASSERT_TRUE(proxy.IsPlaying("Swing"));
  ASSERT_NEAR(proxy.GetNormalizedTime("Swing"), 0.5f, 0.07f);
  ASSERT_EQ(swing.enters, 1);

  // Again on the current state: the animator is rebound at once (Swing is left for the default
  // state), then fades back in from its start.
  proxy.Play("Swing", 0.25f);
  EXPECT_EQ(swing.exits, 1);
  EXPECT_TRUE(proxy.IsPlaying("Idle"));
  Run(0.5f);
  EXPECT_EQ(swing.enters, 2);
  EXPECT_NEAR(proxy.GetNormalizedTime("Swing"), 0.25f, 1e-4f);  // half a second from its start

  // On another state: a plain cross-fade; Swing plays on until the fade ends.
  proxy.Play("Run", 0.5f);
  EXPECT_EQ(swing.exits, 1);
  EXPECT_TRUE(proxy.IsPlaying("Swing"));
  Run(0.125f);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(proxy.IsPlaying("Swing"));
  Run(1.0f);
  EXPECT_TRUE(proxy.IsPlaying("Run"));
  EXPECT_EQ(swing.exits, 2);
  EXPECT_EQ(swing.enters, 2);
}

TEST_F(AnimProxyTest, TheSpeedTableSetsTheAnimatorsSpeedFromTheStateItPlaysOrFadesInto) {
  engine::Animator& animator = Animator();
  auto& proxy = hero.AddComponent<AnimatorProxy>();
  proxy.animator = animator;
  for (const auto& [clip, speed] : {std::pair{"Swing", 2.0f}, std::pair{"", 5.0f}, std::pair{"Swing", 3.0f}}) {
    AnimatorSpeedData entry;
    entry.clip = clip;
    entry.speed = speed;
    proxy.speeds.push_back(entry);
  }
  world.Step();
  EXPECT_EQ(proxy.GetSpeed("Swing"), 2.0f);  // the first of two entries
  EXPECT_EQ(proxy.GetSpeed(""), 1.0f);       // an entry without a clip is skipped
  EXPECT_EQ(proxy.GetSpeed("Idle"), 1.0f);   // not in the table
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 1);
  EXPECT_EQ(animator.Speed(), 1.0f);

  proxy.Play("Swing", 0.5f);  // half of Idle's second
  world.Step();               // the fade starts in this frame's animation step
  ASSERT_TRUE(animator.IsInTransition(0));
  world.Step();
  EXPECT_EQ(animator.Speed(), 2.0f);  // Swing's pace from the start of the fade
  Run(0.5f);
  ASSERT_TRUE(proxy.IsPlaying("Swing"));
  EXPECT_EQ(animator.Speed(), 2.0f);

  proxy.SetSpeed("Swing", 4.0f);
  EXPECT_EQ(animator.Speed(), 2.0f);  // the next frame takes it
  world.Step();
  EXPECT_EQ(animator.Speed(), 4.0f);

  proxy.Play("Run", 0.0f);
  world.StepFrames(2);
  ASSERT_TRUE(proxy.IsPlaying("Run"));
  EXPECT_EQ(animator.Speed(), 1.0f);  // no entry: speed 1
  proxy.SetSpeed("Run", 0.5f);        // a new entry
  world.Step();
  EXPECT_EQ(animator.Speed(), 0.5f);
}

// ---- Partial-body copies ------------------------------------------------------------------

class AnimationMixMgrTest : public AnimProxyTest {
 protected:
  AnimationMixMgrTest() {
    engine::SceneObject& spine = world.CreateObject("Spine", hero.GetTransform());
    world.CreateObject("Arm", spine.GetTransform());
    world.CreateObject("Leg", hero.GetTransform());
    player.playAutomatically = false;
    // Both clips move the spine, the arm and the leg.
    for (const char* name : {"Shoot", "Run"}) {
      auto clip = std::make_shared<engine::MotionClip>();
      clip->name = name;
      clip->length = 1.0f;
      clip->wrapMode = ClipWrapMode::LOOP;
      for (const char* path : {"Spine", "Spine/Arm", "Leg"}) {
        engine::ClipCurve c;
        c.path = path;
        c.y = engine::AnimationCurve::Constant(0.0f, 1.0f, std::string(name) == "Shoot" ? 5.0f : 1.0f);
        clip->curves.push_back(std::move(c));
      }
      player.AddClip(std::move(clip));
    }
    mix.mixDatum.resize(3);
    mix.mixDatum[0].baseClip = "Shoot";
    mix.mixDatum[0].mixTransformList = {&spine.GetTransform()};
    mix.mixDatum[0].newAnimationName = "ShootUpper";
    mix.mixDatum[1].baseClip = "Jump";  // the player has no such clip
    mix.mixDatum[1].newAnimationName = "JumpUpper";
    mix.mixDatum[2].baseClip = "Shoot";
    mix.mixDatum[2].newAnimationName = "ShootWhole";
    mix.mixDatum[2].layer = 3;
    mix.mixDatum[2].wrapMode = ClipWrapMode::LOOP;
    mix._animation = player;
  }
  float Height(const char* path) {
    engine::Transform* t = hero.GetTransform().Find(path);
    return t != nullptr ? t->LocalPosition().y : NAN;
  }

  engine::ClipPlayer& player = hero.AddComponent<engine::ClipPlayer>();
  AnimationMixMgr& mix = hero.AddComponent<AnimationMixMgr>();
};

TEST_F(AnimationMixMgrTest, CopiesAreRegisteredOnTheirLayerWithTheirWrapModeAndBones) {
  world.Step();
  const engine::ClipState* upper = player.GetState("ShootUpper");
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper->Clip(), player.GetClip("Shoot"));
  EXPECT_EQ(upper->Layer(), 10);
  EXPECT_EQ(upper->WrapMode(), ClipWrapMode::ONCE);
  const engine::ClipState* whole = player.GetState("ShootWhole");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->Layer(), 3);
  EXPECT_EQ(whole->WrapMode(), ClipWrapMode::LOOP);
  EXPECT_EQ(player.GetState("JumpUpper"), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);  // the missing clip, named
  EXPECT_NE(log.Entries()[0].text.find("\"Jump\""), std::string::npos) << log.Entries()[0].text;
}

TEST_F(AnimationMixMgrTest, ACopyPlaysOverItsBonesOnlyAndStopsOnlyItsLayer) {
  world.Step();
  player.Play("Run");
  world.Step();
  mix.PlayAnim(&player, "ShootUpper", 0.0f, engine::ClipQueueMode::PLAY_NOW);
  world.Step();
  EXPECT_TRUE(player.IsPlaying("Run"));  // another layer: it plays on
  EXPECT_TRUE(player.IsPlaying("ShootUpper"));
  EXPECT_FALSE(player.IsPlaying("ShootWhole"));  // another entry's copy
  EXPECT_FLOAT_EQ(Height("Spine"), 5.0f);
  EXPECT_FLOAT_EQ(Height("Spine/Arm"), 5.0f);  // the spine's descendants come with it
  EXPECT_FLOAT_EQ(Height("Leg"), 1.0f);        // Run's

  mix.PlayAnim(&player, "JumpUpper", 0.0f, engine::ClipQueueMode::PLAY_NOW);  // never registered
  mix.PlayAnim(&player, "Missing", 0.0f, engine::ClipQueueMode::PLAY_NOW);    // no entry of that name
  mix.PlayAnim(nullptr, "ShootWhole", 0.0f, engine::ClipQueueMode::PLAY_NOW);
  world.Step();
  EXPECT_FALSE(player.IsPlaying("ShootWhole"));
  EXPECT_TRUE(player.IsPlaying("Run"));
}

// ---- State behaviours with data -----------------------------------------------------------

struct Reach : SMB::SMBDataBase {
  float length = 1.0f;
};
class ReachBehaviour : public SMB::SMBBase<Reach> {
 public:
  explicit ReachBehaviour(ReachBehaviour** self) { *self = this; }
};

TEST_F(AnimProxyTest, AStateBehaviourFindsItsDataOnTheAnimatorsObjectOrAnAncestor) {
  struct Case {
    const char* name;
    bool onSelf, onParent;
    const char* expected;  // which object's data it finds
  };
  const Case cases[] = {{"on an ancestor", false, true, "Hero"},
                        {"on its own object first", true, true, "Body"},
                        {"nowhere", false, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& root = world.CreateObject("Hero");
    engine::SceneObject& body = world.CreateObject("Body", root.GetTransform());
    if (c.onParent) root.AddComponent<Reach>();
    if (c.onSelf) body.AddComponent<Reach>();
    ReachBehaviour* behaviour = nullptr;
    engine::AnimatorState idle = State("Idle", 1.0f, true);
    idle.behaviours.push_back({"Reach", [&behaviour] { return std::make_unique<ReachBehaviour>(&behaviour); }});
    engine::AnimatorController controller;
    controller.layers.push_back({});
    controller.layers[0].states.push_back(std::move(idle));
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetController(std::make_shared<engine::AnimatorController>(std::move(controller)));
    ASSERT_NE(behaviour, nullptr);
    EXPECT_FALSE(behaviour->data);
    world.Step();  // enters the default state
    if (c.expected == nullptr) {
      EXPECT_FALSE(behaviour->data);
    } else {
      ASSERT_TRUE(behaviour->data);
      EXPECT_EQ(behaviour->data->GetSceneObject().Name(), c.expected);
    }
    world.Destroy(root);
    world.Step();
  }
}

}  // namespace
}  // namespace Daruvex::Anim::test
