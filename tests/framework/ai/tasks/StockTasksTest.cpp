// The stock tasks in characters' trees, read from documents, on a real navigation mesh.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/sequence/SequenceDirector.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/tasks/MoveTowards.h"
#include "framework/ai/tasks/Patrol.h"
#include "framework/ai/tasks/Seek.h"
#include "tests/framework/ai/BtTestTypes.h"
#include "tests/framework/ai/locomotion/SteeringStage.h"

namespace Daruvex::AI::BT {
namespace {

using engine::Vector3;
using testing::TaskXml;
using testing::TreeXml;

// What a game's movement task does with the hooks: here, it keeps a diary.
std::vector<std::string>& Diary() {
  // Shared by all tests of the process, which is why the fixture's constructor empties it.
  static std::vector<std::string> diary;
  return diary;
}

// Turns the hook calls into a list that a test can compare as a whole, order included.
class DiarySeekImpl : public SeekImpl {
 public:
  void OnMove() override { Diary().push_back("move"); }
  void OnMoving() override {
    // Collapses a run of calls into one entry, so the diary does not depend on how many ticks the
    // walk takes. Only neighbouring repeats are dropped: a second "move" in between would make
    // "moving" appear again.
    if (Diary().empty() || Diary().back() != "moving") Diary().push_back("moving");
  }
  void OnArrived() override { Diary().push_back("arrived"); }
};
class DiarySeek : public Action<DiarySeekImpl> {};

class DiaryPatrolImpl : public PatrolImpl {
 public:
  // Where the character stood at each OnRest, in order. Tests reach it through Logic() and may
  // clear it to look at a later stretch alone.
  std::vector<Vector3> rests;
  void OnRest() override { rests.push_back(GetTransform()->Position()); }
};
class DiaryPatrol : public Action<DiaryPatrolImpl> {};

// A parameter bound to a blackboard variable; tests fill or read that variable with Set and Get.
// The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string Dynamic(const char* name) { return std::string("{\"_dynamic\":true,\"name\":\"") + name + "\"}"; }
// A parameter bound to a scene object by its path, as in "0:Post". The path is not escaped either.
std::string Named(const char* path) { return std::string("{\"_dynamic\":false,\"name\":\"") + path + "\"}"; }
// Makes the tree begin again after each completed turn. Trees built without it are expected to
// stay at their result, which lets a test read a task's final status after many steps.
const std::string kRestart = "{\"restartOnTurnCompleted\":true,\"shareVariableNames\":[]}";

// Puts characters with trees built from XML into the stage's world. A test usually places its
// objects, creates a Character, steps the world, and then reads the tree's task statuses, the
// blackboard and the log. In these trees Tasks()[1] is the document's top task, and its children
// follow from index 2.
class StockTasksTest : public Locomotion::test::SteeringStage {
 protected:
  StockTasksTest() {
    testing::RegisterTestBtTypes();
    engine::TypeRegistry& reg = engine::TypeRegistry::Global();
    // The global registry keeps its entries from test to test while the fixture is constructed
    // anew for each, hence the check before registering.
    if (!reg.Contains("Test.DiarySeek")) reg.Register<DiarySeek>("Test.DiarySeek");
    if (!reg.Contains("Test.DiaryPatrol")) reg.Register<DiaryPatrol>("Test.DiaryPatrol");
    Diary().clear();
  }

