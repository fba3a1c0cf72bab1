// The stage scripts on scenes read from documents: a stream of pedestrians from the game's template
// let into a street on a real navigation mesh, one of them the marked target; a helicopter flying
// laps of a closed path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/JsonValue.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavigationAgent.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "framework/foundation/extend/SceneObjectExtend.h"
#include "game/world/ArrangePeople.h"
#include "game/world/Pedestrian.h"
#include "game/world/StageConditions.h"
#include "tests/framework/ai/BtTestTypes.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "framework/motion/PathMgr.h"
#include "game/world/Fly.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Base fixture for both halves of the tests: each scene is a JSON document built into the combat
// world, and the scripts under test are then fetched by object name. ArrangePeopleTest and FlyTest
// derive from it and keep plain pointers to what they find, which stay usable only while those
// scene objects live.
class StageScriptsTest : public CombatWorld {
 protected:
  // Builds a scene document into the active scene, as the scene loader does.
  void BuildScene(const std::string& document) {
    ASSERT_TRUE(content.BuildScene(engine::Json::parse(document), "scenes/Street.json", world.ActiveScene()));
    // The log has to be empty here, so a scene that is meant to report an error calls
    // content.BuildScene directly, as BrokenListsAreReportedAndNothingBreaks does.
    ASSERT_EQ(Errors(), "");
  }
  template <class T>
  T& Find(const char* name) {
    // This uses EXPECT because gtest's ASSERT macros work only in functions that return void. The
    // result is dereferenced at once, so the named object must exist and carry a T.
    engine::SceneObject* o = world.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<T>();
  }
  // Steps `seconds` of scaled time.
  void Fly(float seconds) {
    // The end is measured on the scene clock, so at half time scale the same call takes twice as
    // many frames. The small margin in the loop keeps float rounding from adding a step when the
    // clock lands just short of the end. The clock has to be moving, or the loop never finishes.
    const float end = world.GetClock().TimeSinceSceneLoad() + seconds;
    while (world.GetClock().TimeSinceSceneLoad() < end - 1e-4f) world.Step();
  }
};

// ---- Pedestrian streams -------------------------------------------------------------------------

// A street 14 long on a navigation mesh: the first entrance at the west end sends its walkers east
// along z = -2, the second at the east end sends them west along z = 2; each destination is an
// exit trigger. Ten pedestrians of the game's template wait aside.
std::string Street(int pedestrians) {
  // Two fragments grow together: `people` holds the references for the script's list, `walkers`
  // the scene objects they point to.
  std::string people, walkers;
  for (int i = 0; i < pedestrians; ++i) {
    // Here the comma goes between entries, while each walker object below starts with one because
    // it follows the "People" object. With no pedestrians both fragments are empty and the
    // document is still valid JSON.
    people += fmt::format(R"({}{{"path": "Walker{}", "type": "Pedestrian"}})", i == 0 ? "" : ", ", i);
    walkers += fmt::format(R"(, {{"name": "Walker{0}", "template": "Pedestrian",
                                  "transform": {{"position": {{"x": {1}, "y": 0, "z": -6}}}}}})",
                           i, -5 + i);
  }
  // Doubled braces are fmt's escape for a literal brace; the two single pairs near the end take
  // `people` and then `walkers`, in that order. The road's top lies at y = -0.1 + 0.1 = 0 and
  // covers x from -8 to 8 and z from -7 to 7, so the entrances at x = -7 and 7 and the waiting row
  // at z = -6 are all on it.
  return fmt::format(R"({{"objects": [
    {{"name": "Street", "components": [{{"type": "NavigationSurface"}}], "children": [
       {{"name": "Road", "transform": {{"position": {{"x": 0, "y": -0.1, "z": 0}}}},
        "components": [{{"type": "BoxCollider", "fields": {{"size": {{"x": 16, "y": 0.2, "z": 14}}}}}}]}}]}},
    {{"name": "Start1", "transform": {{"position": {{"x": -7, "y": 0, "z": -2}}, "rotation": {{"x": 0, "y": 90, "z": 0}}}}}},
    {{"name": "Finish1", "transform": {{"position": {{"x": 7, "y": 0, "z": -2}}}}}},
    {{"name": "Start2", "transform": {{"position": {{"x": 7, "y": 0, "z": 2}}, "rotation": {{"x": 0, "y": -90, "z": 0}}}}}},
    {{"name": "Finish2", "transform": {{"position": {{"x": -7, "y": 0, "z": 2}}}}}},
    {{"name": "Exit1", "transform": {{"position": {{"x": 7, "y": 1, "z": -2}}}},
     "components": [{{"type": "BoxCollider", "fields": {{"isTrigger": true, "size": {{"x": 1, "y": 2, "z": 2}}}}}}]}},
    {{"name": "Exit2", "transform": {{"position": {{"x": -7, "y": 1, "z": 2}}}},
     "components": [{{"type": "BoxCollider", "fields": {{"isTrigger": true, "size": {{"x": 1, "y": 2, "z": 2}}}}}}]}},
    {{"name": "People", "components": [{{"type": "ArrangePeople", "fields": {{
       "start1": "Start1", "finish1": "Finish1", "start2": "Start2", "finish2": "Finish2",
       "_people": [{}]}}}}]}}{}]}})",
                     people, walkers);
}

