// The characters' movement tasks in their trees, read from documents, on a real navigation mesh
// with riflemen made from the game's template: what each start sets (pose, state, speed, marker,
// target), what arriving and resting do, and the data errors that fail a task without a crash.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "game/world/ArrowMgr.h"
#include "game/world/Cover.h"
#include "game/world/MyDogWalkTo.h"
#include "game/world/MyGuard.h"
#include "game/world/MyPatrol.h"
#include "game/world/MySearch.h"
#include "game/world/MySeek.h"
#include "game/world/MySeekRandom.h"
#include "game/world/MySeekSound.h"
#include "game/world/MyWalkTo.h"
#include "game/world/MyWander.h"
#include "game/world/Sensor.h"
#include "tests/framework/ai/BtTestTypes.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using Daruvex::AI::BT::BehaviorTreeAgent;
using Daruvex::AI::BT::BehaviorTreeAsset;
using Daruvex::AI::BT::TaskStatus;
using Daruvex::AI::BT::testing::TaskXml;
using Daruvex::AI::BT::testing::TreeXml;
using engine::Vector3;

// JSON for a task parameter that refers to a scene object by its name. The path goes in verbatim,
// so it must hold no quotes or backslashes.
std::string Named(const std::string& path) { return "{\"_dynamic\":false,\"name\":\"0:" + path + "\"}"; }
// JSON for a position. std::to_string writes six decimals, so Vector3(8.0f) gives 8.000000 for
// each of x, y and z.
std::string Point(const Vector3& p) {
  return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + ",\"z\":" + std::to_string(p.z) + "}";
}
// Distance along the floor: both heights are set to zero first, so (0, 1, 0) and (3, 0, 4) are 5
// apart. Arrival checks use it because a goal such as a corpse's hips may not lie at the height of
// the walker's feet.
float Flat(const Vector3& a, const Vector3& b) { return glm::distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z)); }

// The stage the movement tests share. Soldier() spawns a character, silences its own tree and
// gives it a one-task tree through Tree(), which records the tree in `trees`; StatusOf() and
// Logic() later find it there by its scene object. Nothing runs until a test steps the world,
// apart from what a task does when its tree is added.
class MovementTasksTest : public CombatWorld {
 protected:
  MovementTasksTest() {
    // The surface sits on the parent and the floor's collider on a child beneath it.
    engine::SceneObject& stage = world.CreateObject("Stage");
    stage.AddComponent<engine::NavigationSurface>();
    engine::SceneObject& floor = world.CreateObject("Floor", stage.GetTransform());
    floor.GetTransform().SetPosition(Vector3(0.0f, -0.1f, 0.0f));
    // Centred at y = -0.1 and 0.2 thick, the box has its top at y = 0, where the characters stand.
    // It reaches 20 units from the origin along x and z, so a character at (100, 0, 100) is off
    // the mesh.
    floor.AddComponent<engine::BoxCollider>().SetSize(Vector3(40.0f, 0.2f, 40.0f));

    // The object is made asleep so that the marker templates are in place before Awaken() wakes
    // the manager.
    engine::SceneObject& a = world.CreateObjectAsleep("Arrows", nullptr);
    arrows = &a.AddComponent<ArrowMgr>();
    for (auto [type, name] : {std::pair{ArrowType::ENEMY, "ArrowEnemy"}, std::pair{ArrowType::CONFUSE, "ArrowConfuse"}}) {
      ArrowData data;
      data.arrowType = type;
      data.arrowTemplate = content.TemplateObject(name);
      arrows->_arrowTemplates.push_back(data);
    }
    world.Awaken(a);
    world.Step();  // the navigation mesh
  }