  // A character standing at `at` with a navigation agent (unless told otherwise) and the tree.
  BehaviorTreeAgent& Character(const char* name, const Vector3& at, const std::string& xml, bool walks = true) {
    engine::SceneObject& o = Place(name, at);
    // Added ahead of the tree, so the agent is already on the object when the tree component is
    // created.
    if (walks) o.AddComponent<engine::NavigationAgent>();
    return o.AddComponent<BehaviorTreeAgent>(std::make_shared<BehaviorTreeAsset>(xml));
  }
  // The logic object of the first node of class Node.
  template <class Node>
  static auto* Logic(BehaviorTreeAgent& agent) {
    // Takes the pointer type from the node's taskParams without evaluating anything, so callers
    // name only the node class. The result is null when the tree has no such node.
    decltype(std::declval<Node&>().taskParams.get()) found = nullptr;
    for (const auto& t : agent.Tree()->Tasks()) {
      if (auto* n = dynamic_cast<Node*>(t.get()); n != nullptr && found == nullptr) found = n->taskParams.get();
    }
    return found;
  }
  static void Set(BehaviorTreeAgent& agent, const char* name, engine::SceneObject* value) {
    // The value is stored as a Ref, the exact type Get casts to; any_cast does not convert, so a
    // raw pointer stored here would read back as null.
    agent.Tree()->GetBlackboard().Set(name, std::any(engine::Ref<engine::SceneObject>(value)), true);
  }
  static engine::SceneObject* Get(BehaviorTreeAgent& agent, const char* name) {
    const std::any& v = agent.Tree()->GetBlackboard().Get(name);
    // An unset variable, a value of another type and an empty Ref all come out as null.
    const auto* r = std::any_cast<engine::Ref<engine::SceneObject>>(&v);
    return r != nullptr ? r->Get() : nullptr;
  }
  static engine::NavigationAgent& Walker(BehaviorTreeAgent& agent) {
    // Dereferences the component directly, so the character must have been created with walks left
    // true.
    return *agent.GetSceneObject().GetComponent<engine::NavigationAgent>();
  }
};

// The task starts with an unset variable and a fixed point to fall back on. The flag lies the
// other way, at z = -12 against the point's z = 15, so a change of target shows clearly.
TEST_F(StockTasksTest, SeekTakesATargetSetAfterItStartedFromTheNextTick) {
  BehaviorTreeAgent& guard = Character(
      "Guard", Vector3(0.0f),
      TreeXml(TaskXml("Test.DiarySeek", 0, "{\"target\":" + Dynamic("goal") + ",\"targetPosition\":{\"x\":0,\"y\":0,\"z\":15}}")));
  engine::SceneObject& flag = Place("Flag", Vector3(-12.0f, 0.0f, -12.0f));
  ASSERT_NE(guard.Tree(), nullptr);
  world.StepFrames(20);
  EXPECT_GT(At(guard).z, 0.2f) << "towards the point while the variable is unset";
  Set(guard, "goal", &flag);
  // A single step must be enough for the new target to reach the navigation agent.
  world.Step();
  EXPECT_LT(Flat(Walker(guard).Destination(), At(flag.GetTransform())), 0.1f);
  world.StepFrames(10 * 60);
  EXPECT_LT(Flat(At(guard), At(flag.GetTransform())), 0.6f);
  EXPECT_TRUE(guard.Tree()->IsTurnCompleted());
  // One "move" although the target changed on the way: the switch does not count as a new start.
  EXPECT_EQ(Diary(), (std::vector<std::string>{"move", "moving", "arrived"})) << "the game's hooks, in order";
}

// The character has no navigation agent, so this also shows that the task moves the object by
// itself.
TEST_F(StockTasksTest, MoveTowardsWithoutATargetWaitsWhereItIs) {
  BehaviorTreeAgent& guard = Character("Guard", Vector3(3.0f, 0.0f, 3.0f),
                                       TreeXml(TaskXml("Daruvex.AI.BT.MoveTowards", 0, "{\"target\":" + Dynamic("t") + "}")),
                                       false);
  world.StepFrames(60);
  // Compared exactly: without a target not even a small drift is accepted.
  EXPECT_EQ(At(guard), Vector3(3.0f, 0.0f, 3.0f));
  EXPECT_EQ(guard.Tree()->Tasks()[1]->Status(), TaskStatus::RUNNING);
  engine::SceneObject& post = Place("Post", Vector3(3.0f, 0.0f, 5.0f));
  Set(guard, "t", &post);
  world.StepFrames(60);
  EXPECT_EQ(guard.Tree()->Tasks()[1]->Status(), TaskStatus::SUCCESS);
  EXPECT_LT(engine::Distance(At(guard), At(post.GetTransform())), 0.5f);
}

// Restarts a random patrol several times, then checks that its list still holds A and B alone: the
// missing waypoint must not become a place to rest, and restarts must not distort the choice of
// the next one.
TEST_F(StockTasksTest, PatrolRestartedKeepsExactlyItsWaypoints) {
  Place("A", Vector3(-6.0f, 0.0f, 0.0f));
  Place("B", Vector3(6.0f, 0.0f, 0.0f));
  const std::string params = "{\"randomPatrol\":true,\"waypoints\":[" + Named("0:A") + "," + Named("0:Missing") + "," +
                             Named("0:B") + "]}";
  BehaviorTreeAgent& guard = Character("Guard", Vector3(-5.0f, 0.0f, 1.0f), TreeXml(TaskXml("Test.DiaryPatrol", 0, params)));
  Task* node = guard.Tree()->Tasks()[1].get();
  // A reference into the task's logic object, so it sees the rests added while the world steps.
  auto& rests = Logic<DiaryPatrol>(guard)->rests;
  const auto onAWaypoint = [](const Vector3& p) {
    return Flat(p, Vector3(-6.0f, 0.0f, 0.0f)) < 0.6f || Flat(p, Vector3(6.0f, 0.0f, 0.0f)) < 0.6f;
  };
  // Cuts the patrol short five times, 40 steps apart, before the long run that is judged below.
  for (int i = 0; i < 5; ++i) {
    world.StepFrames(40);
    node->ForceEnd();  // as a parent aborting it would
  }
  for (const Vector3& p : rests) EXPECT_TRUE(onAWaypoint(p));
  // Leaves only the rests of the uninterrupted run for the checks on count and alternation.
  rests.clear();
  world.StepFrames(20 * 60);
  // Without enough rests the loop below would pass having checked little or nothing.
  ASSERT_GE(rests.size(), 6u);
  for (std::size_t i = 0; i < rests.size(); ++i) {
    EXPECT_TRUE(onAWaypoint(rests[i])) << "rest " << i << " away from both waypoints";
    if (i > 0) {
      // A and B are 12 apart and a rest lies within 0.6 of one of them, so rests at different
      // waypoints are at least 12 - 1.2 = 10.8 apart, and two at the same one at most 1.2.
      EXPECT_GT(Flat(rests[i], rests[i - 1]), 10.0f) << "never the waypoint it stands at";
    }
  }
}

// The tree restarts after each turn, so PlayCG is run again and again; only its first run may
// start the cutscene.
TEST_F(StockTasksTest, PlayCGPlaysOncePerTreeAndWaitsForTheEnd) {
  engine::SceneObject& cut = Place("Cut", Vector3(0.0f));
  auto& director = cut.AddComponent<engine::SequenceDirector>();
  // Leaves the start to the task, so that plays counts nothing else.
  director.playOnStart = false;
  auto sequence = std::make_shared<engine::SequenceAsset>();
  sequence->duration = 0.5;
  director.SetSequence(sequence);
  int plays = 0;
  // Attached before the first step, so the first start is counted too.
  director.played.AddListener([&](engine::SequenceDirector&) { ++plays; });
  BehaviorTreeAgent& stage = Character(
      "Stage", Vector3(0.0f),
      TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "",
                      TaskXml("Daruvex.AI.BT.PlayCG", 0, "{\"cg\":" + Named("0:Cut") + "}") +
                          TaskXml("Daruvex.AI.BT.Log", 1, "{\"text\":\"after the cut\"}")),
              "", kRestart),
      false);
  world.Step();
  EXPECT_TRUE(director.IsPlaying());
  // The Log task comes second in the sequence, so its silence shows that PlayCG is still running.
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "after the cut"), 0);
  world.StepFrames(40);
  EXPECT_FALSE(director.IsPlaying());
  // How many turns fit in after the cutscene depends on the step it ended in, so the count is
  // taken as a base. Three more steps must add exactly three, one turn a step.
  const int turns = log.CountContaining(engine::LogKind::INFO, "after the cut");
  EXPECT_GE(turns, 1);
  world.StepFrames(3);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "after the cut"), turns + 3) << "later turns go straight on";
  EXPECT_EQ(plays, 1);
  EXPECT_NE(stage.Tree(), nullptr);
}