// Fixture for the stream of walkers. BuildStreet is called once at the start of a test; the target
// is not chosen until the first step after it, so anything that reads _andrew needs a world.Step()
// first.
class ArrangePeopleTest : public StageScriptsTest {
 protected:
  void BuildStreet(int pedestrians = 10) {
    BuildScene(Street(pedestrians));
    people = &Find<ArrangePeople>("People");
    // This list stays in document order, so index i is "Walker" plus i. The script's own _people
    // is in release order, and the two must not be compared index by index.
    for (int i = 0; i < pedestrians; ++i) walkers.push_back(&Find<Pedestrian>(fmt::format("Walker{}", i).c_str()));
  }
  // It is static so that it can be handed to std::count_if as a plain predicate.
  static bool Shown(const Pedestrian* p) { return p->GetSceneObject().ActiveSelf(); }
  static engine::SceneObject* Tattoo(Pedestrian& p) {
    return Daruvex::Extend::SceneObjectExtend::FindObject(p.GetSceneObject(), ArrangePeople::kTattooName);
  }
  Vector3 Place(const char* name) const { return world.Find(name)->GetTransform().Position(); }
  // One of the first two walkers of the list that is not the marked target.
  Pedestrian& NotTarget() const {
    // If entry 0 is the target, entry 1 cannot be, so two entries are enough to find an innocent.
    // It needs a street of at least two pedestrians and a target already chosen.
    return *(people->_people[0].Get() == people->_andrew.Get() ? people->_people[1] : people->_people[0]);
  }

  // Null until BuildStreet has run.
  ArrangePeople* people = nullptr;
  std::vector<Pedestrian*> walkers;
};

// The marked target and one other walker in each pair of states, with what the stage's three
// questions answer: both the ArrangePeople queries and the conditions that ask them.
struct StreetCase {
  const char* name;
  AgentState target, other;
  bool andrewDead, andrewEscaped, pedestrianDead;
};
// HIT counts as dead and ESCAPED as got away, but an innocent who gets away answers none of the
// questions. The last row makes two answers true at once: a dead target must not hide a dead
// innocent.
constexpr StreetCase kStreetCases[] = {
    {"all walking", AgentState::DUTY, AgentState::DUTY, false, false, false},
    {"the target shot", AgentState::HIT, AgentState::DUTY, true, false, false},
    {"the target got away", AgentState::ESCAPED, AgentState::DUTY, false, true, false},
    {"an innocent shot", AgentState::DUTY, AgentState::HIT, false, false, true},
    {"an innocent got away", AgentState::DUTY, AgentState::ESCAPED, false, false, false},
    {"both shot", AgentState::HIT, AgentState::HIT, true, false, true},
};

