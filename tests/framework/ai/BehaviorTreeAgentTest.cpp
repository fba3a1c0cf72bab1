/*
 * Follows a behaviour tree through its life in a BehaviorTreeAgent: built from an asset when the
 * component is added, ticked by world frames, paused by disabling and copied with its object. Some
 * tests make their documents in memory with TreeXml and TaskXml, while the scene tests read theirs
 * through the content library. Failures are observed through LogCapture, which has to exist before
 * the agent or scene is created, because loading is what writes the log.
 */
#include <gtest/gtest.h>

#include "BtTestTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/BehaviorTreeReference.h"

namespace Daruvex::AI::BT {
namespace {

using namespace testing;

// The result given here keeps the probe running, which the pause test depends on: a probe that
// finished would start anew on the next frame.
const std::string kRunningProbe = TreeXml(TaskXml("Probe", 0, "{\"result\":3}"));

// Returns the logic of the first Probe in the task list, or null when there is no tree or no probe
// in it. The pointer is borrowed from the tree, so it must not be used after the tree is gone.
ProbeImpl* FirstProbe(BehaviorTree* tree) {
  if (tree == nullptr) return nullptr;
  for (const auto& t : tree->Tasks()) {
    if (auto* p = dynamic_cast<Probe*>(t.get())) return p->taskParams.get();
  }
  return nullptr;
}

class AgentTest : public ::testing::Test {
 protected:
  // Runs before the test body, so the test task types are registered by the time a document names
  // them.
  void SetUp() override { RegisterTestBtTypes(); }
  // A scene of tests/framework/ai/content, whose agents read their documents from its resources.
  engine::Scene* LoadContentScene(const char* name) {
    // The path starts at the source directory, so the test does not depend on where it is run
    // from. Each call adds both systems to the world, so call it once per test.
    auto& library = world.AddSystem<engine::ContentLibrary>(
        world, std::filesystem::path(VORLAT_SOURCE_DIR) / "tests/framework/ai/content", engine::TypeRegistry::Global());
    return world.AddSystem<engine::SceneLoader>(world, library).LoadScene(name);
  }
  engine::World world;
};

TEST_F(AgentTest, WithoutAnAssetDoesNothing) {
  engine::LogCapture log;
  auto& agent = world.CreateObject("npc").AddComponent<BehaviorTreeAgent>();
  world.StepFrames(3);
  EXPECT_EQ(agent.Tree(), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AgentTest, TicksEveryFrameAndDisablingPausesARunningAction) {
  auto source = std::make_shared<BehaviorTreeAsset>(kRunningProbe);
  auto& agent = world.CreateObject("npc").AddComponent<BehaviorTreeAgent>(source);
  // The tree is already there before any frame is stepped, since adding the component builds it.
  ProbeImpl* probe = FirstProbe(agent.Tree());
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->GetTransform(), &agent.GetTransform()) << "woken with the character's transform";
  world.StepFrames(3);
  EXPECT_EQ(probe->runs, 3);
  agent.SetEnabled(false);
  world.StepFrames(2);
  EXPECT_EQ(probe->runs, 3);
  // Disabling must not end the action: the two frames add no run, and the task below still reports
  // RUNNING.
  EXPECT_EQ(probe->ends, 0);
  Task* node = agent.Tree()->Tasks()[1].get();
  EXPECT_EQ(node->Status(), TaskStatus::RUNNING);
  agent.SetEnabled(true);
  world.StepFrames(2);
  // Three runs before the pause and two after it make 5, still under the single start.
  EXPECT_EQ(probe->runs, 5);
  EXPECT_EQ(probe->starts, 1) << "resumed where it stood";
}

TEST_F(AgentTest, EachAgentReadsItsOwnTreeAndTheSourceStaysUntouched) {
  auto source = std::make_shared<BehaviorTreeAsset>(kRunningProbe);
  auto& a = world.CreateObject("a").AddComponent<BehaviorTreeAgent>(source);
  auto& b = world.CreateObject("b").AddComponent<BehaviorTreeAgent>(source);
  ASSERT_NE(a.Tree(), nullptr);
  ASSERT_NE(b.Tree(), nullptr);
  EXPECT_NE(a.Tree(), b.Tree());
  // Separate blackboards keep one agent's values from showing up in another agent's tree.
  EXPECT_NE(&a.Tree()->GetBlackboard(), &b.Tree()->GetBlackboard());
  // On success the agent works on an asset of its own, and MonitorAsset leads back to the shared
  // source. The source itself gets no tree and keeps its text.
  EXPECT_EQ(a.BTAsset()->MonitorAsset(), source);
  EXPECT_TRUE(a.BTAsset()->Playing());
  EXPECT_EQ(source->BT(), nullptr);
  EXPECT_EQ(source->SerializedXMLText(), kRunningProbe);
  EXPECT_FALSE(source->Playing());

  engine::SceneObject& copy = world.Instantiate(a.GetSceneObject());
  auto* c = copy.GetComponent<BehaviorTreeAgent>();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->Tree(), nullptr);
  EXPECT_NE(c->Tree(), a.Tree());
  // The copy of a running agent must trace back to the original source, not to the asset that the
  // first agent made for itself.
  EXPECT_EQ(c->BTAsset()->MonitorAsset(), source);
}

struct BadAgentDocument {
  // Becomes the suffix of the test name, so it must be unique in the list and use only characters
  // that GoogleTest accepts there.
  const char* name;
  std::string xml;
};

// WithParamInterface adds the parameter to the existing fixture, so the world and the type
// registration are kept.
class AgentWithABadDocument : public AgentTest, public ::testing::WithParamInterface<BadAgentDocument> {};

TEST_P(AgentWithABadDocument, LogsOneFailureAndNeverWakesOrTicks) {
  const std::string xml = GetParam().xml;
  auto source = std::make_shared<BehaviorTreeAsset>(xml);
  engine::LogCapture log;
  auto& agent = world.CreateObject("npc").AddComponent<BehaviorTreeAgent>(source);
  world.StepFrames(3);
  // Three frames have passed, so a count of 1 also shows that the agent does not retry on each
  // frame.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "deserialization failure."), 1);
  ASSERT_FALSE(log.Entries().empty());
  // The exact text has no file prefix here, because the asset was made in memory and not from a
  // resource.
  EXPECT_EQ(log.Entries().back().text, "deserialization failure.");
  EXPECT_EQ(log.Entries().back().context.GetObject(), &agent);
  EXPECT_EQ(agent.Tree(), nullptr);
  // After a failure the agent still holds the asset it was given, unlike the success case, where
  // it holds its own.
  EXPECT_EQ(agent.BTAsset(), source);
  EXPECT_EQ(source->BT(), nullptr);
  EXPECT_EQ(source->SerializedXMLText(), xml);
}

// Each document fails for a different reason: XML cut off inside a tag, a trunk with no tasks, a
// task with no entry above it, and a string where count needs a number.
INSTANTIATE_TEST_SUITE_P(
    Agents, AgentWithABadDocument,
    ::testing::Values(BadAgentDocument{"Malformed", "<BehaviorTree"},
                      BadAgentDocument{"EmptyTrunk", "<BehaviorTree BTParams='{}'><Trunk/></BehaviorTree>"},
                      BadAgentDocument{"TrunkWithoutAnEntry",
                                       "<BehaviorTree BTParams='{}'><Trunk>" + TaskXml("Probe", 0, "{}") +
                                           "</Trunk></BehaviorTree>"},
                      BadAgentDocument{"BadJson", TreeXml(TaskXml("Probe", 0, "{\"count\":\"x\"}"))}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene file with agents whose documents come from content/resources/BTAssets.
TEST_F(AgentTest, AgentInASceneFileLoadsItsResourceDocumentAndTicksEveryFrame) {
  engine::LogCapture log;
  ASSERT_NE(LoadContentScene("BtAgents"), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  // The failure names its document, as content errors do.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "resources/BTAssets/broken.xml: deserialization failure."), 1);

  engine::SceneObject* guard = world.Find("Guard");
  ASSERT_NE(guard, nullptr);
  auto* agent = guard->GetComponent<BehaviorTreeAgent>();
  ASSERT_NE(agent, nullptr);
  ASSERT_NE(agent->Tree(), nullptr);
  EXPECT_TRUE(agent->Tree()->btParams.restartOnTurnCompleted);
  // Tied to the order of tasks in the guard's document. If that order changes, the cast gives null
  // and the next assertion stops the test.
  auto* ref = dynamic_cast<BehaviorTreeReference*>(agent->Tree()->Tasks()[3].get());
  ASSERT_NE(ref, nullptr);
  ASSERT_NE(ref->externalBTAsset, nullptr);
  // This probe belongs to the sub-tree held by the reference, so its run count below shows that
  // ticks pass from the guard's tree through the reference.
  ProbeImpl* walk = FirstProbe(ref->externalBTAsset->BT());
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->_target.Value().Get(), world.Find("Post")) << "'0:' names are resolved once the scene exists";
  EXPECT_EQ(walk->GetSceneObject(), guard) << "the sub-tree works for the referring tree's character";
  ASSERT_EQ(walk->waypoints.size(), 1u);
  engine::SceneObject* crate = walk->waypoints[0].Value().Get();
  ASSERT_NE(crate, nullptr) << "'1:' names give the held template of a resource";
  EXPECT_EQ(crate->Name(), "Crate");
  EXPECT_FALSE(crate->ActiveInHierarchy());

  world.StepFrames(10);
  // Ten frames give ten runs, one per frame, with the probe reached through the reference each
  // time.
  EXPECT_EQ(walk->runs, 10);
  EXPECT_EQ(world.Find("Confused")->GetComponent<BehaviorTreeAgent>()->Tree(), nullptr);
}

// A shipped document with an unknown class or unreadable parameters is a fault of that document
// alone: the log names its file and the place inside it, and every other tree of the scene runs.
TEST_F(AgentTest, BrokenDocumentsAmongGoodOnesAreReportedByFileAndTheRestRuns) {
  engine::LogCapture log;
  ASSERT_NE(LoadContentScene("BtAgentsAmongBroken"), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "fail to get the type for 'Vanished'"), 1);
  // The indices count from zero at each level, so the place is the first task inside the first
  // task inside the first task of the trunk.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "resources/BTAssets/unknown_class.xml: Trunk.Task[0].Task[0].Task[0]: "
                                                        "fail to create task instance for 'Vanished'."),
            1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING,
                                "resources/BTAssets/bad_params.xml: Trunk.Task[0].Task[0]: unreadable TaskParams: "),
            1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "resources/BTAssets/bad_params.xml: deserialization failure."), 1);
  // The three are the failed type lookup, the failed task creation and the failed bad_params
  // document. The unreadable TaskParams entry is a warning, so it does not add to this count.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 3);

  // Copes with an agent that has no tree, as FirstProbe then returns null, but the named object
  // and its agent must exist.
  const auto probeOf = [&](const char* name) { return FirstProbe(world.Find(name)->GetComponent<BehaviorTreeAgent>()->Tree()); };
  EXPECT_EQ(world.Find("Garbled")->GetComponent<BehaviorTreeAgent>()->Tree(), nullptr);
  world.StepFrames(5);
  for (const char* name : {"Walker", "Forgetful", "Runner"}) {
    // Checked before the run count is read, so an agent that lost its tree is reported by name
    // instead of crashing the test.
    ASSERT_NE(probeOf(name), nullptr) << name;
    EXPECT_EQ(probeOf(name)->runs, 5) << name << " runs on";
  }
}

}  // namespace
}  // namespace Daruvex::AI::BT
