// The developer test components on a small scene: a rifleman from the game's template on a floor
// with a navigation mesh, the player beside a cover, a cutscene director and a villain. Each key,
// pressed and released through scripted input, does its action. The rifleman's animator is
// switched off, so that what a key sets on it stays there to be read.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/SceneLoader.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/RigidBody.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequenceDirector.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/motion/RagDoll.h"
#include "game/world/Villain.h"
#include "game/world/devtest/test.h"
#include "game/world/devtest/test1.h"
#include "game/world/devtest/testRagdoll.h"
#include "tests/game/world/PlayerWorld.h"

namespace worldtest {
namespace {

using engine::KeyCode;
using engine::Vector3;

// What the rows act on and read.
struct DevScene {
  // The members are references, so a DevScene can be built only when all of these objects exist,
  // and it must not be used after them. It owns none of them.
  engine::World& world;
  engine::ContentLibrary& content;
  Npc& rifleman;
  Player& player;
  engine::Transform& goal;
  engine::SequenceDirector& cg;
  Villain& villain;
  int activations = 0;  // scene activations, once the row has a scene loader

  engine::Animator& Anim() const { return *rifleman.Animator(); }
  // Whether the trigger is set (and clears it).
  bool Took(const char* trigger) const {
    // Reading a trigger uses it up: a second call returns false until the trigger is set again. A
    // condition should therefore call this once per trigger.
    const bool set = Anim().GetBool(trigger);
    Anim().ResetTrigger(trigger);
    return set;
  }
};

enum class Kind : int { TEST = 0, TEST1 = 1, TEST1_ON_PLAYER = 2, TEST_RAGDOLL = 3 };

// One row of the key test. Its holds condition must be false before the key and true after it, so
// a row whose result is already the starting state needs a before step to move away from it.
struct KeyCase {
  const char* name;
  Kind kind;
  KeyCode key;
  void (*before)(DevScene&);  // may be null
  bool (*holds)(DevScene&);
  bool held = false;  // held down through the frames, not released
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class DevTestComponentsTest : public PlayerWorld, public ::testing::WithParamInterface<KeyCase> {
 protected:
  DevTestComponentsTest() {
    engine::SceneObject& stage = world.CreateObject("Stage");
    stage.AddComponent<engine::NavigationSurface>();
    engine::SceneObject& floor = world.CreateObject("Floor", stage.GetTransform());
    // The box is 0.2 high and centred at -0.1, so its top lies at y = 0, the height at which the
    // rifleman and the goal are placed.
    floor.GetTransform().SetPosition(Vector3(0.0f, -0.1f, 0.0f));
    floor.AddComponent<engine::BoxCollider>().SetSize(Vector3(40.0f, 0.2f, 40.0f));

    Npc& rifleman = SpawnAs<Npc>("Soldier", Vector3(0.0f));
    // With the behaviour tree off, the rifleman makes no decisions of his own that could be
    // mistaken for the effect of a key.
    rifleman.BehaviorTreeAgent()->SetEnabled(false);
    engine::SceneObject& goal = world.CreateObject("Goal");
    goal.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 5.0f));

    auto sequence = std::make_shared<engine::SequenceAsset>();
    // The row that skips to the end compares the director's time with this same 12.0.
    sequence->duration = 12.0;
    auto& cg = world.CreateObject("Cutscene").AddComponent<engine::SequenceDirector>();
    // The director neither starts by itself nor is driven by the frames, so playing, or a time of
    // exactly 12.0, has to come from a row's before step or from its key.
    cg.playOnStart = false;
    cg.updateMode = engine::DirectorUpdateMode::MANUAL;
    cg.SetSequence(sequence);

    Villain& villain = world.CreateObject("Villain").AddComponent<Villain>();
    MakePlayer(&MakeCover(Vector3(2.0f, 1.5f, 0.0f)));  // a frame: the navigation mesh too
    // This waits until MakePlayer has run its frame; from here on nothing but the component and
    // the rows should change the animator's parameters.
    rifleman.Animator()->SetEnabled(false);
    rifleman.target = player;
    // The player is dereferenced here, so this must follow MakePlayer. The heap keeps the DevScene
    // at one address, which the scene row's listener relies on, as it captures it by reference.
    scene = std::make_unique<DevScene>(DevScene{world, content, rifleman, *player, goal.GetTransform(), cg, villain});
  }