TEST_F(ArrangePeopleTest, TenPedestriansAreLetInOneByOneEachByOneEntranceToItsOwnDestination) {
  BuildStreet();
  struct Release {
    float time;
    Pedestrian* who;
  };
  std::vector<Release> releases;
  // Marks the walkers already recorded, so each one is checked in the first frame he is shown. A
  // few frames later he would have left his entrance and the distance checks would fail.
  std::vector<bool> seen(walkers.size(), false);
  const float t0 = world.GetClock().TimeSinceSceneLoad();
  // These 360 frames have to outlast the whole stream; if they do not, the size check after the
  // loop fails.
  for (int frame = 0; frame < 60 * 6; ++frame) {
    world.Step();
    if (frame == 0) {
      EXPECT_EQ(std::count_if(walkers.begin(), walkers.end(), Shown), 1) << "all but the first wait hidden";
    }
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      if (seen[i] || !Shown(walkers[i])) continue;
      seen[i] = true;
      // Two walkers let in during the same frame would get equal times, and the lower bound on the
      // pause below would catch it.
      releases.push_back({world.GetClock().TimeSinceSceneLoad() - t0, walkers[i]});
      // Let in at one entrance and sent to that entrance's own destination, never a mixed pair.
      const Vector3 at = walkers[i]->GetTransform().Position();
      // The entrances lie at x = -7 and x = 7, so the sign of x tells which one he came in by.
      // Destination and facing are then checked against that side: a walker at -7 must be heading
      // for Finish1 at x = 7.
      const bool west = at.x < 0.0f;
      EXPECT_LT(engine::Distance(at, Place(west ? "Start1" : "Start2")), 0.1f) << walkers[i]->Name();
      const engine::NavigationAgent* agent = walkers[i]->NavMeshAgent();
      ASSERT_NE(agent, nullptr);
      ASSERT_TRUE(agent->HasPath()) << walkers[i]->Name();
      EXPECT_LT(engine::Distance(agent->Destination(), Place(west ? "Finish1" : "Finish2")), 0.1f) << walkers[i]->Name();
      // A dot product above 0.9 allows about 25 degrees off the street's direction.
      EXPECT_GT(engine::Dot(walkers[i]->GetTransform().Forward(), Vector3(west ? 1.0f : -1.0f, 0.0f, 0.0f)), 0.9f)
          << "facing into the street";
      ASSERT_NE(walkers[i]->Animator(), nullptr);
      EXPECT_EQ(walkers[i]->Animator()->GetFloat("Moving"), 1.0f) << "walking, with no tree to say so";
    }
  }
  // This is fatal because the code below takes front() and back() and indexes _people by release
  // number.
  ASSERT_EQ(releases.size(), walkers.size()) << Errors();
  const float frame = world.GetClock().DeltaTime();
  for (std::size_t i = 1; i < releases.size(); ++i) {
    const float pause = releases[i].time - releases[i - 1].time;
    EXPECT_GE(pause, people->_minInterval - 1e-3f) << i;
    // Releases are seen at frame ends, so one may show up to a frame after its pause ran out; the
    // extra 1e-3 is for float rounding.
    EXPECT_LE(pause, people->_maxInterval + frame + 1e-3f) << i;
  }
  // Ten walkers make nine pauses, so 2.7 to 4.5 s means 0.3 to 0.5 s each. One frame of slack is
  // allowed for the whole span, not one per pause, so lateness must not add up from release to
  // release.
  const float span = releases.back().time - releases.front().time;
  EXPECT_GE(span, 2.7f);
  EXPECT_LE(span, 4.5f + frame);
  // Released in the shuffled order, from both entrances.
  for (std::size_t i = 0; i < releases.size(); ++i) EXPECT_EQ(releases[i].who, people->_people[i].Get()) << i;
  // Finish2 is the destination with negative x (-7), so this counts those sent in by the east
  // entrance. The count must be neither zero nor all ten, which proves both entrances were used.
  const auto westward = std::count_if(walkers.begin(), walkers.end(), [](const Pedestrian* p) {
    return p->NavMeshAgent()->Destination().x < 0.0f;
  });
  EXPECT_GT(westward, 0);
  EXPECT_LT(westward, static_cast<long>(walkers.size()));
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArrangePeopleTest, ExactlyOneIsTheMarkedTargetWithTheTattooAndBulletTimeOnEveryHit) {
  BuildStreet();
  // Checked for every walker before the first step, since the loop below dereferences each tattoo.
  for (Pedestrian* p : walkers) ASSERT_NE(Tattoo(*p), nullptr) << "the template has one";
  world.Step();
  Pedestrian* target = people->_andrew.Get();
  ASSERT_NE(target, nullptr);
  for (Pedestrian* p : walkers) {
    SCOPED_TRACE(p->Name());
    // Comparing every walker with the one target pointer tests both sides: the tattoo shows and
    // the rate is 100 on him, while the others have it hidden and a rate of 0.
    EXPECT_EQ(Tattoo(*p)->ActiveSelf(), p == target);
    EXPECT_EQ(p->rateOfShowBulletTimeOnHit, p == target ? 100 : 0);
  }
}

