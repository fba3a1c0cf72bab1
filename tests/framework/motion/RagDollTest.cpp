/*
 * Tests how a ragdoll finds the bodies under an animator's hips, switches them between kinematic
 * and physical, and times itself out. A shared fixture builds the character and adds the ragdoll
 * last; its tests step the world once before they read the bodies or switch them. The timed cases
 * form a table of actions and expectations that one parameterized test plays back frame by frame.
 * The last test builds its own worlds without a usable skeleton.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"
#include "framework/motion/RagDoll.h"

namespace Daruvex::Effect::test {
namespace {

using engine::HumanBone;
using engine::Vector3;

// A two-body character: hips and a jointed spine carry bodies; the neck bone carries none.
class RagDollTest : public ::testing::Test {
 public:
  // Members are built in this order and destroyed in reverse: the bones need the world, the spine
  // needs the hips as its parent, and the log outlives the world.
  engine::LogCapture log{true};
  engine::World world;
  engine::SceneObject& character = world.CreateObject("Guard");
  engine::Animator& animator = character.AddComponent<engine::Animator>();
  engine::SceneObject& hips = Bone("Hips", character, Vector3(0.0f, 1.0f, 0.0f));
  engine::SceneObject& spine = Bone("Spine", hips, Vector3(0.0f, 0.4f, 0.0f));
  engine::SceneObject& neck = world.CreateObject("Neck", spine.GetTransform());
  RagDoll* ragdoll = nullptr;

  RagDollTest() {
    auto& joint = spine.AddComponent<engine::CharacterJoint>();
    joint.connectedBody = hips.GetComponent<engine::RigidBody>();
    // The spine's origin is 0.4 above the hips', so 0.2 down from it puts the joint half way
    // between the two.
    joint.anchor = Vector3(0.0f, -0.2f, 0.0f);
    for (auto [bone, o] : {std::pair{"Hips", &hips}, std::pair{"Spine", &spine}, std::pair{"Neck", &neck}}) {
      engine::BoneMapEntry e;
      e.bone = bone;
      e.transform = o->GetTransform();
      animator.boneMap.push_back(e);
    }
    // Runs once the map is full and before the ragdoll is added, so that the ragdoll's set-up
    // finds the bones.
    animator.RefreshBones();
    ragdoll = &character.AddComponent<RagDoll>();
  }

  engine::SceneObject& Bone(const char* name, engine::SceneObject& parent, const Vector3& local) {
    engine::SceneObject& o = world.CreateObject(name, parent.GetTransform());
    o.GetTransform().SetLocalPosition(local);
    o.AddComponent<engine::BoxCollider>().SetSize(Vector3(0.3f, 0.4f, 0.2f));
    o.AddComponent<engine::RigidBody>();  // dynamic as made: the ragdoll decides
    return o;
  }

  // Whether the ragdoll reads `on` and every body is physical exactly then.
  ::testing::AssertionResult IsOn(bool on) const {
    if (ragdoll->Enabled() != on) return ::testing::AssertionFailure() << "Enabled() is " << ragdoll->Enabled();
    // An empty list passes on the flag alone, so a caller that means to check bodies must know
    // there are some.
    for (const auto& b : ragdoll->RagdollRigidbodys()) {
      if (b->IsKinematic() == on) return ::testing::AssertionFailure() << b->Name() << " kinematic " << b->IsKinematic();
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(RagDollTest, StartsOffWithTheBodiesUnderTheHips) {
  EXPECT_FALSE(ragdoll->Enabled());
  world.Step();
  ASSERT_EQ(ragdoll->RagdollRigidbodys().size(), 2u);
  EXPECT_TRUE(IsOn(false));
  EXPECT_EQ(ragdoll->_animator.Get(), &animator);
  EXPECT_EQ(ragdoll->_pelvisBone.Get(), &hips.GetTransform());
}

TEST_F(RagDollTest, BoneBodiesByHumanBone) {
  world.Step();
  EXPECT_EQ(ragdoll->GetRagdollBone(HumanBone::HIPS), hips.GetComponent<engine::RigidBody>());
  EXPECT_EQ(ragdoll->GetRagdollBone(HumanBone::SPINE), spine.GetComponent<engine::RigidBody>());
  EXPECT_EQ(ragdoll->GetRagdollBone(HumanBone::NECK), nullptr);  // mapped, but carries no body
  EXPECT_EQ(ragdoll->GetRagdollBone(HumanBone::HEAD), nullptr);  // not in the bone map
}

enum class Switch : int { ENABLE = 0, DO = 1, DISABLE = 2 };

struct Action {
  float at;  // real seconds
  Switch what;
};
struct Expect {
  float at;
  bool on;
};
// Both lists must be in ascending time: the test walks each with one index and stops at the first
// entry not yet due. With no expectations the loop would not run at all.
struct SwitchCase {
  const char* name;
  float ragDollTime;
  float timeScale;
  std::vector<Action> actions;
  std::vector<Expect> expects;
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class RagDollSwitchTest : public RagDollTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(RagDollSwitchTest, StaysOnForItsGameTime) {
  const SwitchCase& c = GetParam();
  ragdoll->_ragDollTime = c.ragDollTime;
  world.Step();
  world.GetClock().SetTimeScale(c.timeScale);
  std::size_t nextAction = 0, nextExpect = 0;
  const float dt = world.FrameDelta();
  for (int frame = 0; nextExpect < c.expects.size() && frame < 1000; ++frame) {
    // Time since the set-up frame; the small margin keeps rounding from making an entry due
    // exactly on this frame wait for the next.
    const float now = static_cast<float>(frame) * dt + 1e-4f;
    // Actions run before the checks of the same frame, and the step comes last, so a check sees a
    // switch made in its own frame.
    for (; nextAction < c.actions.size() && c.actions[nextAction].at <= now; ++nextAction) {
      switch (c.actions[nextAction].what) {
        case Switch::ENABLE: ragdoll->EnableRagDoll(); break;
        case Switch::DO: ragdoll->DoRagDoll(); break;
        case Switch::DISABLE: ragdoll->DisableRagDoll(); break;
      }
    }
    for (; nextExpect < c.expects.size() && c.expects[nextExpect].at <= now; ++nextExpect) {
      EXPECT_TRUE(IsOn(c.expects[nextExpect].on)) << "at " << c.expects[nextExpect].at << " s";
    }
    world.Step();
  }
  EXPECT_EQ(nextExpect, c.expects.size());
}

// Checks sit just either side of the expected end. At half time scale, 2 s of game time last 4
// real seconds: on at 3.9, off at 4.1. A second enable at 1.5 moves the end to 3.5. DoRagDoll at
// 1.0 cancels the running timer, which would have ended at 2.0, so the body is still down at 3.0.
const SwitchCase kSwitchCases[] = {
    {"EnableEndsAfterItsTime", 2.0f, 1.0f, {{0.0f, Switch::ENABLE}}, {{0.1f, true}, {1.9f, true}, {2.1f, false}}},
    {"NoTimeKeepsItOn", 0.0f, 1.0f, {{0.0f, Switch::ENABLE}}, {{5.0f, true}}},
    {"DoRagDollSetsNoTimer", 2.0f, 1.0f, {{0.0f, Switch::DO}}, {{3.0f, true}}},
    {"TheTimeIsGameTime", 2.0f, 0.5f, {{0.0f, Switch::ENABLE}}, {{3.9f, true}, {4.1f, false}}},
    // A body hit again while down stays down for the whole new time.
    {"ASecondEnableRestartsTheTime",
     2.0f,
     1.0f,
     {{0.0f, Switch::ENABLE}, {1.5f, Switch::ENABLE}},
     {{2.5f, true}, {3.4f, true}, {3.6f, false}}},
    {"DoRagDollAfterEnableStaysOn", 2.0f, 1.0f, {{0.0f, Switch::ENABLE}, {1.0f, Switch::DO}}, {{3.0f, true}}},
    {"DisableSwitchesOffAtOnce", 2.0f, 1.0f, {{0.0f, Switch::ENABLE}, {0.5f, Switch::DISABLE}}, {{0.55f, false}}},
};

INSTANTIATE_TEST_SUITE_P(Switching, RagDollSwitchTest, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RagDollTest, SwitchingLeavesTheCollidersAlone) {
  world.Step();
  ragdoll->DoRagDoll();
  ragdoll->DisableRagDoll();
  for (engine::SceneObject* o : {&hips, &spine}) {
    const auto* box = o->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_EQ(box->AttachedRigidBody(), o->GetComponent<engine::RigidBody>());
  }
}

TEST(RagDollWithoutSkeletonTest, ReportsItAndSwitchesNothing) {
  struct Case {
    const char* name;
    bool animator;  // an animator whose bone map has no hips
  };
  for (const Case& c : {Case{"no animator", false}, Case{"no hips bone", true}}) {
    SCOPED_TRACE(c.name);
    // A fresh log for each case, so the count of one error below holds for each cause by itself.
    engine::LogCapture log;
    engine::World world;
    engine::SceneObject& o = world.CreateObject("Crate");
    if (c.animator) o.AddComponent<engine::Animator>();
    // Starts kinematic, so that a ragdoll wrongly taking this body over would show when it is
    // enabled.
    o.AddComponent<engine::RigidBody>().SetIsKinematic(true);
    auto& ragdoll = o.AddComponent<RagDoll>();
    world.Step();
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no hips bone"), 1);
    EXPECT_TRUE(ragdoll.RagdollRigidbodys().empty());
    // The flag still goes on without a skeleton; only the bodies are left out.
    ragdoll.EnableRagDoll();
    EXPECT_TRUE(ragdoll.Enabled());
    EXPECT_TRUE(o.GetComponent<engine::RigidBody>()->IsKinematic());
    EXPECT_EQ(ragdoll.GetRagdollBone(HumanBone::HIPS), nullptr);
  }
}

}  // namespace
}  // namespace Daruvex::Effect::test
