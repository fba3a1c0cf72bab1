// A character template from content: a body, a bone map and a small controller whose states carry
// behaviours read by registered class name; and clip players and clips from content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

// One list shared by all StateJournal instances. The animator creates the behaviours from content,
// so a test has no handle on them and reads their calls here. Being static it outlives a single
// test, and the fixture has to clear it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Journals "<label>:<hook>" for every hook but the move step.
class StateJournal : public engine::StateBehaviour {
 public:
  // Filled from the "label" key of the content through VisitFields. It prefixes each line, so the
  // calls of different states can be told apart in the one shared list.
  std::string label;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "label", label); }
  void OnEnter(engine::Animator&, const engine::StateInfo&, int) override { Journal().push_back(label + ":enter"); }
  void OnUpdate(engine::Animator&, const engine::StateInfo&, int) override { Journal().push_back(label + ":update"); }
  void OnExit(engine::Animator&, const engine::StateInfo&, int) override { Journal().push_back(label + ":exit"); }
};

// Sets up a world whose content library reads the test content folder and creates components and
// behaviours by registered name. Tests instantiate a template, step the world in fixed frames and
// inspect the animator or player that results.
class CharacterTemplateTest : public ::testing::Test {
 protected:
  CharacterTemplateTest()
      : library(world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/tests/engine/animation/content",
                                                        types)) {
    // The library already holds the registry, but the names must be registered before a test
    // instantiates a template that uses them.
    engine::RegisterAnimationTypes(types);
    types.Register<StateJournal>("Test.StateJournal");
    types.Register<engine::CapsuleCollider>("CapsuleCollider");
    // An eighth of a second is exact in binary, so frame times add up without rounding: two frames
    // are exactly 0.25 s, the length of the fades below.
    world.SetFrameDelta(0.125f);
    Journal().clear();
  }

  // The order of these members matters. The library is created in the initialiser list from both
  // the registry and the world, so both must be constructed first, and the registry is destroyed
  // after the world that owns the library.
  engine::TypeRegistry types;
  engine::World world;
  engine::ContentLibrary& library;
};

TEST_F(CharacterTemplateTest, LoadsAndATriggerDrivesItThroughTwoStates) {
  engine::LogCapture log;
  engine::SceneObject* guard = library.InstantiateTemplate("Guard");
  ASSERT_NE(guard, nullptr);
  // The message is evaluated only when the check fails, and then at least one entry exists, so
  // indexing the first is valid.
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries()[0].text;
  engine::Animator* animator = guard->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->Controller(), nullptr);
  EXPECT_EQ(animator->Controller()->name, "Guard");

  auto* body = guard->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Height(), 1.8f);
  EXPECT_FLOAT_EQ(body->Radius(), 0.3f);

  // Bones come from the template's bone map.
  EXPECT_EQ(animator->GetBoneTransform(engine::HumanBone::HEAD), guard->GetTransform().Find("Body/Hips/Spine/Head"));
  EXPECT_EQ(animator->GetBoneTransform(engine::HumanBone::HIPS), guard->GetTransform().Find("Body/Hips"));
  EXPECT_NE(animator->GetBoneTransform(engine::HumanBone::LEFT_FOOT), nullptr);
  // A bone absent from the map gives null, not a nearby bone or an error.
  EXPECT_EQ(animator->GetBoneTransform(engine::HumanBone::JAW), nullptr);
  // Layers and parameters with their defaults.
  EXPECT_EQ(animator->GetLayerIndex("PointerToTarget"), 1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
  EXPECT_TRUE(animator->GetBool("Armed"));
  ASSERT_EQ(animator->Clips().size(), 4u);
  EXPECT_EQ(animator->Clips()[1].name, "StandShoot");

  // The first step enters the default state. The trigger is set after it, so the start in Idle and
  // the move to StandShoot are seen separately.
  world.Step();
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  animator->SetTrigger("Shoot");
  world.Step();  // the 0.25 s transition starts
  EXPECT_TRUE(animator->IsInTransition(0));
  // A trigger is read like a bool. It is false again because the transition that started has used
  // it up, so it cannot fire a second time.
  EXPECT_FALSE(animator->GetBool("Shoot"));
  world.StepFrames(2);
  // Two frames finish the 0.25 s fade, so the destination has become the current state. Its clock
  // ran during the fade and was not restarted at the end.
  const engine::StateInfo shoot = animator->GetCurrentStateInfo(0);
  EXPECT_TRUE(shoot.IsName("StandShoot"));
  EXPECT_TRUE(shoot.IsTag("Attack"));
  EXPECT_FLOAT_EQ(shoot.normalizedTime, 0.5f);  // 0.25 s of a 0.5 s clip, played during the fade
  // Another 0.25 s adds 0.5 to the normalised time and brings it to 1. While the fade back runs,
  // StandShoot is still the current state and Idle is the next one.
  world.StepFrames(2);  // reaches its exit time: back to Idle over 0.25 s
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Idle"));
  world.StepFrames(2);
  // In the journal below, both states update during a fade, the replaced one first. Its exit is
  // logged before the new state's next update, so a behaviour may see its successor entered before
  // its own exit.
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));

  // Each destination is entered as its fade begins and steps beside the state it replaces.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"idle:enter", "idle:update", "shoot:enter", "idle:update",
                                                 "shoot:update", "idle:exit", "shoot:update", "shoot:update",
                                                 "shoot:update", "idle:enter", "shoot:update", "idle:update",
                                                 "shoot:exit", "idle:update"}));

  // Any-state transition on an integer; it does not repeat while in its destination.
  animator->SetInteger("AgentState", 2);
  // Unlike the trigger, the integer keeps its value, so the condition still holds on the later
  // frames. The last journal line being Idle's exit shows that nothing was logged after it, by
  // Dead or by a second entry.
  world.StepFrames(3);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Dead"));
  EXPECT_EQ(Journal().back(), "idle:exit");
}