TEST_F(ArrangePeopleTest, TheQuestionsTellTheMarkedTargetFromTheOthers) {
  BuildStreet(3);
  EXPECT_FALSE(people->IsAndrewDead()) << "no target before the first frame";
  world.Step();
  // Bound after the step, because until then there is no target to refer to.
  Pedestrian& target = *people->_andrew;
  Pedestrian& other = NotTarget();
  for (const StreetCase& c : kStreetCases) {
    SCOPED_TRACE(c.name);
    // The states are written directly and the questions asked with no step in between, so no
    // script can change them first. Both are set again in every row, so nothing carries over from
    // the row before.
    target.agentState = c.target;
    other.agentState = c.other;
    EXPECT_EQ(people->IsAndrewDead(), c.andrewDead);
    EXPECT_EQ(people->IsAndrewEscaped(), c.andrewEscaped);
    EXPECT_EQ(people->IsPedestrianDead(), c.pedestrianDead);
  }
}

TEST_F(ArrangePeopleTest, WalkersReachingTheirExitGetAwayTheTargetAmongThem) {
  BuildStreet(3);
  world.Step();
  // The limit of 1500 frames ends the loop if he never arrives; otherwise it stops in the frame he
  // gets away.
  for (int frame = 0; frame < 60 * 25 && !people->IsAndrewEscaped(); ++frame) world.Step();
  EXPECT_TRUE(people->IsAndrewEscaped()) << "at " << people->_andrew->GetTransform().Position().x;
  // The others may have reached an exit by now as well, and that must not count as a death.
  EXPECT_FALSE(people->IsPedestrianDead());
  EXPECT_FALSE(people->_andrew->BehaviorTreeAgent()->Enabled()) << "his AI closed";
  EXPECT_EQ(people->_andrew->Animator()->GetFloat("Moving"), 0.0f) << "he stands where he got away";
}