  // A rifleman at `at` (facing `yaw`) running the one-task tree `task` instead of his idle tree.
  Npc& Soldier(const char* name, const Vector3& at, const std::string& task, float yaw = 0.0f,
               const std::function<void(Npc&)>& before = {}) {
    // The order matters: the template's own tree is switched off before any step, `before`
    // prepares the character, and only then is the test's tree added, because tasks already
    // examine their character at that moment.
    Npc& npc = SpawnAs<Npc>("Soldier", at, yaw);
    npc.GetSceneObject().SetName(name);
    npc.BehaviorTreeAgent()->SetEnabled(false);
    if (before) before(npc);
    Tree(npc.GetSceneObject(), task);
    return npc;
  }
  // Adds a tree built from the task's XML. The default parameters turn restarting off, since the
  // tests read SUCCESS or FAILURE after the task has ended.
  BehaviorTreeAgent& Tree(engine::SceneObject& o, const std::string& task,
                          const char* btParams = "{\"restartOnTurnCompleted\":false,\"shareVariableNames\":[]}") {
    auto& tree = o.AddComponent<BehaviorTreeAgent>(std::make_shared<BehaviorTreeAsset>(TreeXml(task, "", btParams)));
    trees.push_back(&tree);
    return tree;
  }
  // The status of the tree's one task (the entry's child).
  TaskStatus StatusOf(const engine::SceneObject& o) const {
    // Only recorded trees are searched, so the template's disabled tree is not mistaken for the
    // one under test. An object with no recorded tree yields NONE, which makes a wait for SUCCESS
    // run out instead of crashing.
    for (BehaviorTreeAgent* t : trees) {
      if (&t->GetSceneObject() == &o && t->Tree() != nullptr) return t->Tree()->Tasks().at(1)->Status();
    }
    return TaskStatus::NONE;
  }
  // The parameters and logic of the first task of type Node in the object's recorded tree, or null
  // if there is none. The pointer is borrowed from the task, so it must not be used after the tree
  // is gone.
  template <class Node>
  auto* Logic(const engine::SceneObject& o) const {
    for (BehaviorTreeAgent* t : trees) {
      if (&t->GetSceneObject() != &o || t->Tree() == nullptr) continue;
      for (const auto& task : t->Tree()->Tasks()) {
        if (auto* n = dynamic_cast<Node*>(task.get())) return n->taskParams.get();
      }
    }
    // A deduced return type must be the same at every return, so the null is cast to the pointer
    // type that the loop returns.
    return static_cast<decltype(std::declval<Node&>().taskParams.get())>(nullptr);
  }
  // Steps until `done` holds, at most `seconds`; whether it did.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    // Counts 60 steps to the second, so 15 seconds allow 900 steps. The world steps before the
    // first check, so a condition that already holds still costs one step.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      world.Step();
      if (done()) return true;
    }
    return false;
  }
  // A bare named object that a task document can refer to through Named().
  engine::SceneObject& Mark(const char* name, const Vector3& at) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
  }
  // A mark that also carries a Cover, so that a character arriving there has a cover status to
  // read.
  engine::SceneObject& CoverPoint(const char* name, const Vector3& at, CoverStatus status) {
    engine::SceneObject& o = Mark(name, at);
    o.AddComponent<Cover>().coverStatus = status;
    return o;
  }
  // The rifleman's template has no nose: a smell that senses nothing by itself, holding `corpse`.
  static void GiveSmell(Npc& npc, Npc* corpse) {
    // The smell and the character are linked by hand in both directions. `corpse` may be null,
    // which stands for a dog that has found nothing.
    Smell& smell = npc.GetSceneObject().AddComponent<Smell>();
    smell.SetEnabled(false);
    smell.npc = &npc;
    smell.corpseFound = corpse;
    npc.smell = &smell;
  }
  // The animator's walk parameter, which the tests expect to be 1 on the way and 0 at rest.
  static float Moving(const Npc& npc) { return npc.Animator()->GetFloat("Moving"); }
  static Vector3 At(const Npc& npc) { return npc.GetTransform().Position(); }
  // Whether any log entry contains `text`; a part of the message is enough.
  bool Logged(const std::string& text) const {
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  ArrowMgr* arrows = nullptr;
  // Borrowed pointers to components that belong to the world's objects. A test that destroyed such
  // an object would have to drop its entry here before calling StatusOf() or Logic().
  std::vector<BehaviorTreeAgent*> trees;
};

// ---- Start steps ------------------------------------------------------------------------------

struct StartCase {
  // One movement task with its parameters and what its start must leave on the character. `params`
  // is a std::string because some cases build it with Named().
  const char* name;
  const char* task;
  std::string params;
  AgentPose pose;
  AgentState state;
  float speed;
  ArrowType marker;
};

class MovementStart : public MovementTasksTest, public ::testing::WithParamInterface<StartCase> {};

