/*
 * Walks a character over the fixture's off-mesh link and checks which callbacks fire, in what
 * order, and where the walker stands at each one. The move time is tested on its own first. A
 * table of cases then runs whole traversals through one parameterised body, and the remaining
 * tests cover links chosen by area, interruptions and copying. A traversal test sets the move data
 * on offLink before the walk, lets WalkOver or single world steps drive the link, and compares the
 * calls the fixture recorded with the expected list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GapFixture.h"
#include "engine/math/AnimationCurve.h"

namespace Daruvex::AI::Locomotion::test {
namespace {

using Trace = NavMeshOffLinkMoveTrace;
using Names = std::vector<std::string>;

TEST_F(GapFixture, MoveTimeIsTheDistanceOverTheSpeedWithinItsBounds) {
  struct Case {
    float distance, speed, min, max, expected;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 0.5f, 10.0f, 0.5f},
      {3.0f, 1.0f, 0.5f, 10.0f, 3.0f},
      {100.0f, 1.0f, 0.5f, 10.0f, 10.0f},
      {5.0f, 0.0f, 0.5f, 10.0f, 10.0f},
      {0.0f, 0.0f, 0.5f, 10.0f, 0.5f},  // 0 / 0 must not become a time that never ends
      {5.0f, -2.0f, 0.5f, 10.0f, 10.0f},
      {1.0f, 1.0f, 5.0f, 2.0f, 2.0f},  // crossed bounds: the maximum is taken last
  };
  for (const Case& c : cases) {
    offLink.minMoveTime = c.min;
    offLink.maxMoveTime = c.max;
    // The two points differ only in z, so they lie exactly c.distance apart. The quotient is
    // clamped: 100 / 1 = 100 is cut to 10. A speed of zero or below over a real distance gives the
    // maximum, while no distance at zero speed gives the minimum.
    EXPECT_FLOAT_EQ(offLink.GetMoveTime(Vector3(1.0f), Vector3(1.0f, 1.0f, 1.0f + c.distance), c.speed), c.expected)
        << c.distance << " at " << c.speed;
  }
}

// ---- Traversals -----------------------------------------------------------------------------------

struct TraversalCase {
  const char* name;
  // Changes the fixture before the walk starts, so a case needs to state only what differs from
  // the fixture's defaults.
  std::function<void(GapFixture&)> setUp;
  Names calls;
  // (progress, lift) where each moving callback finds the walker; hidden: its renderer is off then.
  std::vector<std::pair<float, float>> moves;
  bool hidden;
  // gtest finds this by argument-dependent lookup; without it a failing case would be printed as
  // raw bytes.
  friend void PrintTo(const TraversalCase& c, std::ostream* os) { *os << c.name; }
};

class TraversalTest : public GapFixture, public ::testing::WithParamInterface<TraversalCase> {};

TEST_P(TraversalTest, CallbacksAndPositionsFrameByFrame) {
  const TraversalCase& c = GetParam();
  c.setUp(*this);
  ASSERT_GT(WalkOver(), 0);
  EXPECT_EQ(CallNames(), c.calls);
  std::size_t move = 0;
  for (const Call& call : calls) {
    if (call.name.find("ing") == std::string::npos) continue;  // falling, jumping, manualMoving
    // Stops before the index below runs past the expected moves when there are more moving
    // callbacks than planned.
    ASSERT_LT(move, c.moves.size());
    const auto [p, lift] = c.moves[move++];
    const Vector3 up(0.0f, 1.0f, 0.0f);
    // The link ends lie on the mesh, while the agent's transform rides baseOffset above it, so
    // both ends are raised before comparing.
    const Vector3 begin = call.link.startPos + up * agent.baseOffset;
    const Vector3 end = call.link.endPos + up * agent.baseOffset;
    // Lift is added on top of the straight line: at progress 0.25 with lift 1.5 the walker is a
    // quarter of the way along and 1.5 above that point.
    const Vector3 expected = glm::mix(begin, end, p) + up * lift;
    EXPECT_LT(glm::distance(call.position, expected), 1e-4f) << "move " << move << " at progress " << p;
    EXPECT_EQ(call.rendererOn, !c.hidden) << "move " << move;
  }
  // The loop alone would accept too few moving callbacks; this catches the missing ones.
  EXPECT_EQ(move, c.moves.size());
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_FALSE(agent.IsOnOffMeshLink());
}

// Four frames of 0.125 s.
const std::vector<std::pair<float, float>> kFlat = {{0.0f, 0.0f}, {0.25f, 0.0f}, {0.5f, 0.0f}, {0.75f, 0.0f}};

// Entries copy kFlat during start-up, which initialises the globals of one source file from top to
// bottom, so kFlat has to stay above this table.
const TraversalCase kTraversals[] = {
    {"LineOverAManualLink",
     [](GapFixture& f) { f.offLink._manualLinks = {GapFixture::ManualLink("Ladder", 6.0f)}; },
     {"manualBegin", "manualMoving", "manualMoving", "manualMoving", "manualMoving", "manualEnd"},
     kFlat,
     false},
    // An unset callback is skipped; the movement does not mind.
    {"ParabolaOverADropWithoutABeginCallback",
     [](GapFixture& f) {
       f.link->linkType = engine::LinkType::DROP_DOWN;
       f.offLink._fallData.speed = 6.0f;
       f.offLink._fallData.traceType = Trace::PARABOLA;
       // The expected lifts follow an arc that peaks at this height halfway: 4 * 2 * 0.25 * 0.75 =
       // 1.5 at a quarter, and 2 at a half.
       f.offLink._fallData.parabolaHeight = 2.0f;
       f.offLink.onFall = nullptr;
     },
     {"falling", "falling", "falling", "falling", "land"},
     {{0.0f, 0.0f}, {0.25f, 1.5f}, {0.5f, 2.0f}, {0.75f, 1.5f}},
     false},
    {"CurveOverAJump",
     [](GapFixture& f) {
       f.link->linkType = engine::LinkType::JUMP_ACROSS;
       f.offLink._jumpData.speed = 6.0f;
       f.offLink._jumpData.traceType = Trace::CURVE;
       // A straight curve from (0, 0) to (1, 1) makes the lift equal to the progress, so a value
       // read at the wrong time shows up at once.
       f.offLink._jumpData.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
     },
     {"jumpBegin", "jumping", "jumping", "jumping", "jumping", "jumpEnd"},
     {{0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}},
     false},
    {"CurveWithoutKeysLiesFlat",
     [](GapFixture& f) {
       f.link->linkType = engine::LinkType::JUMP_ACROSS;
       f.offLink._jumpData.speed = 6.0f;
       f.offLink._jumpData.traceType = Trace::CURVE;
     },
     {"jumpBegin", "jumping", "jumping", "jumping", "jumping", "jumpEnd"},
     kFlat,
     false},
    // A frame longer than the whole traversal: begin, moving and end in that one frame.
    {"WholeTraversalInOneFrame",
     [](GapFixture& f) {
       // Equal bounds pin the time to 0.1 s whatever the speed, which is less than one 0.125 s
       // frame. The moving callback still runs once, at progress 0.
       f.offLink.minMoveTime = f.offLink.maxMoveTime = 0.1f;
       f.offLink._manualLinks = {GapFixture::ManualLink("Ladder", 6.0f)};
     },
     {"manualBegin", "manualMoving", "manualEnd"},
     {{0.0f, 0.0f}},
     false},
    // Unseen: the renderers are off from the begin step to the end step, and nothing moves it.
    {"HiddenTraceLeavesItInPlace",
     [](GapFixture& f) { f.offLink._manualLinks = {GapFixture::ManualLink("Ladder", 6.0f, Trace::HIDE_TRACE)}; },
     {"manualBegin", "manualMoving", "manualMoving", "manualMoving", "manualMoving", "manualEnd"},
     {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
     true},
    {"AutomaticTraversalIsTheAgentsOwn",
     [](GapFixture& f) {
       // The manual link data is filled in on purpose: the walk must succeed with no callback at
       // all even though matching data exists.
       f.agent.autoTraverseOffMeshLink = true;
       f.offLink._manualLinks = {GapFixture::ManualLink("Ladder", 6.0f)};
     },
     {},
     {},
     false},
};

// gtest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Links, TraversalTest, ::testing::ValuesIn(kTraversals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GapFixture, TheFrameThatEndsTheTraversalEndsItBeforeTheLinkCompletes) {
  offLink._manualLinks = {ManualLink("Ladder", 6.0f)};
  Vector3 atEnd(0.0f);
  bool onLinkAtEnd = false;
  offLink.onManualLinkEnd = [&](const engine::NavigationLinkData& data) {
    atEnd = walker.GetTransform().Position();
    // Doubles as the stop flag of the loop below, so stepping ends with the very frame in which
    // the end callback ran on a live link.
    onLinkAtEnd = agent.IsOnOffMeshLink() && data.valid;
  };
  ASSERT_TRUE(agent.SetDestination(kGoal));
  while (!onLinkAtEnd && world.GetClock().FrameCount() < 40) world.Step();
  ASSERT_TRUE(onLinkAtEnd);
  EXPECT_FLOAT_EQ(offLink.MoveProgress(), 1.0f);
  // Progress already reads 1, yet the callback saw the walker where the third frame had put it, at
  // 3 * 0.125 / 0.5 = 0.75. Code in an end callback can't assume the walker stands at the link's
  // end.
  EXPECT_LT(glm::distance(atEnd, glm::mix(offLink.MoveBeginPos(), offLink.MoveEndPos(), 0.75f)), 1e-4f);
  EXPECT_FALSE(agent.IsOnOffMeshLink());
}

// ---- Manual links by area ---------------------------------------------------------------------------

TEST_F(GapFixture, AManualLinkTakesTheFirstEntryOfItsArea) {
  // Wide bounds keep the clamp from hiding which entry's speed was used.
  offLink.minMoveTime = 0.0f;
  offLink.maxMoveTime = 100.0f;
  // Each entry would give its own time: length / 1 for BigJump, length / 6 for the first Ladder,
  // length / 2 for the second.
  offLink._manualLinks = {ManualLink("BigJump", 1.0f), ManualLink("Ladder", 6.0f), ManualLink("Ladder", 2.0f)};
  float moveTime = 0.0f, length = 0.0f;
  offLink.onManualLinkBegin = [&](const engine::NavigationLinkData& data) {
    moveTime = offLink.MoveTime();
    length = glm::distance(data.startPos, data.endPos);
  };
  ASSERT_GT(WalkOver(), 0);
  ASSERT_GT(length, 2.0f);
  EXPECT_FLOAT_EQ(moveTime, length / 6.0f);
}

TEST_F(GapFixture, AManualLinkWithoutDataIsReportedAndStillCrossed) {
  offLink.minMoveTime = 0.0f;
  offLink.maxMoveTime = 100.0f;
  offLink._manualLinks = {ManualLink("BigJump", 6.0f)};
  ASSERT_GT(WalkOver(), 0);
  const int ladder = navigation.Areas().AreaFromName("Ladder");
  // Exactly one report for the whole crossing, not one for each frame spent on the link.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR,
                                "fail to find the nav mesh offlink data for area " + std::to_string(ladder)),
            1);
  // No begin; a plain line at the default speed of 1 unit a second, then the end.
  const Names names = CallNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names.front(), "manualMoving");
  EXPECT_EQ(names.back(), "manualEnd");
  const float length = glm::distance(calls.front().link.startPos, calls.front().link.endPos);
  // Dropping the end entry leaves the moves. At 1 unit a second a frame covers 0.125, so a length
  // of 2.5 would take 20 of them; one frame of slack allows for rounding.
  EXPECT_NEAR(static_cast<float>(names.size() - 1), length / 0.125f, 1.0f);
}

// ---- Interruptions ----------------------------------------------------------------------------------

TEST_F(GapFixture, DisabledMidLinkItHoldsAndResumesWithoutANewBegin) {
  offLink._manualLinks = {ManualLink("Ladder", 6.0f)};
  ASSERT_TRUE(StepOntoTheLink());
  world.StepFrames(2);  // the begin and two moves
  offLink.SetEnabled(false);
  const Vector3 held = walker.GetTransform().Position();
  // Ten frames last 1.25 s, longer than the whole 0.5 s traversal, so a move that went on while
  // disabled could not go unnoticed.
  world.StepFrames(10);
  EXPECT_EQ(walker.GetTransform().Position(), held);
  EXPECT_TRUE(agent.IsOnOffMeshLink());
  offLink.SetEnabled(true);
  ASSERT_GT(WalkOver(), 0);
  // Two moves before the pause and two after it add up to the usual four, which shows that the
  // progress was kept.
  EXPECT_EQ(CallNames(), (Names{"manualBegin", "manualMoving", "manualMoving", "manualMoving", "manualMoving",
                                "manualEnd"}));
}

TEST_F(GapFixture, ALinkEndedElsewhereLetsTheNextOneBeginAfresh) {
  offLink._manualLinks = {ManualLink("Ladder", 6.0f)};
  ASSERT_TRUE(StepOntoTheLink());
  world.StepFrames(2);
  // A cutscene puts the walker back where it came from, off the link.
  ASSERT_TRUE(agent.Warp(Vector3(0.0f, 0.5f, -3.0f)));
  // Gives the component one frame off the link before the next walk begins.
  world.Step();
  ASSERT_GT(WalkOver(), 0);
  // The broken-off crossing leaves a begin and two moves without an end; the next one has its own
  // begin and all four moves.
  EXPECT_EQ(CallNames(), (Names{"manualBegin", "manualMoving", "manualMoving", "manualBegin", "manualMoving",
                                "manualMoving", "manualMoving", "manualMoving", "manualEnd"}));
}

TEST_F(GapFixture, HiddenTraversalShowsOnlyWhatItHidAndNeverLeavesItHidden) {
  offLink._manualLinks = {ManualLink("Ladder", 6.0f, Trace::HIDE_TRACE)};
  engine::SceneObject& gun = world.CreateObject("Gun", walker.GetTransform());
  engine::SceneObject& holster = world.CreateObject("Holster", walker.GetTransform());
  auto& gunRenderer = gun.AddComponent<engine::MeshRenderer>();
  auto& holsterRenderer = holster.AddComponent<engine::MeshRenderer>();
  holsterRenderer.SetEnabled(false);  // hidden by the designer

  ASSERT_TRUE(StepOntoTheLink());
  world.StepFrames(2);
  EXPECT_FALSE(renderer.Enabled());
  EXPECT_FALSE(gunRenderer.Enabled());
  // Its AI closed mid-way: the character is seen again.
  offLink.SetEnabled(false);
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_TRUE(gunRenderer.Enabled());
  // Resumed: hidden again until the end.
  offLink.SetEnabled(true);
  // No frame is stepped in between: enabling by itself hides the renderers again.
  EXPECT_FALSE(renderer.Enabled());
  ASSERT_GT(WalkOver(), 0);
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_TRUE(gunRenderer.Enabled());
  // Only renderers that the traversal switched off may be switched on again, so one that was off
  // beforehand stays off.
  EXPECT_FALSE(holsterRenderer.Enabled());
}

TEST_F(GapFixture, ACopyKeepsTheMoveDataButNotTheCallbacks) {
  offLink._manualLinks = {ManualLink("Ladder", 6.0f)};
  offLink._fallData.parabolaHeight = 3.0f;
  offLink.maxMoveTime = 4.0f;
  engine::SceneObject& copy = world.Instantiate(walker);
  auto* c = copy.GetComponent<NavMeshOffLinkAgent>();
  ASSERT_NE(c, nullptr);
  // The reference must lead to the copy's own agent; one still pointing at the original would
  // steer the wrong character.
  EXPECT_EQ(c->NavMeshAgent(), copy.GetComponent<engine::NavigationAgent>());
  ASSERT_EQ(c->_manualLinks.size(), 1u);
  EXPECT_EQ(c->_manualLinks[0].areaName, "Ladder");
  EXPECT_FLOAT_EQ(c->_fallData.parabolaHeight, 3.0f);
  EXPECT_FLOAT_EQ(c->maxMoveTime, 4.0f);
  // An empty std::function tests false. A copy therefore reports nothing until its owner sets
  // callbacks on it.
  EXPECT_FALSE(c->onManualLinkBegin);
}

}  // namespace
}  // namespace Daruvex::AI::Locomotion::test