TEST_F(ArrangePeopleTest, BrokenListsAreReportedAndNothingBreaks) {
  struct Case {
    const char* name;
    const char* document;
    const char* error;
    // The second case keeps its pedestrian: a missing tattoo is reported, but he stays in the
    // list.
    int people;  // left in the list
  };
  const Case cases[] = {
      {"no pedestrians", R"({"objects": [{"name": "People", "components": [{"type": "ArrangePeople"}]}]})",
       "has no pedestrians in _people", 0},
      {"a pedestrian without a tattoo",
       R"({"objects": [{"name": "Plain", "components": [{"type": "Pedestrian"}]},
                      {"name": "People", "components": [{"type": "ArrangePeople", "fields": {
                         "_people": [{"path": "Plain", "type": "Pedestrian"}]}}]}]})",
       "has no object named \"Tatoo\"", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the count below covers this case's errors alone.
    log.Clear();
    ASSERT_TRUE(content.BuildScene(engine::Json::parse(c.document), "scenes/Street.json", world.ActiveScene()));
    ArrangePeople& p = Find<ArrangePeople>("People");
    world.StepFrames(120);
    // Exactly one match after 120 frames shows that the error is not repeated every frame.
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1) << Errors();
    EXPECT_EQ(static_cast<int>(p._people.size()), c.people);
    EXPECT_FALSE(p.IsAndrewDead());
    EXPECT_FALSE(p.IsPedestrianDead());
    if (c.people > 0) {
      // Still the marked target, only without the looks.
      EXPECT_EQ(p._andrew.Get(), p._people[0].Get());
      EXPECT_EQ(p._andrew->rateOfShowBulletTimeOnHit, 100);
      EXPECT_TRUE(p._andrew->GetSceneObject().ActiveSelf());
    }
    // Both cases name their object "People", so the old one has to be gone at once, before the
    // next lookup by that name.
    world.DestroyImmediate(p.GetSceneObject());
  }
}

// ---- The stage's questions ------------------------------------------------------------------------

// The three conditions as a stage's controller tree names them, each the one task of a tree that
// restarts every turn, asking the ArrangePeople of the object "People".
class StageConditionsTest : public ArrangePeopleTest {
 protected:
  using Task = Daruvex::AI::BT::Task;
  using TaskStatus = Daruvex::AI::BT::TaskStatus;

  // Builds a tree holding the one condition on `owner` and returns its node, or null if the tree
  // was not made, which callers assert on. The node belongs to the tree, so the pointer must not
  // outlive the agent. The parameter `people` is an object name here and hides the fixture's
  // pointer of that name.
  Task* Condition(engine::SceneObject& owner, const std::string& cls, const std::string& people) {
    namespace bt = Daruvex::AI::BT;
    // An empty name leaves the parameter out altogether, which is how the case that names no
    // object is made.
    const std::string params = people.empty() ? "" : R"({"people":{"_dynamic":false,"name":"0:)" + people + R"("}})";
    const std::string xml = bt::testing::TreeXml(bt::testing::TaskXml("Daruvex.AI.BT." + cls, 0, params), "",
                                                 R"({"restartOnTurnCompleted":true,"shareVariableNames":[]})");
    auto& agent = owner.AddComponent<bt::BehaviorTreeAgent>(std::make_shared<bt::BehaviorTreeAsset>(xml));
    bt::BehaviorTree* tree = agent.Tree();
    // The condition is read at index 1, so a tree with fewer than two tasks gives null instead of
    // an index past the end.
    return tree != nullptr && tree->Tasks().size() > 1 ? tree->Tasks()[1].get() : nullptr;
  }
};