// The pose and state are set before the speed is taken from them: a character that was lying in
// combat (speed 0) must start at the speed of its new pose and state.
TEST_P(MovementStart, SetsPoseAndStateThenTheSpeedTheyGive) {
  // One setup serves all the cases: the character gets a cover, a cover list, a patrol path, a
  // heard sound and a corpse, and each task takes what it needs. It starts prone, a pose that no
  // case expects, so a task that failed to set the pose would show.
  const StartCase& c = GetParam();
  engine::SceneObject& cover = CoverPoint("CoverA", Vector3(6.0f, 0.0f, 0.0f), CoverStatus::NONE);
  Mark("Far", Vector3(-8.0f, 0.0f, 6.0f));
  Npc& corpse = SpawnAs<Npc>("Soldier", Vector3(5.0f, 0.0f, 5.0f));
  corpse.BehaviorTreeAgent()->SetEnabled(false);
  Npc& npc = Soldier("Walker", Vector3(0.0f), TaskXml(c.task, 0, c.params), 0.0f, [&](Npc& n) {
    n.DoCombat();
    n.Prone();
    n.cover = &cover;
    n.aiInfo.readyToCovers = {&cover.GetTransform()};
    n.aiInfo.patrolPath = {&cover.GetTransform()};
    n.hear->hearSoundData = {true, Vector3(-5.0f, 0.0f, -5.0f), MakeSoundType::BARK};
    GiveSmell(n, &corpse);
  });
  // Long enough for the task to start and far too short to arrive: at speed 3, three frames cover
  // 0.15 units, while the nearest goal is at least 4 away. That is why the status must still be
  // RUNNING.
  world.StepFrames(3);
  EXPECT_EQ(npc.agentPose, c.pose);
  EXPECT_EQ(npc.agentState, c.state);
  EXPECT_FLOAT_EQ(npc.NavMeshAgent()->speed, c.speed);
  EXPECT_EQ(npc.arrowType, c.marker);
  EXPECT_FLOAT_EQ(Moving(npc), 1.0f) << "walking";
  EXPECT_EQ(StatusOf(npc.GetSceneObject()), TaskStatus::RUNNING);
  EXPECT_EQ(Errors(), "");
}

// The speed follows from pose and state together: 2 crouching in combat, 3 standing in combat, 1
// standing on duty. Only the search and the walk to a sound raise the confused marker. The last
// argument names each test after its case, and GoogleTest needs those names to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Tasks, MovementStart,
    ::testing::Values(
        StartCase{"SeekCrouching", "MySeek", "{\"crouch\":true}", AgentPose::CROUCH, AgentState::COMBAT, 2.0f,
                  ArrowType::NONE},
        StartCase{"SeekStanding", "MySeek", "{\"crouch\":false}", AgentPose::STAND, AgentState::COMBAT, 3.0f,
                  ArrowType::NONE},
        StartCase{"SeekRandomCrouching", "MySeekRandom", "{\"_Crouch\":true,\"targets\":[" + Named("Far") + "]}",
                  AgentPose::CROUCH, AgentState::COMBAT, 2.0f, ArrowType::NONE},
        StartCase{"Search", "MySearch", "{\"minWanderDistance\":4,\"maxWanderDistance\":6}", AgentPose::STAND,
                  AgentState::COMBAT, 3.0f, ArrowType::CONFUSE},
        StartCase{"SeekSound", "MySeekSound", "{}", AgentPose::STAND, AgentState::COMBAT, 3.0f, ArrowType::CONFUSE},
        StartCase{"WalkTo", "MyWalkTo", "{\"target\":" + Named("Far") + "}", AgentPose::STAND, AgentState::DUTY, 1.0f,
                  ArrowType::NONE},
        StartCase{"Patrol", "MyPatrol", "{}", AgentPose::STAND, AgentState::DUTY, 1.0f, ArrowType::NONE},
        StartCase{"Wander", "MyWander", "{\"minWanderDistance\":4,\"maxWanderDistance\":6}", AgentPose::STAND,
                  AgentState::DUTY, 1.0f, ArrowType::NONE},
        StartCase{"DogWalkTo", "MyDogWalkTo", "{}", AgentPose::STAND, AgentState::DUTY, 1.0f, ArrowType::NONE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTasksTest, StartsThatClearTheCoverAndStartsThatChooseIt) {
  engine::SceneObject& cover = CoverPoint("CoverA", Vector3(6.0f, 0.0f, 0.0f), CoverStatus::CROUCH);
  // Both roamers begin with a cover, so an empty one after the first step shows that the start
  // cleared it.
  const auto withCover = [&](Npc& n) { n.cover = &cover; };
  Npc& patrol = Soldier("Patroller", Vector3(-6.0f, 0.0f, -6.0f), TaskXml("MyPatrol", 0, "{}"), 0.0f, withCover);
  Npc& wander = Soldier("Wanderer", Vector3(-6.0f, 0.0f, 6.0f), TaskXml("MyWander", 0, "{}"), 0.0f, withCover);
  // The seeker has no cover yet, only a list of one, so the draw can have just one outcome.
  Npc& seek = Soldier("Seeker", Vector3(6.0f, 0.0f, 6.0f), TaskXml("MySeek", 0, "{}"), 0.0f,
                      [&](Npc& n) { n.aiInfo.readyToCovers = {&cover.GetTransform()}; });
  world.Step();
  EXPECT_FALSE(patrol.cover);
  EXPECT_FALSE(wander.cover);
  EXPECT_EQ(Logic<MySeek>(seek.GetSceneObject())->target.Value().Get(), &cover) << "its one cover drawn";
}

// ---- Walking and arriving ------------------------------------------------------------------------

TEST_F(MovementTasksTest, AWalkerReachesItsMarkAndTakesItAsItsCover) {
  // About 7.2 units from the start, which takes a little over 7 seconds at the duty speed of 1,
  // well within the 15 allowed below.
  engine::SceneObject& mark = Mark("Mark", Vector3(6.0f, 0.0f, 4.0f));
  Npc& npc = Soldier("Walker", Vector3(0.0f), TaskXml("MyWalkTo", 0, "{\"target\":" + Named("Mark") + "}"));
  world.StepFrames(10);
  // These read the animator's parameters, not the character's fields, and so check that state and
  // pose were passed on to the animation.
  EXPECT_EQ(npc.Animator()->GetInteger("AgentState"), static_cast<int>(AgentState::DUTY));
  EXPECT_FLOAT_EQ(npc.Animator()->GetFloat("AgentPose"), 0.0f);
  EXPECT_FLOAT_EQ(Moving(npc), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return StatusOf(npc.GetSceneObject()) == TaskStatus::SUCCESS; }, 15.0f)) << Errors();
  // The walker may stop a little short of its goal, so arriving means being within 0.6 units.
  EXPECT_LT(Flat(At(npc), mark.GetTransform().Position()), 0.6f);
  EXPECT_FLOAT_EQ(Moving(npc), 0.0f);
  EXPECT_EQ(npc.cover.Get(), &mark);
  EXPECT_EQ(npc.CoverStatus(), CoverStatus::NONE) << "a mark with no Cover reads as none";
}