TEST_F(StockTasksTest, StopCGStopsTheCutscene) {
  engine::SceneObject& cut = Place("Cut", Vector3(0.0f));
  auto& director = cut.AddComponent<engine::SequenceDirector>();
  director.playOnStart = false;
  auto sequence = std::make_shared<engine::SequenceAsset>();
  // Long enough that the cutscene cannot run out within the single step, so a stopped director is
  // the task's doing.
  sequence->duration = 5.0;
  director.SetSequence(sequence);
  director.Play();
  Character("Stage", Vector3(0.0f), TreeXml(TaskXml("Daruvex.AI.BT.StopCG", 0, "{\"cg\":" + Named("0:Cut") + "}")),
            false);
  world.Step();
  EXPECT_FALSE(director.IsPlaying());

  // Without a director the task says so and fails.
  log.Clear();
  // "Stage" is the character created above: the path resolves, but the object has no director,
  // which is the case the message names.
  BehaviorTreeAgent& lost = Character(
      "Lost", Vector3(0.0f), TreeXml(TaskXml("Daruvex.AI.BT.PlayCG", 0, "{\"cg\":" + Named("0:Stage") + "}")), false);
  world.Step();
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "PlayCG: 'Stage' has no sequence director"), 1);
  EXPECT_EQ(lost.Tree()->Tasks()[1]->Status(), TaskStatus::FAILURE);
}