TEST_F(StageConditionsTest, TheyAskTheStreamNamedByPeople) {
  BuildStreet(3);
  engine::SceneObject& controller = world.CreateObject("StageController");
  Task* escaped = Condition(controller, "IsAndrewEscaped", "People");
  Task* killed = Condition(world.CreateObject("Killed"), "IsAndrewKilled", "People");
  Task* innocent = Condition(world.CreateObject("Innocent"), "IsPedestrianKilled", "People");
  ASSERT_NE(escaped, nullptr) << Errors();
  ASSERT_NE(killed, nullptr) << Errors();
  ASSERT_NE(innocent, nullptr) << Errors();
  world.Step();
  Pedestrian& target = *people->_andrew;
  Pedestrian& other = NotTarget();
  for (const StreetCase& c : kStreetCases) {
    SCOPED_TRACE(c.name);
    target.agentState = c.target;
    other.agentState = c.other;
    // Unlike the direct queries, a condition answers when its tree runs, so a step has to pass
    // between setting the states and reading Status().
    world.Step();
    EXPECT_EQ(escaped->Status(), c.andrewEscaped ? TaskStatus::SUCCESS : TaskStatus::FAILURE);
    EXPECT_EQ(killed->Status(), c.andrewDead ? TaskStatus::SUCCESS : TaskStatus::FAILURE);
    EXPECT_EQ(innocent->Status(), c.pedestrianDead ? TaskStatus::SUCCESS : TaskStatus::FAILURE);
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(StageConditionsTest, PeopleNamingNoStreamFailsAndSaysSoOnce) {
  // The object exists but has no ArrangePeople, so the name can be found and the component is what
  // is missing.
  world.CreateObject("Crate");
  struct Case {
    const char* cls;
    const char* people;
    const char* error;
  };
  // The owners' names in the messages come from the position in this table ("Owner" plus the
  // index), so moving a row means changing its expected text.
  const Case cases[] = {
      {"IsAndrewEscaped", "Crate", "IsAndrewEscaped: on 'Owner0', people names 'Crate' without an ArrangePeople"},
      {"IsAndrewKilled", "", "IsAndrewKilled: on 'Owner1', people names no object without an ArrangePeople"},
      {"IsPedestrianKilled", "Crate", "IsPedestrianKilled: on 'Owner2', people names 'Crate'"},
  };
  std::vector<Task*> nodes;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    nodes.push_back(Condition(world.CreateObject(fmt::format("Owner{}", i)), cases[i].cls, cases[i].people));
    ASSERT_NE(nodes.back(), nullptr) << cases[i].cls << Errors();
  }
  // The trees restart every turn, so the condition is asked again and again over these frames; a
  // count of one shows that it reports the first time and then stays quiet.
  world.StepFrames(5);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].cls);
    EXPECT_EQ(nodes[i]->Status(), TaskStatus::FAILURE);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, cases[i].error), 1) << Errors();
  }
}

// ---- Path flyers ----------------------------------------------------------------------------------