// A cover's status and the pose a seeker must take on reaching it.
struct ArrivalCase {
  const char* name;
  CoverStatus cover;
  AgentPose pose;
};

class SeekArrival : public MovementTasksTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(SeekArrival, TakesThePoseOfTheCoverItReached) {
  const ArrivalCase& c = GetParam();
  // About 2.8 units away: even at the crouching speed of 2 the walk takes under 1.5 of the 5
  // seconds allowed.
  engine::SceneObject& cover = CoverPoint("Cover", Vector3(2.0f, 0.0f, 2.0f), c.cover);
  Npc& npc = Soldier("Seeker", Vector3(0.0f), TaskXml("MySeek", 0, "{}"), 0.0f,
                     [&](Npc& n) { n.aiInfo.readyToCovers = {&cover.GetTransform()}; });
  ASSERT_TRUE(StepUntil([&] { return StatusOf(npc.GetSceneObject()) == TaskStatus::SUCCESS; }, 5.0f)) << Errors();
  EXPECT_EQ(npc.cover.Get(), &cover);
  EXPECT_EQ(npc.agentPose, c.pose);
  EXPECT_FLOAT_EQ(Moving(npc), 0.0f);
}

// Both the up-down and the crouching cover make the seeker crouch and the prone one makes it lie
// down; at a corner, or with no status, it stands.
INSTANTIATE_TEST_SUITE_P(Covers, SeekArrival,
                         ::testing::Values(ArrivalCase{"UpDown", CoverStatus::UP_DOWN, AgentPose::CROUCH},
                                           ArrivalCase{"Crouch", CoverStatus::CROUCH, AgentPose::CROUCH},
                                           ArrivalCase{"Prone", CoverStatus::PRONE, AgentPose::PRONE},
                                           ArrivalCase{"None", CoverStatus::NONE, AgentPose::STAND},
                                           ArrivalCase{"LeftCorner", CoverStatus::LEFT_CORNER, AgentPose::STAND},
                                           ArrivalCase{"RightCorner", CoverStatus::RIGHT_CORNER, AgentPose::STAND}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTasksTest, SeekWithNeitherCoverNorTargetStopsAndSucceedsAtOnce) {
  // The document gives only a position, which does not count as a target here: the seeker must
  // stay where it is. Move() sets the walk animation going beforehand, so a value of 0 afterwards
  // proves that the task stopped it.
  Npc& npc = Soldier("Seeker", Vector3(0.0f), TaskXml("MySeek", 0, "{\"targetPosition\":" + Point(Vector3(8.0f)) + "}"),
                     0.0f, [](Npc& n) { n.Move(); });
  world.Step();
  EXPECT_EQ(StatusOf(npc.GetSceneObject()), TaskStatus::SUCCESS);
  EXPECT_FLOAT_EQ(Moving(npc), 0.0f);
  // Half a second more, to catch a character that reports success but still drifts towards the
  // position.
  world.StepFrames(30);
  EXPECT_LT(Flat(At(npc), Vector3(0.0f)), 0.05f);
  EXPECT_EQ(Errors(), "");
}

TEST_F(MovementTasksTest, SeekingASoundGoesThereConfusedAndDealsWithItOnArrival) {
  // About 8.6 units away. At speed 3 the walk takes nearly 3 seconds, so after the first 30 frames
  // the sentry is still on his way.
  const Vector3 sound(-5.0f, 0.0f, 7.0f);
  Npc& npc = Soldier("Sentry", Vector3(0.0f), TaskXml("MySeekSound", 0, "{}"), 0.0f,
                     [&](Npc& n) { n.hear->hearSoundData = {true, sound, MakeSoundType::HIT}; });
  world.StepFrames(30);
  EXPECT_TRUE(npc.hear->hearSoundData.soundHeard) << "kept while walking";
  EXPECT_EQ(npc.arrowType, ArrowType::CONFUSE);
  EXPECT_TRUE(arrows->HasArrow(npc.GetSceneObject()));
  ASSERT_TRUE(StepUntil([&] { return StatusOf(npc.GetSceneObject()) == TaskStatus::SUCCESS; }, 10.0f)) << Errors();
  EXPECT_LT(Flat(At(npc), sound), 0.6f);
  // Arriving uses the sound up and turns the marker from confused back to enemy.
  EXPECT_FALSE(npc.hear->hearSoundData.soundHeard);
  EXPECT_EQ(npc.arrowType, ArrowType::ENEMY);
  EXPECT_FLOAT_EQ(Moving(npc), 0.0f);
}

// The shipped sentry's tree: a heard sound sends him there, and there he searches.
TEST_F(MovementTasksTest, ASentryWalksToASoundThenSearchesThere) {
  const Vector3 sound(6.0f, 0.0f, -4.0f);
  Npc& npc = SpawnAs<Npc>("Soldier", Vector3(0.0f));
  npc.GetSceneObject().SetName("Sentry");
  npc.BehaviorTreeAgent()->SetEnabled(false);
  // The sound is set before the tree is added, so the tree finds it at its first tick.
  npc.hear->hearSoundData = {true, sound, MakeSoundType::UNKNOWN};
  const std::optional<std::string> sentry = content.LoadResourceText("BTAssets/Sentry");
  ASSERT_TRUE(sentry.has_value());
  auto& tree = npc.GetSceneObject().AddComponent<BehaviorTreeAgent>(std::make_shared<BehaviorTreeAsset>(*sentry));
  // The loaded text is a whole tree document, so it bypasses Tree(), which would wrap it in
  // another; it must then be recorded by hand for Logic() to find it.
  trees.push_back(&tree);
  MySearchImpl* search = Logic<MySearch>(npc.GetSceneObject());
  ASSERT_NE(search, nullptr);
  // This tree goes on to search after the walk, so arrival is recognised by the sound being
  // cleared, not by a final status.
  ASSERT_TRUE(StepUntil([&] { return !npc.hear->hearSoundData.soundHeard; }, 10.0f)) << Errors();
  EXPECT_LT(Flat(At(npc), sound), 0.6f);
  world.StepFrames(30);
  EXPECT_EQ(npc.arrowType, ArrowType::CONFUSE) << "searching";
  EXPECT_EQ(npc.agentState, AgentState::COMBAT);
  EXPECT_FLOAT_EQ(npc.NavMeshAgent()->speed, 3.0f);
  // The search picks its goals around where the sentry stopped, which may itself be up to 0.6 from
  // the sound, so the two distances add up.
  EXPECT_LT(Flat(npc.NavMeshAgent()->Destination(), sound), search->maxWanderDistance + 0.6f) << "round where the sound was";
  EXPECT_EQ(Errors(), "");
}

TEST_F(MovementTasksTest, TheGuardWalksBackToThePostItWokeAtAndReusesIt) {
  const Vector3 post(4.0f, 0.0f, -3.0f);
  Npc& npc = Soldier("Guard", post, TaskXml("MyGuard", 0, "{}"), 90.0f);
  // Taken before he is moved, to compare with the facing stored in the post.
  const engine::Quaternion facing = npc.GetTransform().Rotation();
  // Called away before his tree first ticks.
  ASSERT_TRUE(npc.NavMeshAgent()->Warp(Vector3(-6.0f, 0.0f, 5.0f)));
  // The first tick comes only after the warp. The post must still lie at the spawn point, which
  // shows that it was recorded when the tree was added and not when the task started.
  world.Step();
  MyGuardImpl* guard = Logic<MyGuard>(npc.GetSceneObject());
  engine::SceneObject* postObject = guard->target.Value().Get();
  ASSERT_NE(postObject, nullptr);
  EXPECT_EQ(postObject->GetHideFlags(), engine::HideFlags::HIDE_AND_DONT_SAVE);
  EXPECT_LT(glm::distance(postObject->GetTransform().Position(), post), 1e-4f);
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
  // above 0.9999 means the two facings differ by less than about 1.7 degrees.
  EXPECT_GT(std::abs(glm::dot(postObject->GetTransform().Rotation(), facing)), 0.9999f) << "the facing he woke with";
  ASSERT_TRUE(StepUntil([&] { return StatusOf(npc.GetSceneObject()) == TaskStatus::SUCCESS; }, 15.0f)) << Errors();
  EXPECT_LT(Flat(At(npc), post), 0.6f);
  EXPECT_FLOAT_EQ(Moving(npc), 0.0f);

  // A second start walks to the same post.
  guard->OnEnd();
  // The task is ended and started by hand because the finished tree does not start over. Getting
  // the same object back shows that no second post is made.
  guard->OnStart();
  EXPECT_EQ(guard->target.Value().Get(), postObject);
}

// ---- Pauses ----------------------------------------------------------------------------------------

struct RoamCase {
  // A task that alternates walking and pausing, with parameters that keep its legs and pauses
  // short.
  const char* name;
  const char* task;
  const char* params;
};

class RoamingPauses : public MovementTasksTest, public ::testing::WithParamInterface<RoamCase> {};

// Each pause stops the walk animation and each new leg starts it again.
TEST_P(RoamingPauses, StopTheWalkAtEachPauseAndStartItAgain) {
  const RoamCase& c = GetParam();
  // Both marks are 3 units from the start. At speed 1 the first leg takes about 3 seconds and the
  // pause 1, so the patrol's second leg begins after about 4 of the 12 seconds.
  Mark("A", Vector3(-3.0f, 0.0f, 0.0f));
  Mark("B", Vector3(3.0f, 0.0f, 0.0f));
  Npc& npc = Soldier("Roamer", Vector3(0.0f, 0.0f, 0.0f), TaskXml(c.task, 0, c.params));
  std::string moving;
  for (int i = 0; i < 60 * 12; ++i) {
    world.Step();
    const char now = Moving(npc) > 0.5f ? 'M' : 'S';
    // Only changes are recorded, so frames reading M M S S S M become "MSM": one full pause
    // between two walks.
    if (moving.empty() || moving.back() != now) moving.push_back(now);
  }
  EXPECT_NE(moving.find("MSM"), std::string::npos) << moving << "\n" << Errors();
  EXPECT_EQ(StatusOf(npc.GetSceneObject()), TaskStatus::RUNNING);
}

// The wanderer's and the searcher's shortest and longest pauses are equal, which fixes a length
// that is otherwise drawn between them.
INSTANTIATE_TEST_SUITE_P(
    Tasks, RoamingPauses,
    ::testing::Values(
        RoamCase{"Patrol", "MyPatrol",
                 "{\"waypointPauseDuration\":1,\"waypoints\":[{\"_dynamic\":false,\"name\":\"0:A\"},"
                 "{\"_dynamic\":false,\"name\":\"0:B\"}]}"},
        RoamCase{"Wander", "MyWander",
                 "{\"minWanderDistance\":2,\"maxWanderDistance\":3,\"minPauseDuration\":1,\"maxPauseDuration\":1}"},
        RoamCase{"Search", "MySearch",
                 "{\"minWanderDistance\":2,\"maxWanderDistance\":3,\"minPauseDuration\":1,\"maxPauseDuration\":1}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTasksTest, PatrolTakesTheDocumentsWaypointsElseItsPatrolPath) {
  engine::SceneObject& a = Mark("A", Vector3(-5.0f, 0.0f, 0.0f));
  engine::SceneObject& far = Mark("FarPoint", Vector3(9.0f, 0.0f, 9.0f));
  // Both soldiers carry the same patrol path, so only the document's waypoint list can account for
  // a difference.
  const auto path = [&](Npc& n) { n.aiInfo.patrolPath = {&far.GetTransform()}; };
  Npc& given = Soldier("Given", Vector3(0.0f), TaskXml("MyPatrol", 0, "{\"waypoints\":[" + Named("A") + "]}"), 0.0f, path);
  Npc& built = Soldier("Built", Vector3(0.0f, 0.0f, 3.0f), TaskXml("MyPatrol", 0, "{}"), 0.0f, path);
  world.StepFrames(2);
  const auto& givenPoints = Logic<MyPatrol>(given.GetSceneObject())->waypoints;
  const auto& builtPoints = Logic<MyPatrol>(built.GetSceneObject())->waypoints;
  // Exactly one waypoint: the document's list replaces the patrol path and is not joined with it.
  // The size is asserted first because the next line indexes the list.
  ASSERT_EQ(givenPoints.size(), 1u);
  EXPECT_EQ(givenPoints[0].Value().Get(), &a);
  ASSERT_EQ(builtPoints.size(), 1u);
  EXPECT_EQ(builtPoints[0].Value().Get(), &far);
  EXPECT_LT(Flat(given.NavMeshAgent()->Destination(), a.GetTransform().Position()), 0.1f);
  EXPECT_LT(Flat(built.NavMeshAgent()->Destination(), far.GetTransform().Position()), 0.1f);
}

TEST_F(MovementTasksTest, ASearchCutShortLeavesTheEnemyMarker) {
  // The repeater ends its child after one second. The check at frame 30 falls within the search
  // and the one at frame 90 after the cut.
  Npc& npc = Soldier("Searcher", Vector3(0.0f),
                     TaskXml("Daruvex.AI.BT.Repeater", 0, "{\"time\":1}",
                             TaskXml("MySearch", 1, "{\"minWanderDistance\":3,\"maxWanderDistance\":5}")));
  world.StepFrames(30);
  EXPECT_EQ(npc.arrowType, ArrowType::CONFUSE);
  world.StepFrames(60);
  EXPECT_EQ(npc.arrowType, ArrowType::ENEMY);
}

// ---- The dog -------------------------------------------------------------------------------------

TEST_F(MovementTasksTest, TheDogWalksToTheCorpsesHipsWithoutSmelling) {
  Npc& corpse = SpawnAs<Npc>("Soldier", Vector3(6.0f, 0.0f, 6.0f));
  corpse.BehaviorTreeAgent()->SetEnabled(false);
  corpse.agentState = AgentState::HIT;
  Npc& dog = Soldier("Dog", Vector3(0.0f), TaskXml("MyDogWalkTo", 0, "{}"), 0.0f,
                     [&](Npc& n) { GiveSmell(n, &corpse); });
  world.Step();
  // The dog's goal is the hip bone's object and not the corpse's root, since a fallen body may lie
  // away from its root.
  const engine::Transform* hips = corpse.Animator()->GetBoneTransform(engine::HumanBone::HIPS);
  ASSERT_NE(hips, nullptr);
  EXPECT_EQ(Logic<MyDogWalkTo>(dog.GetSceneObject())->target.Value().Get(), &hips->GetSceneObject());
  EXPECT_FALSE(dog.smell->active);
  ASSERT_TRUE(StepUntil([&] { return StatusOf(dog.GetSceneObject()) == TaskStatus::SUCCESS; }, 15.0f)) << Errors();
  EXPECT_LT(Flat(At(dog), hips->Position()), 0.6f);
  EXPECT_FALSE(dog.smell->active) << "until the wait at the corpse ends";
}

TEST_F(MovementTasksTest, ADogWalkThatFailsGivesTheSmellBack) {
  Npc& corpse = SpawnAs<Npc>("Soldier", Vector3(6.0f, 0.0f, 6.0f));
  corpse.BehaviorTreeAgent()->SetEnabled(false);
  // The corpse is about 8.5 units away and the walk is cut after half a second, so the dog cannot
  // have arrived. Unlike a walk that succeeds, which leaves the smell off, an interrupted one must
  // switch it on again.
  Npc& dog = Soldier("Dog", Vector3(0.0f),
                     TaskXml("Daruvex.AI.BT.Repeater", 0, "{\"time\":0.5}", TaskXml("MyDogWalkTo", 1, "{}")), 0.0f,
                     [&](Npc& n) { GiveSmell(n, &corpse); });
  world.StepFrames(10);
  EXPECT_FALSE(dog.smell->active);
  world.StepFrames(30);  // the walk is cut short
  EXPECT_TRUE(dog.smell->active);
}

// ---- Data errors ----------------------------------------------------------------------------------

struct ErrorCase {
  // A faulty task and a part of the message it must log. `at` defaults to the origin, so only the
  // case that needs another place names one.
  const char* name;
  std::string task;
  std::string error;
  Vector3 at{0.0f};
};

class MovementErrors : public MovementTasksTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(MovementErrors, FailTheTaskAndSaySo) {
  const ErrorCase& c = GetParam();
  // The name must be "Soldier", because the expected messages quote it. Every case loses its
  // hearing and its corpse, but only the task that depends on one of them reports it.
  Npc& npc = Soldier("Soldier", c.at, c.task, 0.0f, [](Npc& n) {
    n.hear = nullptr;
    GiveSmell(n, nullptr);
  });
  world.StepFrames(3);
  EXPECT_EQ(StatusOf(npc.GetSceneObject()), TaskStatus::FAILURE);
  EXPECT_TRUE(Logged(c.error)) << Errors();
  // A failed task must leave the character where it stood.
  EXPECT_LT(Flat(At(npc), c.at), 0.1f);
}

// In the first case the goal is on the floor but the soldier is not. The others stand on the mesh
// at the origin, so their failure comes from the missing data and not from the path.
INSTANTIATE_TEST_SUITE_P(
    Tasks, MovementErrors,
    ::testing::Values(
        // Standing off the navigation mesh.
        ErrorCase{"NoPath", TaskXml("MyWalkTo", 0, "{\"targetPosition\":" + Point(Vector3(2.0f, 0.0f, 2.0f)) + "}"),
                  "MyWalkTo: 'Soldier' has no path to its goal: the task fails", Vector3(100.0f, 0.0f, 100.0f)},
        ErrorCase{"NoTargets", TaskXml("MySeekRandom", 0, "{\"targets\":[]}"),
                  "MySeekRandom: 'Soldier' has no targets to choose from: the task fails"},
        ErrorCase{"NoHearing", TaskXml("MySeekSound", 0, "{}"), "MySeekSound: 'Soldier' has no hearing: the task fails"},
        ErrorCase{"NoCorpse", TaskXml("MyDogWalkTo", 0, "{}"), "MyDogWalkTo: 'Soldier' has found no corpse: the task fails"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTasksTest, ATreeOnAnObjectWithoutACharacterFailsEveryMovementTask) {
  const char* tasks[] = {"MyDogWalkTo", "MyGuard", "MyPatrol",  "MySearch", "MySeek",
                         "MySeekRandom", "MySeekSound", "MyWalkTo", "MyWander"};
  std::vector<engine::SceneObject*> objects;
  for (const char* task : tasks) {
    // Each object is named after its task, so the name appears twice in the message, as in
    // "MyGuard: 'MyGuard' has no Npc: the task fails".
    engine::SceneObject& o = Mark(task, Vector3(0.0f));
    // With a navigation agent present, the character is the missing piece that the message names.
    o.AddComponent<engine::NavigationAgent>();
    Tree(o, TaskXml(task, 0, "{}"));
    objects.push_back(&o);
    // Checked before any step: the tasks report the missing character as soon as the tree is
    // added, and the failed status is read after the tree has ticked.
    EXPECT_TRUE(Logged(std::string(task) + ": '" + task + "' has no Npc: the task fails")) << task;
  }
  world.StepFrames(3);
  for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(StatusOf(*objects[i]), TaskStatus::FAILURE) << tasks[i];
}

}  // namespace
}  // namespace worldtest
