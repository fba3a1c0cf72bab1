// The humanoid rig of the game's content: its bone map, its controller's clips, and the poses its
// states give the bones, headless, against the clip documents at chosen times.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BoneClip.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderTypes.h"

namespace {

using engine::HumanBone;

// One sixteenth of a second. The times used in the tests are multiples of it, so they fall on
// whole frames: 0.3125 s is 5 frames and 0.375 s is 6. A time that is not a multiple would be
// rounded by Run, and the pose would then be compared at a moment the rig never reached.
constexpr float kDelta = 0.0625f;  // exact in binary
// Each name serves twice, as the last part of the clip document's path and as the clip name the
// controller must list, so the two have to agree.
constexpr const char* kClips[] = {"Idle",     "Walk",          "Run",            "Crouch",      "Prone", "Aim",
                                  "Shoot",    "Reload",        "Hit",            "Death",       "Talk",  "Jump",
                                  "LieDown",  "CoverLeanLeft", "CoverLeanRight", "LadderClimb", "Throw"};

// One world with the real content directory behind it, so these tests fail when the content
// changes as well as when the engine does.
class HumanoidRigTest : public ::testing::Test {
 protected:
  // The library is a reference member, so it has to be created in the initialiser list. The types
  // are registered right after it, before a test instantiates a template that needs them.
  HumanoidRigTest() : library(world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types)) {
    engine::RegisterAnimationTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterPhysicsTypes(types);
    world.SetFrameDelta(kDelta);
  }

  // Each call puts another instance of the template into the world and expects its Animator on the
  // root object. Nothing is reused, so a test that loops over cases has to destroy its rig itself.
  engine::Animator& Rig() {
    engine::SceneObject* rig = library.InstantiateTemplate("HumanoidRig");
    EXPECT_NE(rig, nullptr);
    return *rig->GetComponent<engine::Animator>();
  }
  std::shared_ptr<const engine::BoneClip> Clip(const std::string& name) {
    return engine::AnimationSystem::Of(world).LoadBoneClip("Clips/Humanoid/" + name);
  }
  // Steps the whole world, not one rig. The quotient is rounded to the nearest frame rather than
  // cut off, so 0.5 s gives 8 frames.
  void Run(float seconds) { world.StepFrames(static_cast<int>(std::lround(seconds / kDelta))); }

  // Every bone the clip moves (of `bones`) stands as the clip says at `clipTime`.
  static void ExpectPose(const engine::Animator& a, const engine::BoneClip& clip, float clipTime,
                         engine::BoneSet bones = engine::kAllBones) {
    // Walks the clip's bones, not the rig's, so a bone that the clip leaves alone is not checked
    // at all. The name is dereferenced without a test, which requires every bone name in the clip
    // to be a HumanBone name.
    for (const engine::BoneCurves& c : clip.Bones()) {
      SCOPED_TRACE(c.bone);
      if ((engine::BoneBit(*engine::HumanBoneFromName(c.bone)) & bones) == 0) continue;
      const engine::Transform* t = a.GetBoneTransform(*engine::HumanBoneFromName(c.bone));
      ASSERT_NE(t, nullptr);
      if (!c.rotation.Empty()) {
        // Rotation curves hold Euler angles. They are turned into a quaternion and compared by the
        // angle between the two rotations, since different Euler triples, or a quaternion and its
        // negative, can stand for the same pose.
        const engine::Quaternion want = engine::Euler(c.rotation.Evaluate(clipTime, engine::Vector3(0.0f)));
        EXPECT_LT(engine::Angle(t->LocalRotation(), want), 0.1f);
      }
      if (!c.position.Empty()) {
        // The bone's rest position is handed to the curve as its base value, where rotations use
        // zero, because a bone's local position is normally an offset from its parent and not
        // zero.
        const engine::Vector3 rest = a.RestPose(*engine::HumanBoneFromName(c.bone)).position;
        const engine::Vector3 want = c.position.Evaluate(clipTime, rest);
        EXPECT_LT(glm::length(t->LocalPosition() - want), 1e-4f);
      }
    }
  }

