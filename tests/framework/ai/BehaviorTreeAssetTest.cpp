/*
 * Tests the round trip between behaviour tree XML and live trees, along with what a loaded tree
 * does when it is ticked. Most cases build a document from small XML strings, read it with
 * ReadForPlay, then inspect the task list, the logged errors or the text written back. Sub-tree
 * documents come from the fixture's fake resources, keyed by path, and the requests made are
 * compared with the expected ones. Two tables of named cases cover broken documents and references
 * that cannot load. The global blackboard is reached through a static function and so is shared
 * between tests, which is why the fixture reloads it empty before each one.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BtTestTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ai/BehaviorTreeReader.h"
#include "framework/ai/BehaviorTreeReference.h"
#include "framework/ai/Decorators.h"
#include "framework/ai/ParallelSequence.h"
#include "framework/ai/Repeater.h"
#include "framework/ai/Sequence.h"

namespace Daruvex::AI::BT {
namespace {

using namespace testing;
constexpr auto ERR = engine::LogKind::ERROR;

// Keeps only the error entries, in the order they were logged, so a test can compare the whole
// list: a missing, extra or reordered message fails it, while entries of other kinds are ignored.
std::vector<std::string> Errors(const engine::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& e : log.Entries()) {
    if (e.kind == ERR) out.push_back(e.text);
  }
  return out;
}

// Returns the names in document order, so comparisons pin both which attributes are written and
// their sequence.
std::vector<std::string> AttributeNames(const pugi::xml_node& n) {
  std::vector<std::string> out;
  for (const pugi::xml_attribute& a : n.attributes()) out.emplace_back(a.name());
  return out;
}

// The tests never hand the resources object to the reader, yet they expect lookups to be answered
// from its maps and recorded in its requests list, so it has to be alive before a document is
// read.
class Documents : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestBtTypes();
    // Entries left by an earlier test would otherwise show up here.
    // GlobalVariableInTwoDocumentsIsOneEntryResetByEachLoad, for example, expects the global key
    // list to hold exactly one name.
    BehaviorTree::GlobalBlackboard().Load({});
  }
  engine::World world;
  FakeResources resources;
};

// A newly created asset already has its entry task, so the trunk is never empty. Both sections are
// written even when there are no apart branches.
TEST_F(Documents, EntryOnlyTreeWritesATrunkWithOneEntryAndEmptyApartBranches) {
  auto asset = BehaviorTreeAsset::CreateBehaviorTreeAsset();
  const std::string& text = asset->SerializedXMLText();
  // Searching backwards from position 0 can only match at index 0, so this is a prefix test: text
  // that began with an XML declaration would give npos.
  EXPECT_EQ(text.rfind("<BehaviorTree", 0), 0u) << "no declaration: " << text;
  EXPECT_EQ(text.find('\n'), std::string::npos) << "no indentation";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text.c_str()));
  pugi::xml_node root = doc.document_element();
  EXPECT_STREQ(root.name(), "BehaviorTree");
  EXPECT_EQ(AttributeNames(root), (std::vector<std::string>{"BTParams"}));
  std::vector<std::string> sections;
  for (pugi::xml_node c : root.children()) sections.emplace_back(c.name());
  EXPECT_EQ(sections, (std::vector<std::string>{"Trunk", "ApartBranches"}));
  pugi::xml_node entry = root.child("Trunk").first_child();
  EXPECT_STREQ(entry.name(), "Task");
  EXPECT_EQ(AttributeNames(entry), (std::vector<std::string>{"ClassName", "NodeData"}));
  EXPECT_STREQ(entry.attribute("ClassName").value(), "Daruvex.AI.BT.EntryTask");
  // pugixml returns a null handle when there is no child, and that handle converts to false.
  EXPECT_FALSE(entry.first_child());
  EXPECT_EQ(std::distance(root.child("Trunk").begin(), root.child("Trunk").end()), 1);
  EXPECT_FALSE(root.child("ApartBranches").first_child());
}

// Sequence is expected to have no TaskParams attribute at all, rather than an empty one, while
// Probe has it as the third attribute.
TEST_F(Documents, TaskParamsFollowNodeDataOnlyForClassesWithParameters) {
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "", TaskXml("Probe", 1, "{}"))));
  ASSERT_NE(asset->BT(), nullptr);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(asset->Serialize(false).c_str()));
  // The first step from Trunk reaches the entry task and the second reaches the sequence below it.
  pugi::xml_node seq = doc.document_element().child("Trunk").first_child().first_child();
  EXPECT_EQ(AttributeNames(seq), (std::vector<std::string>{"ClassName", "NodeData"}));
  EXPECT_EQ(AttributeNames(seq.first_child()), (std::vector<std::string>{"ClassName", "NodeData", "TaskParams"}));
}

// Every registered task class, under one parent with non-default parameters and x positions out of
// order: read back, the tree has the same classes in the same order with the same parameters, and
// writing it again gives the same text.
TEST_F(Documents, EveryRegisteredClassRoundTripsItsNameAndParameters) {
  auto asset = BehaviorTreeAsset::CreateBehaviorTreeAsset();
  BehaviorTree& tree = *asset->BT();
  auto* root = tree.CreateTask<ParallelSequence>();
  tree.Entry()->AddChild(root);
  std::vector<std::string> names;
  float x = 100.0f;
  for (const std::string& name : engine::TypeRegistry::Global().Names()) {
    // This instance exists only to find out the type. The task the tree owns is created separately
    // by name, through the same path a reader would need.
    std::unique_ptr<engine::Reflected> made = engine::TypeRegistry::Global().Create(name);
    // The registry also lists classes that are not tasks, such as parameter blocks, and these are
    // skipped. EntryTask is skipped because the new tree already has its entry.
    if (dynamic_cast<Task*>(made.get()) == nullptr || dynamic_cast<EntryTask*>(made.get()) != nullptr) continue;
    Task* task = tree.CreateTask(name);
    ASSERT_NE(task, nullptr) << name;
    // Setting y to the negative of x gives a relation that can be checked after reading without
    // remembering each position.
    task->nodeData.pos = {x, -x};
    x -= 3.0f;  // descending x: the child order is the reverse of creation
    root->AddChild(task);
    names.push_back(name);
  }
  // Guards the loop above: if registration stopped working, the name list would be short or empty
  // and the later comparison would pass without proving much.
  ASSERT_GE(names.size(), 18u);
  // The first class was placed at x 100, the second at 97, the third at 94. Ordered by ascending
  // x, the first one comes last, so the expected names are the creation order reversed.
  std::reverse(names.begin(), names.end());

  // The task is created in the tree but never added to a parent, which is what makes it an apart
  // branch.
  tree.CreateTask<Probe>();  // an apart branch
  for (const auto& t : tree.Tasks()) {
    if (auto* p = dynamic_cast<Probe*>(t.get())) {
      // The parameters are changed on each Probe found in the tree, including the apart one, so
      // both sections of the document carry non-default values.
      ProbeImpl& params = *p->taskParams;
      params.flag = true;
      params.count = -7;
      // 0.25 and, further down, 2.5 are exact in binary floating point, so the checks after
      // reading can use plain equality.
      params.speed = 0.25f;
      // The label needs escaping twice, once as a JSON string for the quotes and once as an XML
      // attribute for the quotes, ampersand and angle brackets.
      params.label = "say \"hi\" & <go>";
      params.mood = Mood::ANGRY;
      params.targetPosition = {4, 5, 6};
      // The top bit is set, so the value, 2147483905, lies above the largest signed 32-bit integer
      // and would be lost if the mask went through an int.
      params.layers = 0x80000101u;
      params.tags = {"a", "b"};
      params.offsets.offset = {1, 0, -1};
      params.offsets.weight = 9;
      params._target.name = "0:Somewhere";
      // Element 0 keeps its defaults and only element 1 is changed, so the list has to keep its
      // length and the position of its elements.
      params.waypoints.resize(2);
      params.waypoints[1]._dynamic = true;
      params.waypoints[1].name = "global:wp";
      params.result = TaskStatus::RUNNING;
    }
    if (auto* r = dynamic_cast<Repeater*>(t.get())) {
      r->taskParams->time = 2.5f;
      r->taskParams->returnStatusOnExpire = TaskStatus::FAILURE;
    }
    if (auto* r = dynamic_cast<BehaviorTreeReference*>(t.get())) r->taskParams->externalBTAssetName = "";
  }
  tree.btParams.restartOnTurnCompleted = true;
  // An edited asset keeps only the dynamic names some blackboard holds.
  BehaviorTree::GlobalBlackboard().Set("global:wp", std::any(), false);
  const std::string text = asset->Serialize(true);

  // This asset is built straight from the text and deserialized as an edited one, not through
  // ReadForPlay, so the names it keeps depend on what the blackboards hold.
  auto edited = std::make_shared<BehaviorTreeAsset>(text);
  engine::LogCapture log;
  ASSERT_TRUE(edited->Deserialize(nullptr));
  ASSERT_NE(edited->BT(), nullptr);
  EXPECT_TRUE(edited->BT()->btParams.restartOnTurnCompleted);
  // The parallel root is looked up as the entry's first child. at() turns a missing child into an
  // exception instead of undefined behaviour.
  auto* readRoot = dynamic_cast<ParallelSequence*>(edited->BT()->Entry()->Children().at(0));
  ASSERT_NE(readRoot, nullptr);
  std::vector<std::string> readNames;
  for (Task* c : readRoot->Children()) readNames.emplace_back(*engine::TypeRegistry::Global().NameOf(*c));
  EXPECT_EQ(readNames, names);
  for (const auto& t : edited->BT()->Tasks()) {
    if (auto* p = dynamic_cast<Probe*>(t.get())) {
      const ProbeImpl& params = *p->taskParams;
      EXPECT_TRUE(params.flag);
      EXPECT_EQ(params.count, -7);
      EXPECT_EQ(params.speed, 0.25f);
      EXPECT_EQ(params.label, "say \"hi\" & <go>");
      EXPECT_EQ(params.mood, Mood::ANGRY);
      EXPECT_EQ(params.targetPosition, engine::Vector3(4, 5, 6));
      EXPECT_EQ(params.layers, 0x80000101u);
      EXPECT_EQ(params.tags, (std::vector<std::string>{"a", "b"}));
      EXPECT_EQ(params.offsets.weight, 9);
      EXPECT_EQ(params._target.name, "0:Somewhere");
      ASSERT_EQ(params.waypoints.size(), 2u);
      EXPECT_TRUE(params.waypoints[1]._dynamic);
      EXPECT_EQ(params.waypoints[1].name, "global:wp");
      EXPECT_EQ(params.result, TaskStatus::RUNNING);
    }
    if (auto* r = dynamic_cast<Repeater*>(t.get())) {
      EXPECT_EQ(r->taskParams->time, 2.5f);
      EXPECT_EQ(r->taskParams->returnStatusOnExpire, TaskStatus::FAILURE);
    }
    // Runs over every task, including the entry, the parallel root and the apart Probe, which were
    // given no position above, so their defaults must satisfy the relation too.
    EXPECT_EQ(t->nodeData.pos.x, -t->nodeData.pos.y);
  }
  // The comparison is on the full text, so a lost field, a changed order or a different number
  // format would show here even if no check above looks at it.
  EXPECT_EQ(edited->Serialize(false), text);
}

// A decorator takes one child. The second Probe is still built and owned by the tree, but it has
// no parent, and the writer therefore puts it under ApartBranches instead of losing it.
TEST_F(Documents, SecondChildOfADecoratorIsDroppedAndThenWrittenAsAnApartBranch) {
  const std::string xml = TreeXml(TaskXml("Daruvex.AI.BT.Inverter", 0, "",
                                          TaskXml("Probe", 1, "{\"count\":1}") + TaskXml("Probe", 2, "{\"count\":2}")));
  auto asset = ReadForPlay(xml);
  ASSERT_NE(asset->BT(), nullptr);
  auto* inverter = dynamic_cast<Inverter*>(asset->BT()->Entry()->Children().at(0));
  ASSERT_EQ(inverter->Children().size(), 1u);
  EXPECT_EQ(static_cast<Probe*>(inverter->Children()[0])->taskParams->count, 1);
  // The four are the entry, the inverter and both probes, so the rejected child is counted as
  // well.
  EXPECT_EQ(asset->BT()->Tasks().size(), 4u);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(asset->Serialize(false).c_str()));
  pugi::xml_node apart = doc.document_element().child("ApartBranches");
  ASSERT_TRUE(apart.first_child());
  // Looking for count 2 shows that the branch is the second probe and that its parameters were
  // kept.
  EXPECT_NE(std::string(apart.first_child().attribute("TaskParams").value()).find("\"count\":2"), std::string::npos);
}

TEST_F(Documents, ApartBranchesAreBuiltButNotTicked) {
  auto asset = ReadForPlay(TreeXml(TaskXml("Probe", 0, "{}"), TaskXml("Probe", 0, "{\"count\":5}")));
  BehaviorTree* tree = asset->BT();
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->Tasks().size(), 3u);
  tree->OnAwake();
  tree->OnUpdate();
  // Tasks are listed in reading order: index 0 is the entry, 1 the trunk's probe and 2 the apart
  // one.
  auto* apart = static_cast<Probe*>(tree->Tasks()[2].get());
  EXPECT_EQ(apart->Parent(), nullptr);
  EXPECT_EQ(apart->taskParams->count, 5);
  // One update has run. The trunk's probe counts one run and this one none, because ticking starts
  // at the entry and follows children only.
  EXPECT_EQ(apart->taskParams->runs, 0);
  EXPECT_EQ(static_cast<Probe*>(tree->Tasks()[1].get())->taskParams->runs, 1);
}

// A key the class does not know is ignored, and a key that is absent leaves the constructor's
// value. The repeater therefore keeps 5 seconds and SUCCESS although its JSON is not empty.
TEST_F(Documents, MissingKeysKeepTheConstructorDefaults) {
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.Repeater", 0, "{\"unknown\":1}", TaskXml("Probe", 0, "{\"count\":8}"))));
  ASSERT_NE(asset->BT(), nullptr);
  auto* rep = static_cast<Repeater*>(asset->BT()->Entry()->Children()[0]);
  EXPECT_EQ(rep->taskParams->time, 5.0f);
  EXPECT_EQ(rep->taskParams->returnStatusOnExpire, TaskStatus::SUCCESS);
  auto* probe = static_cast<Probe*>(rep->Children()[0]);
  // count comes from the document while speed and label next to it stay at their defaults, so a
  // partial object overrides field by field.
  EXPECT_EQ(probe->taskParams->count, 8);
  EXPECT_EQ(probe->taskParams->speed, 1.5f);
  EXPECT_EQ(probe->taskParams->label, "probe");
}

// ---- Broken documents --------------------------------------------------------------------

struct BrokenCase {
  // Becomes the last part of the test's name, so it must be unique in the table and use only
  // characters GoogleTest accepts in names.
  const char* name;
  std::string xml;
  bool ok;
  // The complete list of error entries in order. An empty list is a claim too: the read must log
  // nothing of that kind, even where it fails.
  std::vector<std::string> errors;
  int tasks;  // nodes built when the read succeeds
};

class BrokenDocument : public Documents, public ::testing::WithParamInterface<BrokenCase> {};

// Error text is checked for failed and successful reads alike, because a read can succeed and
// still report parts it had to leave out.
TEST_P(BrokenDocument, GivesTheExactErrorsAndASafeResult) {
  const BrokenCase& c = GetParam();
  // The capture is opened before the read so that it receives the messages of that read.
  engine::LogCapture log;
  bool ok = false;
  auto asset = ReadForPlay(c.xml, &ok);
  EXPECT_EQ(ok, c.ok);
  EXPECT_EQ(Errors(log), c.errors);
  if (c.ok) {
    ASSERT_NE(asset->BT(), nullptr);
    EXPECT_NE(asset->BT()->Entry(), nullptr);
    EXPECT_EQ(static_cast<int>(asset->BT()->Tasks().size()), c.tasks);
  } else {
    // The asset object itself is still returned after a failure, only its tree is null, so callers
    // have to check BT() before using it.
    EXPECT_EQ(asset->BT(), nullptr) << "nodes of a failed read are discarded";
  }
}

// A valid sequence with two children but no entry above it, used to show that a sound subtree
// placed directly in the trunk still fails the read.
const std::string kSeqOfTwo = TaskXml("Daruvex.AI.BT.Sequence", 0, "", TaskXml("Probe", 0, "{}") + TaskXml("Probe", 1, "{}"));

// Broken JSON or a value of the wrong type fails the whole document, even in an apart branch. An
// unknown class, a stray element or a task without its parameter attribute only logs an error and
// the rest is kept. The task count includes the entry: in UnknownClassDropsItsSubtree the entry,
// the sequence and the second probe make 3, since the probe nested under the unknown class goes
// with it. A trunk that yields no entry task fails whatever else was read.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenDocument,
    ::testing::Values(
        BrokenCase{"MalformedXml", "<BehaviorTree BTParams='{}'><Trunk>", false, {}, 0},
        BrokenCase{"EmptyText", "", false, {}, 0},
        BrokenCase{"NoBehaviorTreeRoot", "<Tree BTParams='{}'><Trunk>" + TaskXml("Daruvex.AI.BT.EntryTask") + "</Trunk></Tree>",
                   false, {}, 0},
        BrokenCase{"BadBTParamsJson", TreeXml("", "", "{restart"), false, {}, 0},
        BrokenCase{"MissingBTParams",
                   "<BehaviorTree><Trunk>" + TaskXml("Daruvex.AI.BT.EntryTask") + "</Trunk></BehaviorTree>", false, {}, 0},
        BrokenCase{"BTParamsOfTheWrongType", TreeXml("", "", "{\"restartOnTurnCompleted\":\"yes\"}"), false, {}, 0},
        BrokenCase{"BadTaskParamsJson", TreeXml(TaskXml("Probe", 0, "{\"count\":")), false, {}, 0},
        BrokenCase{"TaskParamsValueOfTheWrongType", TreeXml(TaskXml("Daruvex.AI.BT.Repeater", 0, "{\"time\":\"long\"}")),
                   false, {}, 0},
        BrokenCase{"ObjectIntoBool", TreeXml(TaskXml("Probe", 0, "{\"flag\":{}}")), false, {}, 0},
        BrokenCase{"BadNodeDataJson",
                   TreeXml("<Task ClassName='Daruvex.AI.BT.Sequence' NodeData='{\"pos\":[1,'/>"), false, {}, 0},
        BrokenCase{"BadJsonInAnApartBranch", TreeXml("", TaskXml("Probe", 0, "nope")), false, {}, 0},
        BrokenCase{"UnknownClassDropsItsSubtree",
                   TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "",
                                   TaskXml("Gone", 0, "", TaskXml("Probe", 0, "{}")) + TaskXml("Probe", 1, "{}"))),
                   true, {"fail to get the type for 'Gone'", "fail to create task instance for 'Gone'."}, 3},
        // Classes the framework serialises exist, but are not tasks.
        BrokenCase{"NodeDataClassIsNotATask", TreeXml(TaskXml("Daruvex.AI.BT.NodeData")), true,
                   {"fail to create task with classname 'Daruvex.AI.BT.NodeData'",
                    "fail to create task instance for 'Daruvex.AI.BT.NodeData'."},
                   1},
        BrokenCase{"ParameterClassIsNotATask", TreeXml(TaskXml("Daruvex.AI.BT.RepeaterParams")), true,
                   {"fail to create task with classname 'Daruvex.AI.BT.RepeaterParams'",
                    "fail to create task instance for 'Daruvex.AI.BT.RepeaterParams'."},
                   1},
        BrokenCase{"TreeSettingsClassIsNotATask", TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeParams")), true,
                   {"fail to create task with classname 'Daruvex.AI.BT.BehaviorTreeParams'",
                    "fail to create task instance for 'Daruvex.AI.BT.BehaviorTreeParams'."},
                   1},
        BrokenCase{"ElementThatIsNotATask",
                   TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "", "<Node/>" + TaskXml("Probe", 0, "{}"))), true,
                   {"wrong data format"}, 3},
        BrokenCase{"NonTaskElementInApartBranches", TreeXml("", "<Node/>"), true, {"wrong data format"}, 1},
        BrokenCase{"MissingTaskParams", TreeXml(TaskXml("Daruvex.AI.BT.Repeater")), true, {"invalid TaskParams."}, 2},
        BrokenCase{"MissingNodeData", TreeXml("<Task ClassName='Daruvex.AI.BT.Sequence'/>"), true, {"invalid NodeData."}, 2},
        BrokenCase{"StaticSceneObjectWithABadName", TreeXml(TaskXml("Probe", 0, TargetParams(false, "abc"))), true,
                   {"invalid name in SharedSceneObject, must start with '0:' or '1:'!"}, 2},
        BrokenCase{"MissingSubTree", TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("nothere"))),
                   true, {"fail to find the asset file 'nothere'"}, 2},
        // The tree would have no entry: unusable, never a success.
        BrokenCase{"EmptyTrunk", "<BehaviorTree BTParams='{}'><Trunk/><ApartBranches/></BehaviorTree>", false, {}, 0},
        BrokenCase{"NoTrunk", "<BehaviorTree BTParams='{}'><ApartBranches/></BehaviorTree>", false, {}, 0},
        BrokenCase{"TrunkHoldsANonEntryNode",
                   "<BehaviorTree BTParams='{}'><Trunk>" + kSeqOfTwo + "</Trunk><ApartBranches/></BehaviorTree>", false,
                   {}, 0},
        BrokenCase{"TrunkHoldsAnUnknownClass",
                   "<BehaviorTree BTParams='{}'><Trunk>" + TaskXml("Gone") + "</Trunk><ApartBranches/></BehaviorTree>",
                   false, {"fail to get the type for 'Gone'", "fail to create task instance for 'Gone'."}, 0},
        BrokenCase{"TrunkHoldsANonTaskElement",
                   "<BehaviorTree BTParams='{}'><Trunk><Node/></Trunk><ApartBranches/></BehaviorTree>", false,
                   {"wrong data format"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Complements the MissingTaskParams row above, which checks the message and the count: here the
// repeater must still have a usable parameter object with its default time.
TEST_F(Documents, MissingTaskParamsKeepsTheConstructorParameters) {
  engine::LogCapture log;
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.Repeater")));
  ASSERT_NE(asset->BT(), nullptr);
  auto* rep = dynamic_cast<Repeater*>(asset->BT()->Entry()->Children().at(0));
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->taskParams->time, 5.0f);
}

// The probe with count 1 sits under the unknown class and disappears with it. It is not moved up
// to the sequence, so the only child left is the one with count 2.
TEST_F(Documents, UnknownClassIsMissingButTheRestRuns) {
  engine::LogCapture log;
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "",
                                           TaskXml("Gone", 0, "", TaskXml("Probe", 0, "{\"count\":1}")) +
                                               TaskXml("Probe", 1, "{\"count\":2}"))));
  auto* seq = static_cast<Sequence*>(asset->BT()->Entry()->Children().at(0));
  ASSERT_EQ(seq->Children().size(), 1u);
  EXPECT_EQ(static_cast<Probe*>(seq->Children()[0])->taskParams->count, 2);
}

TEST_F(Documents, TasksNestedTooDeepAreLeftOutWithTheDocumentAndPathNamed) {
  // 100,000 levels used to overflow the stack in the reader.
  std::string nested;
  // The text is assembled in a loop because nesting calls to TaskXml this deep would copy the
  // growing string at each level.
  for (int i = 0; i < 100000; ++i) nested += "<Task ClassName='Daruvex.AI.BT.Sequence' NodeData='{}'>";
  for (int i = 0; i < 100000; ++i) nested += "</Task>";
  auto source = std::make_shared<BehaviorTreeAsset>(TreeXml(nested));
  source->SetDocumentName("BTAssets/deep.xml");
  // The name is set on the source and the copy is the one read, so the error below also shows that
  // a copy carries the document name along.
  auto asset = source->Copy();
  asset->SetMonitorName("deep");
  engine::LogCapture log;
  // Reaching the depth limit is not a failure: the read returns true and the levels above the cut
  // remain usable.
  ASSERT_TRUE(asset->Deserialize(nullptr));
  // The entry is level 1: 255 sequences under it are kept.
  int depth = 0;
  // Walks down the first children and counts each node passed. The deepest sequence kept has no
  // children, which ends the loop with depth at 256.
  for (Task* t = asset->BT()->Entry(); t != nullptr; ++depth) {
    auto* parent = dynamic_cast<ParentTask*>(t);
    t = parent != nullptr && !parent->Children().empty() ? parent->Children()[0] : nullptr;
  }
  EXPECT_EQ(depth, BehaviorTreeReader::kMaxTaskDepth);
  // Of the 100,000 sequences 99,745 are left out, but only the first one past the limit is
  // reported.
  ASSERT_EQ(Errors(log).size(), 1u);
  const std::string e = Errors(log)[0];
  EXPECT_EQ(e.rfind("BTAssets/deep.xml: Trunk.Task[0].Task[0].Task[0]", 0), 0u) << e;
  EXPECT_NE(e.find(".Task[0]: tasks nest deeper than 256 levels; this one and those under it are left out"),
            std::string::npos)
      << e;
  // A full path would repeat the eight characters of .Task[0] more than 250 times, over 2,000 in
  // all, so this bound holds only if the middle of the path is shortened.
  EXPECT_LT(e.size(), 300u);
}

TEST_F(Documents, TextsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  // Found by fuzzing: the writer threw on a scene path holding a stray byte.
  engine::LogCapture log;
  // The byte E9 followed by a plain letter is not valid UTF-8. The read accepts it and the
  // replacement happens on writing. The hex escape ends before the p because that is no hex digit.
  auto asset = ReadForPlay(TreeXml(TaskXml("Probe", 0, "{\"label\":\"Way\xE9points\"}")));
  ASSERT_NE(asset->BT(), nullptr);
  const std::string written = asset->Serialize(false);
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. Only the bad byte changes and
  // the text around it stays.
  EXPECT_NE(written.find("Way\xEF\xBF\xBDpoints"), std::string::npos) << written;
}

// ---- Sub-trees -----------------------------------------------------------------------------

TEST_F(Documents, SubTreeNamesLoadTheBareFileNameFromBTAssets) {
  for (const char* name : {"dir/sub.xml", "..\\x\\sub.txt", "sub", "/abs/path/sub"}) {
    // Requests add up over the passes of the loop, so the list is emptied to let the check below
    // expect exactly one.
    resources.requests.clear();
    resources.documents["BTAssets/sub"] = TreeXml(TaskXml("Probe", 0, "{}"));
    engine::LogCapture log;
    auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams(name))));
    EXPECT_EQ(resources.requests, (std::vector<std::string>{"BTAssets/sub"})) << name;
    EXPECT_EQ(log.Count(ERR), 0) << name;
  }
}

// Once folder and extension are removed, these names leave no file name to look up. The reader
// must report the name as it was written, make no request, and still succeed for the outer
// document.
TEST_F(Documents, SubTreeNamesWithoutAFileNameLoadNothing) {
  for (const char* name : {"..", "dir/", "x/..", ".xml"}) {
    resources.requests.clear();
    engine::LogCapture log;
    bool ok = false;
    ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams(name))), &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(resources.requests.empty()) << name;
    EXPECT_EQ(Errors(log), (std::vector<std::string>{std::string("fail to find the asset file '") + name + "'"}));
  }
  resources.requests.clear();
  engine::LogCapture log;
  ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams(""))));
  EXPECT_TRUE(resources.requests.empty());
  EXPECT_EQ(log.Count(ERR), 0);
}

TEST_F(Documents, SubTreeTicksThroughTheReferenceAndIsResetWithTheParent) {
  // Result 1 is read as SUCCESS, as the status checks after the update show.
  resources.documents["BTAssets/sub"] = TreeXml(TaskXml("Probe", 0, "{\"result\":1}"));
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("sub.xml"))),
                           nullptr);
  BehaviorTree* tree = asset->BT();
  ASSERT_NE(tree, nullptr);
  tree->btParams.restartOnTurnCompleted = true;
  auto* ref = static_cast<BehaviorTreeReference*>(tree->Entry()->Children().at(0));
  ASSERT_NE(ref->externalBTAsset, nullptr);
  ASSERT_NE(ref->externalBTAsset->BT(), nullptr);
  // The nested asset must be a running copy as well, not one opened for editing.
  EXPECT_TRUE(ref->externalBTAsset->Playing());
  tree->OnAwake();
  // Only the outer tree is woken and updated here. The sub-tree's leaf can reach SUCCESS only
  // because the reference drives it.
  tree->OnUpdate();
  EXPECT_EQ(ref->Status(), TaskStatus::SUCCESS);
  // In the sub-tree's own task list index 0 is its entry and index 1 the probe.
  Task* subLeaf = ref->externalBTAsset->BT()->Tasks()[1].get();
  EXPECT_EQ(subLeaf->Status(), TaskStatus::SUCCESS);
  // Reset must pass through the reference into the nested tree. Otherwise its tasks would keep the
  // status of the finished turn.
  tree->Reset();
  EXPECT_EQ(subLeaf->Status(), TaskStatus::NONE);
  EXPECT_EQ(ref->externalBTAsset->BT()->Entry()->Status(), TaskStatus::NONE);
}

TEST_F(Documents, ReferenceWithoutANameFailsEveryTick) {
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams(""))));
  BehaviorTree* tree = asset->BT();
  ASSERT_NE(tree, nullptr);
  tree->btParams.restartOnTurnCompleted = true;
  tree->OnAwake();
  // Several updates are made so that the failure is seen to repeat, rather than being a result of
  // the first tick alone.
  for (int i = 0; i < 3; ++i) {
    tree->OnUpdate();
    EXPECT_EQ(tree->Entry()->Status(), TaskStatus::FAILURE);
  }
}

// ForceEnd changes the reference's own status to FAILURE and goes no further: the leaf below stays
// RUNNING and its end count stays 0. This differs from Reset, which does reach the nested tasks.
TEST_F(Documents, ForceEndingAReferenceLeavesTheSubTreeRunning) {
  // Result 3 is read as RUNNING, which keeps the reference active until it is ended by hand.
  resources.documents["BTAssets/sub"] = TreeXml(TaskXml("Probe", 0, "{\"result\":3}"));
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("sub"))));
  auto* ref = static_cast<BehaviorTreeReference*>(asset->BT()->Entry()->Children().at(0));
  asset->BT()->OnAwake();
  asset->BT()->OnUpdate();
  ASSERT_EQ(ref->Status(), TaskStatus::RUNNING);
  ref->ForceEnd();
  EXPECT_EQ(ref->Status(), TaskStatus::FAILURE);
  Task* subLeaf = ref->externalBTAsset->BT()->Tasks()[1].get();
  EXPECT_EQ(subLeaf->Status(), TaskStatus::RUNNING);
  EXPECT_EQ(static_cast<Probe*>(subLeaf)->taskParams->ends, 0);
}

struct UnreadableSubTree {
  const char* name;
  // Maps resource path to document text and replaces the fixture's whole map, so a case can use
  // only the documents it lists.
  std::map<std::string, std::string> documents;
  std::vector<std::string> errors;
};

class SubTreeFailure : public Documents, public ::testing::WithParamInterface<UnreadableSubTree> {};

// A sub-tree that cannot load does not fail the outer read. The problem is logged once, and at run
// time it appears as a failing task.
TEST_P(SubTreeFailure, ReferenceFailsEveryTickWithoutTickingASharedTree) {
  const UnreadableSubTree& c = GetParam();
  resources.documents = c.documents;
  engine::LogCapture log;
  bool ok = false;
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("a"))), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Errors(log), c.errors);
  BehaviorTree* tree = asset->BT();
  ASSERT_NE(tree, nullptr);
  tree->btParams.restartOnTurnCompleted = true;
  tree->OnAwake();
  // Follow the chain down to the reference that could not load; it fails on every tick.
  auto* ref = static_cast<BehaviorTreeReference*>(tree->Entry()->Children().at(0));
  // Each step enters a loaded sub-tree and takes the reference under its entry, stopping where the
  // asset has no tree. The casts are unchecked, so documents in the table must hold nothing but a
  // reference there. CycleThroughAChain takes three steps, through a, b and c, and stops at c's
  // reference back to a.
  while (ref->externalBTAsset != nullptr && ref->externalBTAsset->BT() != nullptr) {
    ref = static_cast<BehaviorTreeReference*>(ref->externalBTAsset->BT()->Entry()->Children().at(0));
  }
  ASSERT_NE(ref->externalBTAsset, nullptr) << "the loaded source asset is kept";
  // The asset is present but has no tree and is not playing, so the reference has nothing to tick.
  EXPECT_FALSE(ref->externalBTAsset->Playing());
  for (int i = 0; i < 3; ++i) {
    tree->OnUpdate();
    // The failure arises at the bottom of the chain and has to travel through each reference up to
    // the outermost entry.
    EXPECT_EQ(tree->Entry()->Status(), TaskStatus::FAILURE);
  }
}

const std::string kRefToA = TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("a")));
// The folder and extension are there on purpose: the name resolves to BTAssets/b, so the chain
// also passes through a reference spelled differently from its key.
const std::string kRefToB = TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("dir/b.xml")));
const std::string kRefToC = TreeXml(TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("c")));

// In RefersToItself the outer reference loads a, and the reference inside a is the one refused. In
// the longer chain a, b and c load, and c's reference to a is refused. Either way exactly one
// error is expected, not one for each level.
INSTANTIATE_TEST_SUITE_P(
    Documents, SubTreeFailure,
    ::testing::Values(
        UnreadableSubTree{"Unreadable", {{"BTAssets/a", "<BehaviorTree"}}, {"externalBTAsset a deserialization failure"}},
        UnreadableSubTree{"WithoutEntry",
                          {{"BTAssets/a", "<BehaviorTree BTParams='{}'><Trunk/></BehaviorTree>"}},
                          {"externalBTAsset a deserialization failure"}},
        UnreadableSubTree{"RefersToItself", {{"BTAssets/a", kRefToA}}, {"externalBTAsset a deserialization failure"}},
        UnreadableSubTree{"CycleThroughAChain",
                          {{"BTAssets/a", kRefToB}, {"BTAssets/b", kRefToC}, {"BTAssets/c", kRefToA}},
                          {"externalBTAsset a deserialization failure"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a document that is already open further up counts as a cycle. Two siblings naming the same
// one are fine, and their separate trees keep the state of one from affecting the other.
TEST_F(Documents, SameSubTreeTwiceSideBySideIsNoCycle) {
  resources.documents["BTAssets/leaf"] = TreeXml(TaskXml("Probe", 0, "{}"));
  const std::string ref = TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 0, RefParams("leaf"));
  engine::LogCapture log;
  auto asset = ReadForPlay(TreeXml(TaskXml("Daruvex.AI.BT.Sequence", 0, "", ref + ref)));
  EXPECT_EQ(log.Count(ERR), 0);
  auto* seq = static_cast<Sequence*>(asset->BT()->Entry()->Children().at(0));
  auto* a = static_cast<BehaviorTreeReference*>(seq->Children()[0]);
  auto* b = static_cast<BehaviorTreeReference*>(seq->Children()[1]);
  ASSERT_NE(a->externalBTAsset->BT(), nullptr);
  ASSERT_NE(b->externalBTAsset->BT(), nullptr);
  EXPECT_NE(a->externalBTAsset->BT(), b->externalBTAsset->BT()) << "each reference reads its own copy";
}

// ---- Shared-variable binding -----------------------------------------------------------------

TEST_F(Documents, GlobalVariableInTwoDocumentsIsOneEntryResetByEachLoad) {
  // The global: prefix decides where the variable lives: in the blackboard shared by all trees,
  // not in that of the tree that declares it.
  const std::string xml = TreeXml(TaskXml("Probe", 0, TargetParams(true, "global:enemy")));
  auto first = ReadForPlay(xml);
  auto* p1 = static_cast<Probe*>(first->BT()->Tasks()[1].get());
  engine::SceneObject& enemy = world.CreateObject("enemy");
  p1->taskParams->_target.SetValue(&enemy);
  EXPECT_EQ(p1->taskParams->_target.Value().Get(), &enemy);
  // The tree's own blackboard must not hold a second entry under this name, or the two documents
  // could drift apart.
  EXPECT_FALSE(first->BT()->GetBlackboard().Contains("global:enemy"));

  // Loading another document that declares the variable clears the value already set through the
  // first, so load order matters to a running tree that relies on it.
  auto second = ReadForPlay(xml);
  auto* p2 = static_cast<Probe*>(second->BT()->Tasks()[1].get());
  EXPECT_EQ(p1->taskParams->_target.Value().Get(), nullptr) << "the second load reset the entry";
  p2->taskParams->_target.SetValue(&enemy);
  // The value written through the second probe is visible in the first, which shows that both are
  // bound to one entry and hold no copies.
  EXPECT_EQ(p1->taskParams->_target.Value().Get(), &enemy);
  EXPECT_EQ(BehaviorTree::GlobalBlackboard().Keys(), (std::vector<std::string>{"global:enemy"}));
}

// Both trees use the name target on purpose. Without the global prefix, each must bind to the
// blackboard of the tree its task belongs to, even when one tree is nested in the other.
TEST_F(Documents, LocalVariableBindsToItsOwnTreeAndASubTreeToItsOwn) {
  resources.documents["BTAssets/sub"] = TreeXml(TaskXml("Probe", 0, TargetParams(true, "target")));
  auto asset = ReadForPlay(TreeXml(TaskXml(
      "Daruvex.AI.BT.Sequence", 0, "",
      TaskXml("Probe", 0, TargetParams(true, "target")) +
          TaskXml("Daruvex.AI.BT.BehaviorTreeReference", 1, RefParams("sub")))));
  BehaviorTree* tree = asset->BT();
  // Index 0 is the entry, 1 the sequence, 2 the probe and 3 the reference.
  auto* mine = static_cast<Probe*>(tree->Tasks()[2].get());
  auto* ref = static_cast<BehaviorTreeReference*>(tree->Tasks()[3].get());
  BehaviorTree* sub = ref->externalBTAsset->BT();
  auto* theirs = static_cast<Probe*>(sub->Tasks()[1].get());
  // Compares addresses, so a blackboard with equal contents would not be enough.
  EXPECT_EQ(mine->taskParams->_target.GetBlackboard(), &tree->GetBlackboard());
  EXPECT_EQ(theirs->taskParams->_target.GetBlackboard(), &sub->GetBlackboard());
  EXPECT_TRUE(tree->GetBlackboard().Contains("target"));
  EXPECT_TRUE(sub->GetBlackboard().Contains("target"));
  engine::SceneObject& a = world.CreateObject("a");
  mine->taskParams->_target.SetValue(&a);
  // The write went to the outer variable, and the inner one of the same name must stay empty.
  EXPECT_EQ(theirs->taskParams->_target.Value().Get(), nullptr);
}

TEST_F(Documents, StaticSceneObjectsResolveFromTheirNames) {
  engine::SceneObject& npc = world.CreateObject("Npc");
  // Spot is created under Npc's transform, which makes its path Npc/Spot, the form used in the
  // document.
  engine::SceneObject& spot = world.CreateObject("Spot", npc.GetTransform());
  engine::SceneObject& prefab = world.CreateObject("PrefabStandIn");
  resources.templates["Enemies/Guard"] = &prefab;
  // A name starting with 0: is looked up as a path in the scene, one starting with 1: as a
  // template among the resources. The instanceID stored beside the first name is not what finds
  // the object. The last waypoint is dynamic and is bound to a blackboard instead.
  const std::string params =
      "{\"_target\":{\"_dynamic\":false,\"value\":{\"instanceID\":4},\"name\":\"0:Npc/Spot\"},"
      "\"waypoints\":[{\"_dynamic\":false,\"name\":\"1:Enemies/Guard\"},{\"_dynamic\":false,\"name\":\"\"},"
      "{\"_dynamic\":false,\"name\":\"1:../secret\"},{\"_dynamic\":true,\"name\":\"global:wp\"}]}";
  engine::LogCapture log;
  auto asset = ReadForPlay(TreeXml(TaskXml("Probe", 0, params)));
  ASSERT_NE(asset->BT(), nullptr);
  ProbeImpl& p = *static_cast<Probe*>(asset->BT()->Tasks()[1].get())->taskParams;
  EXPECT_EQ(p._target.Value().Get(), &spot);
  ASSERT_EQ(p.waypoints.size(), 4u);
  EXPECT_EQ(p.waypoints[0].Value().Get(), &prefab);
  EXPECT_EQ(p.waypoints[1].Value().Get(), nullptr);
  EXPECT_EQ(p.waypoints[2].Value().Get(), nullptr) << "template paths stay inside the resource folder";
  EXPECT_EQ(p.waypoints[3].GetBlackboard(), &BehaviorTree::GlobalBlackboard());
  // The path with the parent folder must be turned down before the lookup. A request that merely
  // found nothing would also give null, so the request list is checked as well.
  EXPECT_EQ(std::count(resources.requests.begin(), resources.requests.end(), "../secret"), 0);
  EXPECT_EQ(log.Count(ERR), 1);
}

TEST_F(Documents, WriterBlanksDynamicNamesNoBlackboardHoldsButNotListElements) {
  auto asset = ReadForPlay(TreeXml(TaskXml("Probe", 0,
                                           "{\"_target\":{\"_dynamic\":true,\"name\":\"kept\"},"
                                           "\"waypoints\":[{\"_dynamic\":true,\"name\":\"elem\"}]}")));
  ProbeImpl& p = *static_cast<Probe*>(asset->BT()->Tasks()[1].get())->taskParams;
  // Reading for play created entries for both names, so they are removed to reach the state where
  // no blackboard holds them.
  asset->BT()->GetBlackboard().Remove("kept");
  asset->BT()->GetBlackboard().Remove("elem");
  // The returned text is not needed. Serialize changes the live parameters while writing: a
  // dynamic name held by no blackboard is blanked in the task itself, so saving is not a read-only
  // step. Names inside lists are left alone.
  asset->Serialize(false);
  EXPECT_EQ(p._target.name, "");
  EXPECT_EQ(p.waypoints[0].name, "elem");

  p._target.name = "global:g";
  // Now the name exists in the global blackboard, so the same call leaves it in place.
  BehaviorTree::GlobalBlackboard().Set("global:g", std::any(), false);
  asset->Serialize(false);
  EXPECT_EQ(p._target.name, "global:g");
}

// For an asset being edited, the list saved in the tree's parameters takes the part of the
// blackboard. It holds only known, so the probe that uses stale loses its name.
TEST_F(Documents, EditingReadKeepsSavedNamesAndBlanksUnknownOnes) {
  // An asset being edited (not a running copy) checks names against the saved variable names.
  const std::string xml = TreeXml(
      TaskXml("Daruvex.AI.BT.Sequence", 0, "",
              TaskXml("Probe", 0, TargetParams(true, "known")) + TaskXml("Probe", 1, TargetParams(true, "stale"))),
      "", "{\"restartOnTurnCompleted\":false,\"shareVariableNames\":[\"known\"]}");
  auto asset = std::make_shared<BehaviorTreeAsset>(xml);
  ASSERT_TRUE(asset->Deserialize(nullptr));
  EXPECT_FALSE(asset->Playing());
  // The entry is at index 0 and the sequence at 1, so the two probes are at 2 and 3.
  auto* known = static_cast<Probe*>(asset->BT()->Tasks()[2].get());
  auto* stale = static_cast<Probe*>(asset->BT()->Tasks()[3].get());
  EXPECT_EQ(known->taskParams->_target.name, "known");
  EXPECT_EQ(stale->taskParams->_target.name, "");
  // Blanking a name makes the tree differ from the text it was read from, and the asset reports
  // this as an unsaved change.
  EXPECT_TRUE(asset->Dirty());
  EXPECT_EQ(known->taskParams->_target.GetBlackboard(), nullptr) << "editing binds nothing";
  // Saving keeps the binding that was there.
  const std::string saved = asset->Serialize(false);
  // The JSON is stored in an XML attribute, so its quotes appear as entities in the saved text.
  EXPECT_NE(saved.find("&quot;known&quot;"), std::string::npos);
}

}  // namespace
}  // namespace Daruvex::AI::BT
