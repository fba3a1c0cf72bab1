// Posing: states play bone clips on the bone map's transforms, cross-fade between them, and mix
// layers by weight over their bone masks; the state machine's timing stays as it was.
#include <cmath>

#include "AnimatorFixture.h"
#include "engine/animation/BoneClip.h"
#include "engine/core/Transform.h"

namespace test {
namespace {

using engine::AnimationCurve;
using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AxisCurves;
using engine::BoneClip;
using engine::HumanBone;
using engine::Quaternion;
using engine::Vector3;

AxisCurves Held(Vector3 v) {
  AxisCurves c;
  if (v.x != 0.0f) c.x = AnimationCurve::Constant(0.0f, 1.0f, v.x);
  if (v.y != 0.0f) c.y = AnimationCurve::Constant(0.0f, 1.0f, v.y);
  if (v.z != 0.0f) c.z = AnimationCurve::Constant(0.0f, 1.0f, v.z);
  return c;
}

// A clip holding bones at Euler angles (and the hips, with `hipsHeight` > 0, at that height).
std::shared_ptr<const BoneClip> Holding(std::initializer_list<std::pair<HumanBone, Vector3>> turns,
                                        float hipsHeight = 0.0f) {
  auto clip = std::make_shared<BoneClip>();
  clip->length = 1.0f;
  for (const auto& [bone, euler] : turns) clip->SetBone(bone, {}, Held(euler));
  if (hipsHeight > 0.0f) {
    AxisCurves position;
    position.y = AnimationCurve::Constant(0.0f, 1.0f, hipsHeight);
    clip->SetBone(HumanBone::HIPS, position, {});
  }
  return clip;
}

// The spine turning about x from 0 to 90 degrees over 2 s.
std::shared_ptr<const BoneClip> Bowing() {
  auto clip = std::make_shared<BoneClip>();
  AxisCurves turn;
  turn.x = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 90.0f);
  clip->SetBone(HumanBone::SPINE, {}, turn);
  return clip;
}

engine::AnimatorState Playing(std::string name, std::shared_ptr<const BoneClip> clip, float length = 1.0f,
                              bool loop = true) {
  engine::AnimatorState s = MakeState(std::move(name), length, loop);
  s.motion = std::move(clip);
  return s;
}

// Within float precision of a rotation's angle.
constexpr float kDegrees = 0.1f;

// The angle in degrees between a bone's local rotation and Euler angles.
float Off(const engine::Transform& t, Vector3 euler) { return engine::Angle(t.LocalRotation(), engine::Euler(euler)); }

// A guard with hips, spine, head and two upper arms on its bone map.
class PosingTest : public AnimatorTest {
 protected:
  PosingTest() {
    engine::Transform& root = animator->GetTransform();
    hips = &Bone("Hips", root, {0.0f, 1.0f, 0.0f});
    spine = &Bone("Spine", *hips, {0.0f, 0.2f, 0.0f});
    head = &Bone("Head", *spine, {0.0f, 0.5f, 0.0f});
    leftArm = &Bone("LeftUpperArm", *spine, {-0.2f, 0.4f, 0.0f});
    rightArm = &Bone("RightUpperArm", *spine, {0.2f, 0.4f, 0.0f});
    animator->RefreshBones();
  }

  engine::Transform& Bone(const char* name, engine::Transform& parent, Vector3 position) {
    engine::Transform& t = world.CreateObject(name, parent).GetTransform();
    t.SetLocalPosition(position);
    animator->boneMap.push_back({});
    animator->boneMap.back().bone = name;
    animator->boneMap.back().transform = engine::Ref<engine::Transform>(t);
    return t;
  }

  void UseLayers(std::vector<AnimatorLayer> layers) {
    AnimatorController c;
    c.layers = std::move(layers);
    Use(std::move(c));
  }

  static AnimatorLayer Layer(const char* name, std::vector<engine::AnimatorState> states) {
    AnimatorLayer l;
    l.name = name;
    l.states = std::move(states);
    return l;
  }