  // The order of these three matters: the library's initialiser uses both the registry and the
  // world, and the registry outlives the world on destruction.
  engine::TypeRegistry types;
  engine::World world;
  engine::ContentLibrary& library;
};

TEST_F(HumanoidRigTest, TheRigMapsEveryBoneAndEveryStatePlaysAClip) {
  // The capture starts before the rig is made, so errors raised while the template and its
  // controller load are counted too.
  engine::LogCapture log;
  engine::Animator& rig = Rig();
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries()[0].text;
  for (HumanBone bone : {HumanBone::HIPS, HumanBone::SPINE, HumanBone::CHEST, HumanBone::NECK, HumanBone::HEAD,
                         HumanBone::LEFT_UPPER_ARM, HumanBone::LEFT_LOWER_ARM, HumanBone::LEFT_HAND,
                         HumanBone::RIGHT_UPPER_ARM, HumanBone::RIGHT_LOWER_ARM, HumanBone::RIGHT_HAND,
                         HumanBone::LEFT_UPPER_LEG, HumanBone::LEFT_LOWER_LEG, HumanBone::LEFT_FOOT,
                         HumanBone::RIGHT_UPPER_LEG, HumanBone::RIGHT_LOWER_LEG, HumanBone::RIGHT_FOOT}) {
    const engine::Transform* t = rig.GetBoneTransform(bone);
    ASSERT_NE(t, nullptr) << engine::ToString(bone);
    EXPECT_EQ(t->GetSceneObject().Name(), engine::ToString(bone));  // bones are named after their bone
    EXPECT_NE(t->FindChild("Shape"), nullptr) << engine::ToString(bone);
  }
  ASSERT_NE(rig.Controller(), nullptr);
  for (const char* name : kClips) {
    SCOPED_TRACE(name);
    std::shared_ptr<const engine::BoneClip> clip = Clip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->AnimatedBones(), 0u);
    bool played = false;
    for (const engine::AnimatorClip& c : rig.Clips()) {
      // Lengths are compared exactly, with no tolerance. If several clips share the name, the last
      // one decides.
      if (c.name == name) played = c.length == clip->Length();
    }
    EXPECT_TRUE(played) << "a state plays it, for its length";
  }
  // This holds layer 0 alone to having a motion in each state; other layers are not checked here.
  for (const engine::AnimatorState& s : rig.Controller()->layers[0].states) EXPECT_NE(s.motion, nullptr) << s.name;
  // Counted again because the clips were loaded after the first check.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

TEST_F(HumanoidRigTest, BonePosesFollowTheClipsAtChosenTimes) {
  struct Case {
    const char* state;
    float seconds;  // since the state was played
    // Null where the state stays for the tested time without help.
    const char* holdingParameter;  // keeps the state from leaving
    float value;
  };
  // Walk is sampled at two times a second apart, and Death at 0.75 s and 3 s, so that a later time
  // is tested as well as an early one for both kinds of ending handled below.
  const Case cases[] = {{"Walk", 0.25f, "Moving", 1.0f},    {"Walk", 1.25f, "Moving", 1.0f},
                        {"Run", 0.5f, nullptr, 0.0f},       {"Crouch", 0.5f, "AgentPose", 0.5f},
                        {"Prone", 1.0f, "AgentPose", 1.0f}, {"Aim", 0.75f, nullptr, 0.0f},
                        {"Death", 0.75f, nullptr, 0.0f},    {"Death", 3.0f, nullptr, 0.0f},
                        {"Throw", 0.375f, nullptr, 0.0f},   {"LadderClimb", 0.3125f, nullptr, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.seconds));
    // A new rig for each case, so that no parameter or running state carries over from the case
    // before.
    engine::Animator& rig = Rig();
    std::shared_ptr<const engine::BoneClip> clip = Clip(c.state);
    ASSERT_NE(clip, nullptr);
    // Set before the state is played, otherwise the controller could leave the state on the first
    // frame.
    if (c.holdingParameter != nullptr) rig.SetFloat(c.holdingParameter, c.value);
    rig.Play(c.state, 0);
    Run(c.seconds);
    ASSERT_TRUE(rig.GetCurrentStateInfo(0).IsName(c.state));
    // During a transition the bones would show a blend of two states, which matches neither clip,
    // so the comparison below would mean nothing.
    ASSERT_FALSE(rig.IsInTransition(0));
    const bool loop = rig.GetCurrentStateInfo(0).loop;
    const float length = clip->Length();
    // A looping state wraps and any other holds its last pose. For a clip of 1 s, a time of 1.25 s
    // reads as 0.25 s when it loops and as 1 s when it does not.
    ExpectPose(rig, *clip, loop ? std::fmod(c.seconds, length) : std::min(c.seconds, length));
    // Destroyed at once, so the next case steps a world without this rig. The reference `rig` must
    // not be used after this.
    world.DestroyImmediate(rig.GetSceneObject());
  }
}