  void Add(Kind kind) {
    // The Tab row acts on the player's own cover state, so its component goes on the player; the
    // other kinds go on the rifleman.
    engine::SceneObject& o = kind == Kind::TEST1_ON_PLAYER ? player->GetSceneObject() : scene->rifleman.GetSceneObject();
    switch (kind) {
      case Kind::TEST: o.AddComponent<test>().target = &scene->goal; break;
      case Kind::TEST1:
      case Kind::TEST1_ON_PLAYER: {
        test1& t = o.AddComponent<test1>();
        t.cg = &scene->cg;
        t.villain = &scene->villain;
        break;
      }
      case Kind::TEST_RAGDOLL: o.AddComponent<testRagdoll>(); break;
    }
  }
  void Script(engine::ScriptedInput::ActionKind kind, KeyCode key) {
    engine::ScriptedInput::Action a;
    // The action is stamped with the present time, so it falls due in the frames stepped after
    // this call and not in those before it.
    a.time = world.GetClock().UnscaledTime();
    a.kind = kind;
    a.key = key;
    input->Add(a);
  }

  std::unique_ptr<DevScene> scene;
};

TEST_P(DevTestComponentsTest, AKeyDoesItsAction) {
  const KeyCase& c = GetParam();
  Add(c.kind);
  world.Step();  // the component's first frame
  // The preparation runs after the component's first frame, so that nothing done in that frame can
  // overwrite it.
  if (c.before != nullptr) c.before(*scene);
  world.StepFrames(40);
  // These 40 frames without a key show that the condition does not come true by itself; the same
  // number of frames after the key must then bring it about.
  ASSERT_FALSE(c.holds(*scene)) << "before the key";
  Script(c.held ? engine::ScriptedInput::ActionKind::KEY_DOWN : engine::ScriptedInput::ActionKind::KEY, c.key);
  world.StepFrames(40);
  EXPECT_TRUE(c.holds(*scene)) << Errors();
}

float Moving(DevScene& s) { return s.Anim().GetFloat("Moving"); }
float Pose(DevScene& s) { return s.Anim().GetFloat("AgentPose"); }

const KeyCase kKeyCases[] = {
    {"TestSpaceWalksToTheTarget", Kind::TEST, KeyCode::SPACE, nullptr,
     [](DevScene& s) {
       // The goal at (5, 0, 5) is about 7.1 units from the rifleman's start, so he is still on his
       // way when this is read. HasPath also requires that a route was found on the navigation
       // mesh.
       const engine::NavigationAgent* agent = s.rifleman.NavMeshAgent();
       return agent->HasPath() && engine::Distance(agent->Destination(), s.goal.Position()) < 0.1f;
     }},
    {"Test1Kills", Kind::TEST, KeyCode::ALPHA1, nullptr,
     [](DevScene& s) {
       // The variant must lie in 0 to 5. Took comes after the state checks, so before the key,
       // when he is not yet HIT, the trigger is not touched.
       const int variant = s.Anim().GetInteger("RndVal");
       return s.rifleman.agentState == AgentState::HIT && !s.rifleman.BehaviorTreeAgent()->Enabled() &&
              !s.rifleman.NavMeshAgent()->Enabled() && s.Took("Dead") && variant >= 0 && variant <= 5;
     }},
    {"Test0Stops", Kind::TEST, KeyCode::ALPHA0, [](DevScene& s) { s.Anim().SetFloat("Moving", 1.0f); },
     [](DevScene& s) { return Moving(s) == 0.0f; }},
    {"Test2Shoots", Kind::TEST, KeyCode::ALPHA2, nullptr, [](DevScene& s) { return s.Took("Shoot"); }},
    {"Test1LReloadsTheScene", Kind::TEST1, KeyCode::L,
     [](DevScene& s) {
       auto& loader = s.world.AddSystem<engine::SceneLoader>(s.world, s.content);
       engine::Scene* menu = loader.LoadScene("MainMenu", engine::SceneLoadMode::ADDITIVE);
       // A failed ASSERT leaves only this lambda, not the test, which goes on to step its frames
       // with the failure recorded.
       ASSERT_NE(menu, nullptr);
       s.world.SetActiveScene(*menu);
       // The listener is added after the menu has been made the active scene, so that the count is
       // for the reload that the key asks for. The comparison adds 1 for MainMenu and 0 for
       // another scene.
       loader.SceneActivated.AddListener([&s](engine::Scene& scene) { s.activations += scene.Name() == "MainMenu"; });
     },
     [](DevScene& s) { return s.activations == 1; }},
    {"Test1CCrouches", Kind::TEST1, KeyCode::C, nullptr, [](DevScene& s) { return Pose(s) == 1.0f; }},
    {"Test1SStands", Kind::TEST1, KeyCode::S, [](DevScene& s) { s.Anim().SetFloat("AgentPose", 0.5f); },
     [](DevScene& s) { return Pose(s) == 0.0f; }},
    {"Test1BDropsTheTarget", Kind::TEST1, KeyCode::B, nullptr, [](DevScene& s) { return !s.rifleman.target; }},
    {"Test1Throws", Kind::TEST1, KeyCode::ALPHA1, nullptr, [](DevScene& s) { return s.Took("Throw"); }},
    {"Test13EndsTheWait", Kind::TEST1, KeyCode::ALPHA3, nullptr, [](DevScene& s) { return s.Took("WaitEnd"); }},
    {"Test19Moves", Kind::TEST1, KeyCode::ALPHA9, nullptr, [](DevScene& s) { return Moving(s) == 1.0f; }},
    {"Test1TabLeavesTheCover", Kind::TEST1_ON_PLAYER, KeyCode::TAB,
     [](DevScene& s) {
       // The player first takes the cover the fixture built at x = 2. Asserting DODGE makes sure
       // that the later DUTY means leaving it, not never having entered it.
       s.player.DodgeIn();
       s.world.StepFrames(40);
       ASSERT_EQ(s.player.agentState, AgentState::DODGE);
     },
     [](DevScene& s) { return s.player.agentState == AgentState::DUTY; }},
    {"Test1EnterPlaysTheCutscene", Kind::TEST1, KeyCode::KEYPAD_ENTER, nullptr,
     [](DevScene& s) { return s.cg.IsPlaying(); }},
    {"Test1PlusSkipsToTheEnd", Kind::TEST1, KeyCode::KEYPAD_PLUS, [](DevScene& s) { s.cg.Play(); },
     [](DevScene& s) { return s.cg.Time() == 12.0; }},
    {"Test1MinusStops", Kind::TEST1, KeyCode::KEYPAD_MINUS, [](DevScene& s) { s.cg.Play(); },
     [](DevScene& s) { return s.cg.State() == engine::DirectorState::STOPPED; }},
    {"Test1DivideCrashes", Kind::TEST1, KeyCode::KEYPAD_DIVIDE, nullptr,
     [](DevScene& s) { return s.rifleman.agentState == AgentState::CRASH; }},
    {"Test1MultiplyReleases", Kind::TEST1, KeyCode::KEYPAD_MULTIPLY, nullptr,
     [](DevScene& s) { return s.villain.agentState == AgentState::CRASH; }},
    {"RagdollWhileAKeyIsHeld", Kind::TEST_RAGDOLL, KeyCode::X, nullptr,
     [](DevScene& s) {
       const Daruvex::Effect::RagDoll* ragDoll = s.rifleman.RagDoll();
       // The head's speed is checked as well as the enabled flag, since it shows the bones really
       // moving. The row's final true keeps the key down throughout the frames.
       const engine::RigidBody* head = ragDoll->GetRagdollBone(engine::HumanBone::HEAD);
       return ragDoll->Enabled() && !s.rifleman.NavMeshAgent()->Enabled() && !s.rifleman.BehaviorTreeAgent()->Enabled() &&
              head != nullptr && engine::Magnitude(head->Velocity()) > 0.1f;
     },
     true},
};
INSTANTIATE_TEST_SUITE_P(DevTest, DevTestComponentsTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The buttons' handlers put aiming and watching in place of each other.
TEST_F(DevTestComponentsTest, AimAndWatchButtonsTakeEachOthersPlace) {
  // This test runs once without a row, so it must not call GetParam. The handlers are called
  // directly, with no key and no frame in between.
  test1& t = player->GetSceneObject().AddComponent<test1>();
  PlayerInput& in = Input();
  // Watching starts switched on, so that the first click has something to clear; the second click
  // then checks the same exchange the other way round.
  in.SetWatch(true);
  t.OnClickAim();
  EXPECT_TRUE(in.Aim());
  EXPECT_FALSE(in.Watch());
  t.OnClickWatch();
  EXPECT_TRUE(in.Watch());
  EXPECT_FALSE(in.Aim());
  t.OnClickShoot();
  EXPECT_TRUE(in.Shoot());
}

}  // namespace
}  // namespace worldtest