TEST_F(CharacterTemplateTest, CharactersShareTheirControllerButNotTheirBehaviours) {
  engine::SceneObject* a = library.InstantiateTemplate("Guard");
  engine::SceneObject* b = library.InstantiateTemplate("Guard");
  ASSERT_TRUE(a && b);
  auto* animA = a->GetComponent<engine::Animator>();
  auto* animB = b->GetComponent<engine::Animator>();
  // The pointers are compared, so both animators read one controller object. Anything that changes
  // during play must therefore live in the animator.
  EXPECT_EQ(animA->Controller(), animB->Controller());
  world.Step();
  animA->SetTrigger("Shoot");
  // One frame starts the fade and two finish it. The same steps advance the second guard, which
  // stays in Idle because the trigger was set on the first alone.
  world.StepFrames(3);
  EXPECT_TRUE(animA->GetCurrentStateInfo(0).IsName("StandShoot"));
  EXPECT_TRUE(animB->GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(CharacterTemplateTest, MissingControllerIsReportedOnceAndLeavesAnEmptyAnimator) {
  engine::LogCapture log;
  // Created asleep so that the path is in place before waking, which is when the controller is
  // looked up.
  engine::SceneObject& o = world.CreateObjectAsleep("Ghost", nullptr);
  auto& anim = o.AddComponent<engine::Animator>();
  anim.controllerPath = "Animators/Nobody";
  world.Awaken(o);
  engine::SceneObject& o2 = world.CreateObjectAsleep("Ghost2", nullptr);
  // The second object asks for the same missing path and must add no second error, so the failed
  // lookup has to be remembered.
  o2.AddComponent<engine::Animator>().controllerPath = "Animators/Nobody";
  world.Awaken(o2);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Animators/Nobody"), 1);
  EXPECT_EQ(anim.Controller(), nullptr);
  EXPECT_EQ(anim.LayerCount(), 0);
  // With no layers, stepping and asking for layer 0 must still work, and the state returned
  // matches no name.
  world.Step();
  EXPECT_FALSE(anim.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(CharacterTemplateTest, ClipPlayerFromATemplateAndAClipFromResources) {
  engine::LogCapture log;
  engine::SceneObject* gate = library.InstantiateTemplate("Gate");
  ASSERT_NE(gate, nullptr);
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries()[0].text;
  auto* player = gate->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(player, nullptr);
  // Four frames are 0.5 s, at which the bar has turned 45 degrees. Nothing calls Play, so the
  // template itself must have started the clip.
  world.StepFrames(4);  // plays automatically
  EXPECT_NEAR(gate->GetTransform().Find("Bar")->LocalEulerAngles().z, 45.0f, 1e-3f);

  std::shared_ptr<const engine::MotionClip> lift = engine::AnimationSystem::Of(world).LoadClip("Clips/Lift");
  ASSERT_NE(lift, nullptr);
  EXPECT_EQ(lift->name, "Lift");
  EXPECT_EQ(lift->wrapMode, engine::ClipWrapMode::LOOP);
  // Loading the same path again returns the same object, so clips are shared and not read anew.
  EXPECT_EQ(engine::AnimationSystem::Of(world).LoadClip("Clips/Lift"), lift);
  player->AddClip(lift);
  // STOP_ALL ends the clip that started by itself, leaving Lift alone. After 2.5 s the 2 s loop is
  // 0.5 s into its second pass, hence a height of 0.5.
  player->Play("Lift", engine::ClipPlayMode::STOP_ALL);
  world.StepFrames(20);  // 2.5 s of a looping 2 s clip
  EXPECT_NEAR(gate->GetTransform().LocalPosition().y, 0.5f, 1e-5f);
}

TEST_F(CharacterTemplateTest, ControllerStatesFindTheirBoneClipsInTheClipFolder) {
  engine::LogCapture log;
  auto c = engine::AnimationSystem::Of(world).LoadController("Animators/Posed");
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->layers.size(), 1u);
  const std::vector<engine::AnimatorState>& states = c->layers[0].states;
  ASSERT_EQ(states.size(), 4u);
  // The first two states name the same clip and share one object. Their lengths still differ: the
  // first takes the clip's 1.5, while the second has its own 4, which wins.
  ASSERT_NE(states[0].motion, nullptr);
  EXPECT_EQ(states[0].motion->name, "Wave");
  EXPECT_FLOAT_EQ(states[0].clipLength, 1.5f);  // no length given: the clip's
  EXPECT_EQ(states[1].motion, states[0].motion);  // read once
  EXPECT_FLOAT_EQ(states[1].clipLength, 4.0f);
  EXPECT_EQ(states[2].motion, nullptr);
  // This state also has no motion, yet the single error below belongs to states[2]. A state
  // without a clip is therefore valid, and only a clip path that cannot be found is reported.
  EXPECT_EQ(states[3].motion, nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR,
                                "Posed.json: layers[0].states[2].clip: no bone clip at resource path 'Clips/Posed/Nope'"),
            1) << (log.Entries().empty() ? "no error" : log.Entries()[0].text);
}

}  // namespace