TEST_F(HumanoidRigTest, ThePoseAndDeathParametersLowerTheBody) {
  engine::Animator& rig = Rig();
  // This reference is kept through the whole test; each Run changes the transform behind it, so
  // later reads see the new pose.
  const engine::Transform& hips = *rig.GetBoneTransform(HumanBone::HIPS);
  // Sixteen frames with no parameter set give the standing height of 1.0 that the lower poses are
  // measured against.
  Run(1.0f);
  EXPECT_NEAR(hips.LocalPosition().y, 1.0f, 1e-4f);
  // From here the states are reached through the controller's own transitions, not through Play.
  // One second has to be enough for each transition to finish, since the hips are compared within
  // 1e-4.
  rig.SetFloat("AgentPose", 0.5f);
  Run(1.0f);
  EXPECT_TRUE(rig.GetCurrentStateInfo(0).IsName("Crouch"));
  EXPECT_NEAR(hips.LocalPosition().y, 0.62f, 1e-4f);
  rig.SetFloat("AgentPose", 1.0f);
  Run(1.0f);
  EXPECT_TRUE(rig.GetCurrentStateInfo(0).IsName("Prone"));
  EXPECT_NEAR(hips.LocalPosition().y, 0.13f, 1e-4f);
  EXPECT_LT(engine::Angle(hips.LocalRotation(), engine::Euler(90.0f, 0.0f, 0.0f)), 0.1f);  // face down
  // AgentPose is still 1.0 here, so the trigger has to win over the prone pose. Both poses put the
  // hips at 0.13, which leaves the rotation, 90 against -90 degrees about x, to tell them apart.
  rig.SetTrigger("Dead");
  Run(2.0f);
  EXPECT_TRUE(rig.GetCurrentStateInfo(0).IsName("Death"));
  EXPECT_NEAR(hips.LocalPosition().y, 0.13f, 1e-4f);
  EXPECT_LT(engine::Angle(hips.LocalRotation(), engine::Euler(-90.0f, 0.0f, 0.0f)), 0.1f);  // on its back
}