  engine::Transform* hips = nullptr;
  engine::Transform* spine = nullptr;
  engine::Transform* head = nullptr;
  engine::Transform* leftArm = nullptr;
  engine::Transform* rightArm = nullptr;
};

TEST_F(PosingTest, BonesFollowTheClipAtTheStatesNormalizedTime) {
  struct Case {
    const char* name;
    float stateLength;  // the clip lasts 2 s
    bool loop;
    float speed;
    int steps;  // of 1/8 s
    float degrees;
  };
  const Case cases[] = {
      {"a quarter of the way", 2.0f, true, 1.0f, 4, 22.5f},
      {"a looping state starts the clip over", 2.0f, true, 1.0f, 20, 22.5f},
      {"a state that does not loop holds the end", 2.0f, false, 1.0f, 20, 90.0f},
      {"speed plays faster", 2.0f, true, 2.0f, 4, 45.0f},
      {"a shorter state runs the whole clip in its time", 1.0f, true, 1.0f, 4, 45.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AnimatorState bow = Playing("A", Bowing(), c.stateLength, c.loop);
    bow.speed = c.speed;
    UseLayers({Layer("Base", {bow})});
    world.StepFrames(c.steps);
    EXPECT_LT(Off(*spine, {c.degrees, 0.0f, 0.0f}), kDegrees);
    EXPECT_EQ(hips->LocalPosition(), Vector3(0.0f, 1.0f, 0.0f));  // bones the clip leaves alone
  }
}

// A skeleton's writes are marked once, from its topmost posed bone: whatever hangs below a posed
// bone, posed itself or not, reads the new pose, also where its old one was cached, and reads as
// changed.
TEST_F(PosingTest, WhatHangsBelowAPosedBoneFollowsThePose) {
  engine::Transform& hat = world.CreateObject("Hat", *head).GetTransform();
  hat.SetLocalPosition({0.0f, 0.1f, 0.0f});
  auto clip = std::make_shared<BoneClip>(*Bowing());
  clip->SetBone(HumanBone::HEAD, {}, Held({0.0f, 30.0f, 0.0f}));
  UseLayers({Layer("Base", {Playing("A", clip, 2.0f)})});
  world.StepFrames(1);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const Vector3 cached = hat.Position();
    hat.SetHasChanged(false);
    leftArm->SetHasChanged(false);
    world.StepFrames(4);
    const Quaternion spineTurn = spine->LocalRotation();
    const Vector3 headAt = Vector3(0.0f, 1.2f, 0.0f) + spineTurn * Vector3(0.0f, 0.5f, 0.0f);
    const Vector3 hatAt = headAt + spineTurn * head->LocalRotation() * Vector3(0.0f, 0.1f, 0.0f);
    EXPECT_GT(glm::distance(cached, hatAt), 1e-3f);
    EXPECT_LT(glm::distance(hat.Position(), hatAt), 1e-4f);
    const Vector3 armAt = Vector3(0.0f, 1.2f, 0.0f) + spineTurn * Vector3(-0.2f, 0.4f, 0.0f);
    EXPECT_LT(glm::distance(leftArm->Position(), armAt), 1e-4f);
    EXPECT_TRUE(hat.HasChanged());
    EXPECT_TRUE(leftArm->HasChanged());
  }
}

TEST_F(PosingTest, ACrossFadeHalfwayIsHalfOfEachClip) {
  UseLayers({Layer("Base", {Playing("A", Holding({{HumanBone::SPINE, {20.0f, 0.0f, 0.0f}}}, 0.9f)),
                            Playing("B", Holding({{HumanBone::SPINE, {60.0f, 0.0f, 0.0f}}}, 0.5f)),
                            Playing("C", Holding({{HumanBone::SPINE, {60.0f, 0.0f, 0.0f}}})),
                            MakeState("Empty")})});
  world.Step();
  EXPECT_LT(Off(*spine, {20.0f, 0.0f, 0.0f}), kDegrees);
  EXPECT_FLOAT_EQ(hips->LocalPosition().y, 0.9f);

  animator->CrossFadeInFixedTime("B", 0.5f);
  world.StepFrames(2);  // 0.25 s of 0.5 s
  ASSERT_TRUE(animator->IsInTransition(0));
  EXPECT_LT(Off(*spine, {40.0f, 0.0f, 0.0f}), kDegrees);
  EXPECT_FLOAT_EQ(hips->LocalPosition().y, 0.7f);
  world.StepFrames(2);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_LT(Off(*spine, {60.0f, 0.0f, 0.0f}), kDegrees);

  // A bone only the old clip moves fades back to its rest pose; a state without a clip lets every
  // bone go back to rest.
  animator->Play("A");
  world.Step();
  animator->CrossFadeInFixedTime("C", 0.5f);
  world.StepFrames(2);
  EXPECT_LT(Off(*spine, {40.0f, 0.0f, 0.0f}), kDegrees);
  EXPECT_FLOAT_EQ(hips->LocalPosition().y, 0.95f);
  animator->CrossFadeInFixedTime("Empty", 0.5f);
  world.StepFrames(6);
  EXPECT_LT(Off(*spine, {0.0f, 0.0f, 0.0f}), kDegrees);
  EXPECT_FLOAT_EQ(hips->LocalPosition().y, 1.0f);
}

TEST_F(PosingTest, AMaskedLayerMovesOnlyItsBonesByItsWeight) {
  AnimatorLayer upper = Layer("Upper", {Playing("Aim", Holding({{HumanBone::LEFT_UPPER_ARM, {-90.0f, 0.0f, 0.0f}},
                                                               {HumanBone::RIGHT_UPPER_ARM, {-90.0f, 0.0f, 0.0f}},
                                                               {HumanBone::SPINE, {0.0f, 30.0f, 0.0f}}}))});
  upper.boneMask = {HumanBone::LEFT_UPPER_ARM};
  UseLayers({Layer("Base", {Playing("Idle", Holding({{HumanBone::SPINE, {10.0f, 0.0f, 0.0f}},
                                                     {HumanBone::RIGHT_UPPER_ARM, {0.0f, 0.0f, 10.0f}}}))}),
             upper});

  struct Case {
    float weight;
    float leftArm;  // about x
  };
  for (const Case c : {Case{1.0f, -90.0f}, Case{0.5f, -45.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.weight);
    animator->SetLayerWeight(1, c.weight);
    world.Step();
    EXPECT_LT(Off(*leftArm, {c.leftArm, 0.0f, 0.0f}), kDegrees);
    EXPECT_LT(Off(*rightArm, {0.0f, 0.0f, 10.0f}), kDegrees);  // the base layer's, whatever the weight
    EXPECT_LT(Off(*spine, {10.0f, 0.0f, 0.0f}), kDegrees);
  }
}

TEST_F(PosingTest, AnUnmaskedLayerOverridesOnlyWhatItsClipMoves) {
  UseLayers({Layer("Base", {Playing("Idle", Holding({{HumanBone::SPINE, {10.0f, 0.0f, 0.0f}},
                                                     {HumanBone::RIGHT_UPPER_ARM, {0.0f, 0.0f, 10.0f}}}))}),
             Layer("Upper", {MakeState("Null"), Playing("Wave", Holding({{HumanBone::RIGHT_UPPER_ARM,
                                                                          {-150.0f, 0.0f, 0.0f}}}))})});
  animator->SetLayerWeight(1, 1.0f);
  world.Step();  // the empty state moves nothing
  EXPECT_LT(Off(*rightArm, {0.0f, 0.0f, 10.0f}), kDegrees);
  animator->Play("Wave", 1);
  world.Step();
  EXPECT_LT(Off(*rightArm, {-150.0f, 0.0f, 0.0f}), kDegrees);
  EXPECT_LT(Off(*spine, {10.0f, 0.0f, 0.0f}), kDegrees);
}

TEST_F(PosingTest, BonesNoClipMovesAreLeftToOtherCode) {
  UseLayers({Layer("Base", {Playing("Idle", Holding({{HumanBone::SPINE, {10.0f, 0.0f, 0.0f}}}))})});
  head->SetLocalRotation(engine::Euler(0.0f, 45.0f, 0.0f));  // a look-at, say
  world.StepFrames(3);
  EXPECT_LT(Off(*head, {0.0f, 45.0f, 0.0f}), kDegrees);
  // Disabled, the animator holds the last pose and leaves the bones to others.
  animator->SetEnabled(false);
  spine->SetLocalRotation(engine::Euler(0.0f, 0.0f, 5.0f));
  world.Step();
  EXPECT_LT(Off(*spine, {0.0f, 0.0f, 5.0f}), kDegrees);
  // A new controller starts from the rest pose, whatever the old one left.
  animator->SetEnabled(true);
  world.Step();
  EXPECT_LT(Off(*spine, {10.0f, 0.0f, 0.0f}), kDegrees);
  animator->SetController(nullptr);
  EXPECT_LT(Off(*spine, {0.0f, 0.0f, 0.0f}), kDegrees);
  EXPECT_LT(Off(*head, {0.0f, 45.0f, 0.0f}), kDegrees);
}

TEST_F(PosingTest, ACopyOfAPosedCharacterKeepsTheRestPose) {
  UseLayers({Layer("Base", {Playing("Idle", Holding({{HumanBone::SPINE, {10.0f, 0.0f, 0.0f}}}, 0.6f))})});
  world.Step();
  ASSERT_FLOAT_EQ(hips->LocalPosition().y, 0.6f);
  engine::SceneObject& copy = world.Instantiate(animator->GetSceneObject());
  auto* copied = copy.GetComponent<engine::Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetBoneTransform(HumanBone::HIPS), copy.GetTransform().Find("Hips"));
  EXPECT_FLOAT_EQ(copied->RestPose(HumanBone::HIPS).position.y, 1.0f);
  EXPECT_LT(engine::Angle(copied->RestPose(HumanBone::SPINE).rotation, engine::QuaternionIdentity()), kDegrees);
  // Remapping a bone to another transform takes that one's pose as the bone's rest.
  animator->boneMap[1].transform = engine::Ref<engine::Transform>(*head);
  animator->RefreshBones();
  EXPECT_FLOAT_EQ(animator->RestPose(HumanBone::SPINE).position.y, 0.5f);
  EXPECT_FLOAT_EQ(animator->RestPose(HumanBone::HIPS).position.y, 1.0f);  // kept, though posed now
}

// Clips change what the bones do, never when the states change or their hooks run.
TEST_F(AnimatorTest, PosingLeavesTheTimingAsItWas) {
  auto build = [](bool withClips) {
    AnimatorController c;
    c.parameters = {Param("Go", engine::AnimatorParameterKind::TRIGGER)};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("Idle", 0.5f, true), MakeState("Fire", 0.75f, false)};
    base.states[0].transitions.push_back(OnTrigger("Fire", "Go", 0.25f));
    base.states[1].transitions.push_back(AtExitTime("Idle", 1.0f, 0.25f));
    if (withClips) {
      base.states[0].motion = Bowing();
      base.states[1].motion = Holding({{HumanBone::SPINE, {45.0f, 0.0f, 0.0f}}});
    }
    c.layers.push_back(base);
    return c;
  };
  HookJournal posedHooks;
  engine::SceneObject& posedGuard = world.CreateObject("Posed");
  engine::Transform& posedSpine = world.CreateObject("Spine", posedGuard.GetTransform()).GetTransform();
  auto& posed = posedGuard.AddComponent<engine::Animator>();
  posed.boneMap.push_back({});
  posed.boneMap[0].bone = "Spine";
  posed.boneMap[0].transform = engine::Ref<engine::Transform>(posedSpine);
  posed.RefreshBones();