// A closed path of about 60 units, high over the street and turned, and a helicopter flying it
// (a body and a tail of the engine's shapes).
constexpr const char* kSky = R"({"objects": [
  {"name": "FlightPath", "transform": {"position": {"x": 5, "y": 20, "z": -4}, "rotation": {"x": 0, "y": 30, "z": 0}},
   "components": [{"type": "Daruvex.Movement.PathMgr", "fields": {"loop": true, "points": [
     {"x": -10, "y": 0, "z": -8}, {"x": 10, "y": 2, "z": -8}, {"x": 10, "y": 0, "z": 8}, {"x": -10, "y": -2, "z": 8}]}}]},
  {"name": "Helicopter", "components": [
     {"type": "Fly", "fields": {"_pathMgr": {"path": "FlightPath", "type": "Daruvex.Movement.PathMgr"}}}],
   "children": [
     {"name": "Body", "components": [{"type": "MeshFilter", "fields": {"mesh": "Sphere"}}, {"type": "MeshRenderer"}]},
     {"name": "Tail", "transform": {"position": {"x": 0, "y": 0.3, "z": -2}, "scale": {"x": 0.2, "y": 0.2, "z": 2}},
      "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]}]}]})";

class FlyTest : public StageScriptsTest {
 protected:
  FlyTest() {
    BuildScene(kSky);
    // `::Fly` is the component. Inside these fixtures plain Fly is the stepping helper inherited
    // from StageScriptsTest, which hides the class name, so the leading colons are needed.
    fly = &Find<::Fly>("Helicopter");
    path = &Find<Daruvex::Movement::PathMgr>("FlightPath");
  }
  // Progress is the fraction of a lap. The result is dereferenced unchecked, so the path must
  // still have its points: one cut down to a single point gives no position.
  Vector3 PathAt(float progress) const { return path->GetPathPosAndMoveDir(progress)->position; }
  Vector3 At() const { return fly->GetTransform().Position(); }

  ::Fly* fly = nullptr;
  Daruvex::Movement::PathMgr* path = nullptr;
};

TEST_F(FlyTest, ALapTakesSixtySecondsOfScaledTimeFacingTheWayItFlies) {
  struct Case {
    const char* name;
    float timeScale;
  };
  // At half speed each frame's blend is a half: the flyer trails the path by about a frame.
  const Case cases[] = {{"normal time", 1.0f}, {"half time", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the flyer back at the start of the lap; otherwise the second case would begin with the
    // first one's 60 s already counted.
    fly->_elapseTime = 0.0f;
    world.GetClock().SetTimeScale(c.timeScale);
    Fly(15.0f);
    // 15 s of a 60 s lap is a progress of 0.25. The path is about 60 units long, so the flyer
    // covers about a unit a second and 0.05 allows it to trail by about 0.05 s.
    EXPECT_LT(engine::Distance(At(), PathAt(0.25f)), 0.05f) << "a quarter of the way round";
    const Vector3 ahead = path->GetPathPosAndMoveDir(0.25f)->derivative;
    EXPECT_GT(engine::Dot(fly->GetTransform().Forward(), engine::Normalized(ahead)), 0.99f) << "facing along the path";
    // These 45 s come on top of the 15 above and complete the lap, and on a closed path that is
    // the position at progress 0.
    Fly(45.0f);
    EXPECT_LT(engine::Distance(At(), PathAt(0.0f)), 0.05f) << "back at the start after 60 s";
    EXPECT_NEAR(fly->_elapseTime, 60.0f, 0.05f);
  }
  world.GetClock().SetTimeScale(1.0f);
}

TEST_F(FlyTest, DisabledItHoldsItsLapAndEnabledItResumesThere) {
  Fly(15.0f);
  fly->SetEnabled(false);  // as a helicopter that is hit does
  const Vector3 held = At();
  Fly(20.0f);
  // Compared exactly, since nothing may write the position while it is disabled.
  EXPECT_EQ(At(), held) << "no movement while disabled";
  EXPECT_NEAR(fly->_elapseTime, 15.0f, 0.02f);
  fly->SetEnabled(true);
  Fly(15.0f);
  // 15 s before the pause and 15 s after make 30 of 60, a progress of 0.5. Had the 20 s spent
  // disabled counted, it would be 50 of 60, or about 0.83.
  EXPECT_LT(engine::Distance(At(), PathAt(0.5f)), 0.05f) << "half way round after 30 s of flight";
}

TEST_F(FlyTest, WithoutAUsablePathOrLapTimeItStaysWhereItIs) {
  struct Case {
    const char* name;
    int points;        // of the path kept
    float timePerLoop;
    bool reported;     // an error in the log
  };
  const Case cases[] = {
      {"a path of one point", 1, 60.0f, false},  // the path refuses every progress
      {"a lap of no time", 4, 0.0f, true},
      {"a lap of negative time", 4, -5.0f, true},
  };
  // A copy, because each case cuts down the path's own list and the next needs all four points
  // back.
  const std::vector<Vector3> points = path->points;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    ::Fly& other = world.CreateObject("Drone").AddComponent<::Fly>();
    // Path and lap time are set before the first step, so the component never runs a frame without
    // them.
    other._pathMgr = path;
    other._timePerLoop = c.timePerLoop;
    path->points.assign(points.begin(), points.begin() + c.points);
    // Away from the origin and far below the path, so any move toward either would show.
    other.GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    Fly(2.0f);
    EXPECT_EQ(other.GetTransform().Position(), Vector3(1.0f, 2.0f, 3.0f));
    // A lap time of zero used as a divisor could turn the pose into NaN.
    EXPECT_FALSE(std::isnan(other.GetTransform().Rotation().w));
    // Drones from earlier cases are still in the world. They do not disturb the count, because
    // each has already made its one report before the log was cleared.
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "_timePerLoop"), c.reported ? 1 : 0) << "once, not every frame";
  }
  log.Clear();
  ::Fly& lost = world.CreateObject("Lost").AddComponent<::Fly>();
  Fly(1.0f);
  // Its position was never set, so staying put means staying at the origin.
  EXPECT_EQ(lost.GetTransform().Position(), Vector3(0.0f));
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "has no _pathMgr"), 1);
}

}  // namespace
}  // namespace worldtest