TEST_F(HumanoidRigTest, TheShootLayerAimsTheUpperBodyOverAWalk) {
  engine::Animator& rig = Rig();
  const int shootLayer = rig.GetLayerIndex("Shoot");
  // Layer 0 is the one that walks, so the index has to be above it.
  ASSERT_GT(shootLayer, 0);
  rig.SetFloat("Moving", 1.0f);
  // At full weight the layer's pose replaces the one below on its bones. A part weight would give
  // a mix that equals neither clip.
  rig.SetLayerWeight(shootLayer, 1.0f);
  rig.Play("Aim", shootLayer);
  Run(1.5f);
  const engine::StateInfo walk = rig.GetCurrentStateInfo(0);
  ASSERT_TRUE(walk.IsName("Walk"));
  const engine::StateInfo aim = rig.GetCurrentStateInfo(shootLayer);
  ASSERT_TRUE(aim.IsName("Aim"));
  // Walk is entered by a transition, so its start is not known and the clip time is taken from the
  // state. Whole loops are dropped: 1.25 times through a clip of 0.8 s gives 0.25 * 0.8 = 0.2 s.
  const auto at = [](const engine::StateInfo& s) { return (s.normalizedTime - std::floor(s.normalizedTime)) * s.length; };
  // Legs and hips walk; arms, spine and head aim.
  const engine::BoneSet legs = engine::BoneBit(HumanBone::HIPS) | engine::BoneBit(HumanBone::LEFT_UPPER_LEG) |
                               engine::BoneBit(HumanBone::LEFT_LOWER_LEG) | engine::BoneBit(HumanBone::LEFT_FOOT) |
                               engine::BoneBit(HumanBone::RIGHT_UPPER_LEG) | engine::BoneBit(HumanBone::RIGHT_LOWER_LEG) |
                               engine::BoneBit(HumanBone::RIGHT_FOOT);
  ExpectPose(rig, *Clip("Walk"), at(walk), legs);
  // The complement of the leg set, so each bone is compared with one of the two clips and leg
  // curves in the Aim clip are skipped.
  ExpectPose(rig, *Clip("Aim"), at(aim), ~legs);
}

// A character built on the rig where it is used: a collider tagged "Head" on the head bone and a
// weapon with a muzzle in the right hand, both following the posed bones.
TEST_F(HumanoidRigTest, ACharacterTemplateExtendsTheRigInContent) {
  // Override paths start below the rig's root. The first adds a tag and a component to an existing
  // bone, while the second hangs new children under one.
  const engine::Json guard = engine::Json::parse(R"({"root": {"template": "HumanoidRig", "name": "Guard", "overrides": [
    {"path": "Hips/Spine/Chest/Neck/Head", "tag": "Head",
     "components": [{"type": "SphereCollider", "fields": {"radius": 0.13}}]},
    {"path": "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand",
     "children": [{"name": "Rifle", "transform": {"position": {"x": 0, "y": -0.1, "z": 0.05}},
                   "children": [{"name": "Muzzle", "transform": {"position": {"x": 0, "y": 0, "z": 0.8}}}]}]}]}})");
  engine::LogCapture log;
  // The builder is given the library so that it can look up the "HumanoidRig" template named in
  // the document.
  engine::DocumentBuilder builder(world, types, &library);
  engine::SceneObject* root = builder.BuildTemplate(guard, "Guard.json", nullptr);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries()[0].text;
  auto& rig = *root->GetComponent<engine::Animator>();
  const engine::Transform& head = *rig.GetBoneTransform(HumanBone::HEAD);
  EXPECT_EQ(head.GetSceneObject().Tag(), "Head");
  EXPECT_NE(head.GetSceneObject().GetComponent<engine::SphereCollider>(), nullptr);
  const engine::Transform* muzzle = root->GetTransform().Find("Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/Rifle/Muzzle");
  ASSERT_NE(muzzle, nullptr);

  // Copied by value before the Aim state plays, as the muzzle's own position changes with the arm.
  const engine::Vector3 hanging = muzzle->Position();
  rig.Play("Aim", 0);
  Run(0.5f);
  const engine::Transform& hand = *rig.GetBoneTransform(HumanBone::RIGHT_HAND);
  // The rifle and the muzzle have no rotation of their own, so their offsets add up in the hand's
  // space: y is -0.1 and z is 0.05 + 0.8 = 0.85. Going through TransformPoint makes this check the
  // hand's rotation as well as its position.
  EXPECT_LT(glm::length(muzzle->Position() - hand.TransformPoint(engine::Vector3(0.0f, -0.1f, 0.85f))), 1e-4f);
  EXPECT_GT(muzzle->Position().y, hanging.y + 0.5f);  // raised from the hanging arm to the shoulder
}

}  // namespace