// The tree is set to restart, so without CloseBT each of the five steps would log "before" again.
// One "before" and one "after" mean that the sequence went on past CloseBT in its turn and no
// further turn followed.
TEST_F(StockTasksTest, CloseBTLetsTheSequenceFinishItsTickAndStopsTheTree) {
  BehaviorTreeAgent& npc = Character(
      "Npc", Vector3(0.0f),
      TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "",
                      TaskXml("Daruvex.AI.BT.Log", 0, "{\"text\":\"before\"}") + TaskXml("Daruvex.AI.BT.CloseBT", 1, "{}") +
                          TaskXml("Daruvex.AI.BT.Log", 2, "{\"text\":\"after\",\"logError\":true}")),
              "", kRestart),
      false);
  world.StepFrames(5);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "before"), 1);
  // The second Log task sets logError, so its text arrives as an error and can be told apart by
  // kind.
  ASSERT_EQ(log.CountContaining(engine::LogKind::ERROR, "after"), 1);
  EXPECT_FALSE(npc.Enabled());
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.kind == engine::LogKind::ERROR) {
      EXPECT_EQ(e.text, "after") << "the text exactly";
      EXPECT_EQ(e.context.GetObject(), &npc.GetSceneObject());
    }
  }
}

TEST_F(StockTasksTest, ConditionsWriteWhatTheyFound) {
  Place("Post", Vector3(2.0f, 0.0f, 2.0f));
  // The 9 matches the mask below: 512 is 1 << 9. The ball's height of 1 equals the y of
  // positionOffset, so the line of sight runs level.
  engine::SceneObject& ball = Ball("Ball", Vector3(0.0f, 1.0f, 8.0f), 9);
  const std::string near = "{\"targetObject\":" + Named("0:Post") + ",\"returnedObject\":" + Dynamic("near") + "}";
  const std::string seen = "{\"objectLayerMask\":512,\"positionOffset\":{\"x\":0,\"y\":1,\"z\":0},\"returnedObject\":" +
                           Dynamic("seen") + "}";
  BehaviorTreeAgent& npc = Character(
      "Npc", Vector3(0.0f),
      TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "",
                      TaskXml("Daruvex.AI.BT.WithinDistance", 0, near) + TaskXml("Daruvex.AI.BT.CanSeeObject", 1, seen) +
                          TaskXml("Daruvex.AI.BT.Switch", 2, "{\"ret\":true}") +
                          TaskXml("Daruvex.AI.BT.Log", 3, "{\"text\":\"all true\"}") +
                          TaskXml("Daruvex.AI.BT.Switch", 4, "{\"ret\":false}") +
                          TaskXml("Daruvex.AI.BT.Log", 5, "{\"text\":\"never\"}"))),
      false);
  // One step has to carry the sequence through both conditions, the true Switch and the first Log,
  // up to the false Switch, which fails it before "never" is reached.
  world.Step();
  EXPECT_EQ(Get(npc, "near"), world.Find("Post")) << "on the first tick";
  EXPECT_EQ(Get(npc, "seen"), &ball);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "all true"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "never"), 0);
  EXPECT_EQ(npc.Tree()->Tasks()[1]->Status(), TaskStatus::FAILURE);
}