  AnimatorController plain = build(false);
  AnimatorController withClips = build(true);
  for (auto* ctrl : {&plain, &withClips}) {
    HookJournal& journal = ctrl == &plain ? hooks : posedHooks;
    for (engine::AnimatorState& s : ctrl->layers[0].states) {
      s.behaviours.push_back({"JournalBehaviour", [&journal, id = s.name] {
                                return std::make_unique<JournalBehaviour>(journal, id);
                              }});
    }
  }
  animator->SetController(std::make_shared<AnimatorController>(plain));
  posed.SetController(std::make_shared<AnimatorController>(withClips));
  for (int frame = 0; frame < 24; ++frame) {
    if (frame == 3) {
      animator->SetTrigger("Go");
      posed.SetTrigger("Go");
    }
    world.Step();
    EXPECT_FLOAT_EQ(posed.GetCurrentStateInfo(0).normalizedTime, animator->GetCurrentStateInfo(0).normalizedTime);
    EXPECT_EQ(posed.IsInTransition(0), animator->IsInTransition(0));
  }
  EXPECT_EQ(posedHooks.lines, hooks.lines);
  EXPECT_GT(Off(posedSpine, {0.0f, 0.0f, 0.0f}), 1.0f);  // it was posed all along
}

}  // namespace
}  // namespace test