TEST_F(StockTasksTest, SearchWritesWhatItFound) {
  // At 30 units the ball is far beyond the viewDistance of 12, and wander distances of 2 to 3 do
  // not close that gap in the first 30 steps.
  engine::SceneObject& ball = Ball("Ball", Vector3(0.0f, 1.0f, 30.0f), 9);
  const std::string params =
      "{\"objectLayerMask\":512,\"viewDistance\":12,\"positionOffset\":{\"x\":0,\"y\":1,\"z\":0},"
      "\"minWanderDistance\":2,\"maxWanderDistance\":3,\"returnedObject\":" +
      Dynamic("found") + "}";
  BehaviorTreeAgent& npc = Character("Npc", Vector3(0.0f), TreeXml(TaskXml("Daruvex.AI.BT.Search", 0, params)));
  world.StepFrames(30);
  EXPECT_EQ(Get(npc, "found"), nullptr);
  EXPECT_EQ(npc.Tree()->Tasks()[1]->Status(), TaskStatus::RUNNING);
  // The character has wandered, so the ball is placed relative to where it now stands and faces: 8
  // ahead, within the 12 it can see, and 1 up to match positionOffset.
  ball.GetTransform().SetPosition(At(npc) + npc.GetTransform().Forward() * 8.0f + Vector3(0.0f, 1.0f, 0.0f));
  world.StepFrames(3);
  EXPECT_EQ(Get(npc, "found"), &ball);
  EXPECT_EQ(npc.Tree()->Tasks()[1]->Status(), TaskStatus::SUCCESS);
}

// The selector moves on after each failure, so all three movement tasks get their turn before
// Idle, which needs no agent, keeps the tree running.
TEST_F(StockTasksTest, MovementTasksOfACharacterWithoutAnAgentFailAndSaySo) {
  const std::string tree = TreeXml(TaskXml(
      "Daruvex.AI.BT.Selector", 0, "",
      TaskXml("Daruvex.AI.BT.Wander", 0, "{}") + TaskXml("Daruvex.AI.BT.Flee", 1, "{}") +
          TaskXml("Daruvex.AI.BT.Cover", 2, "{}") + TaskXml("Daruvex.AI.BT.Idle", 3, "{}")));
  BehaviorTreeAgent& npc = Character("Statue", Vector3(0.0f), tree, false);
  world.StepFrames(3);
  // Indices 2 to 5 are the selector's children in document order: Wander, Flee, Cover, Idle.
  EXPECT_EQ(npc.Tree()->Tasks()[2]->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(npc.Tree()->Tasks()[3]->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(npc.Tree()->Tasks()[4]->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(npc.Tree()->Tasks()[5]->Status(), TaskStatus::RUNNING) << "Idle runs for ever";
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "'Statue' has no navigation agent: its movement tasks fail"), 3)
      << "once per task";
}

}  // namespace
}  // namespace Daruvex::AI::BT
