/*
 * Follows an agent over a placed link between a lower floor and one 3 units higher: it arrives,
 * waits, is released and walks on. Other tests change the link's fields and check how paths are
 * planned. Such a change is followed by a world step before the next query. StepUntil is given a
 * frame limit, and a result equal to that limit counts as never having got there, which is why
 * results are checked to be below it.
 */
#include "StageFixture.h"

namespace engine::test {
namespace {

using NavigationLinkTest = StageFixture;

TEST_F(NavigationLinkTest, AgentStopsOnTheLadderUntilTheLinkIsCompleted) {
  NavigationAgent& agent = MakeAgent("Climber", Vector3(0, 0, -3));
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination(Vector3(0, 3, 8)));
  const int frames = StepUntil([&] { return agent.IsOnOffMeshLink(); }, 600);
  ASSERT_LT(frames, 600);

  const NavigationLinkData data = agent.CurrentOffMeshLinkData();
  EXPECT_TRUE(data.valid);
  EXPECT_TRUE(data.activated);
  EXPECT_EQ(data.linkType, LinkType::MANUAL);
  EXPECT_EQ(data.link.Get(), ladder);
  EXPECT_EQ(data.link->area, Navigation::AreaFromName("Ladder"));
  // The link's ends may lie up to 0.35 from the ladder's transforms, but the agent must stand on
  // the reported start almost exactly.
  EXPECT_NEAR(glm::distance(data.startPos, kLadderBottom), 0.0f, 0.35f);
  EXPECT_NEAR(glm::distance(data.endPos, kLadderTop), 0.0f, 0.35f);
  EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), data.startPos), 0.0f, 1e-3f);
  EXPECT_EQ(agent.Velocity(), Vector3(0.0f));

  // It stays on the link, whatever else moves it meanwhile.
  world.StepFrames(30);
  EXPECT_TRUE(agent.IsOnOffMeshLink());
  // While on the link the agent leaves its transform to others, so a climb can be moved from
  // outside. Halfway between heights 0 and 3 is 1.5, and the agent must still be there after five
  // frames.
  agent.GetTransform().SetPosition(glm::mix(data.startPos, data.endPos, 0.5f));
  world.StepFrames(5);
  EXPECT_TRUE(agent.IsOnOffMeshLink());
  EXPECT_NEAR(agent.GetTransform().Position().y, 1.5f, 0.2f);

  // Completing puts the agent on the link's end at once, wherever it was, and makes the current
  // link data invalid. The copy taken earlier still holds the end to compare with.
  agent.CompleteOffMeshLink();
  EXPECT_FALSE(agent.IsOnOffMeshLink());
  EXPECT_FALSE(agent.CurrentOffMeshLinkData().valid);
  EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), data.endPos), 0.0f, 1e-3f);
  const int walk = StepUntil([&] { return agent.RemainingDistance() == 0.0f; }, 600);
  EXPECT_LT(walk, 600);
  EXPECT_NEAR(agent.GetTransform().Position().z, 8.0f, 0.05f);
  EXPECT_NEAR(agent.GetTransform().Position().y, 3.0f, 0.01f);
}

TEST_F(NavigationLinkTest, LinkDataFollowsTheDirectionOfTravel) {
  NavigationAgent& agent = MakeAgent("Climber", Vector3(0, 3, 8));
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination(Vector3(0, 0, -3)));
  ASSERT_LT(StepUntil([&] { return agent.IsOnOffMeshLink(); }, 600), 600);
  const NavigationLinkData data = agent.CurrentOffMeshLinkData();
  // Start and end are given in the order of travel, so going down swaps them, while the
  // component's own startTransform stays at the bottom.
  EXPECT_NEAR(glm::distance(data.startPos, kLadderTop), 0.0f, 0.35f);
  EXPECT_NEAR(glm::distance(data.endPos, kLadderBottom), 0.0f, 0.35f);
  EXPECT_EQ(data.link->startTransform->Position(), kLadderBottom);
}

TEST_F(NavigationLinkTest, AutoTraverseCrossesTheLinkAtItsSpeed) {
  NavigationAgent& agent = MakeAgent("Climber", Vector3(0, 0, -3));
  ASSERT_TRUE(agent.SetDestination(Vector3(0, 3, 8)));
  bool sawLink = false;
  const int frames = StepUntil(
      [&] {
        // Gathered on each check, because by the time the destination is reached the agent has
        // long left the link.
        sawLink |= agent.IsOnOffMeshLink();
        return agent.RemainingDistance() == 0.0f;
      },
      60 * 20);
  EXPECT_LT(frames, 60 * 20);
  EXPECT_TRUE(sawLink);
  EXPECT_NEAR(agent.GetTransform().Position().z, 8.0f, 0.05f);
  EXPECT_NEAR(agent.GetTransform().Position().y, 3.0f, 0.25f);
}

TEST_F(NavigationLinkTest, DestinationSetOnTheLinkIsPlannedFromItsEnd) {
  NavigationAgent& agent = MakeAgent("Climber", Vector3(0, 0, -3));
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination(Vector3(0, 3, 8)));
  ASSERT_LT(StepUntil([&] { return agent.IsOnOffMeshLink(); }, 600), 600);
  // Given while the agent stands on the link: the new path starts at the link's end, and
  // completing the link must keep this destination and not go back to the old one.
  ASSERT_TRUE(agent.SetDestination(Vector3(5, 3, 10)));
  agent.CompleteOffMeshLink();
  EXPECT_NEAR(agent.Destination().x, 5.0f, 0.05f);
  world.StepFrames(60 * 5);
  EXPECT_NEAR(agent.GetTransform().Position().x, 5.0f, 0.05f);
  EXPECT_NEAR(agent.GetTransform().Position().z, 10.0f, 0.05f);
}

TEST_F(NavigationLinkTest, DeactivatedOrOneWayLinkIsNotTaken) {
  ladder->activated = false;
  // The step lets the mesh take up the changed field before the path is asked for.
  world.Step();
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, -3), Vector3(0, 3, 8), Navigation::kAllAreas, path));
  // Without the ladder the query still succeeds but its path stops short of the upper floor.
  EXPECT_EQ(path.status, PathStatus::PARTIAL);

  ladder->activated = true;
  // One way means from start to end: the path up stays complete and the path down becomes partial.
  ladder->biDirectional = false;
  world.Step();
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, -3), Vector3(0, 3, 8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::COMPLETE);
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 3, 8), Vector3(0, 0, -3), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::PARTIAL);
}

TEST_F(NavigationLinkTest, CostOverrideSteersThePathToTheCheaperLink) {
  // A second ladder 8 units to the side; with the first made dear, the path takes the second.
  SceneObject& other = world.CreateObject("Ladder2", stage.GetTransform());
  SceneObject& bottom = world.CreateObject("Bottom", other.GetTransform());
  SceneObject& top = world.CreateObject("Top", other.GetTransform());
  bottom.GetTransform().SetPosition(Vector3(8, 0, -0.5f));
  top.GetTransform().SetPosition(Vector3(8, 3, 4.5f));
  auto& second = other.AddComponent<NavigationLink>();
  second.startTransform = bottom.GetTransform();
  second.endTransform = top.GetTransform();
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, -3), Vector3(0, 3, 8), Navigation::kAllAreas, path));
  // A path this short can only use the first ladder, as the way over the second is about 23 long.
  EXPECT_LT(path.Length(), 13.0f);
  // Changes what the link costs and not how long it is, so the planner accepts a longer path to
  // avoid it.
  ladder->costOverride = 100.0f;
  world.Step();
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, -3), Vector3(0, 3, 8), Navigation::kAllAreas, path));
  EXPECT_EQ(path.status, PathStatus::COMPLETE);
  // Over the second ladder the path is about 8.4 to its foot, 5.8 along it and 8.7 on to the
  // target, 22.9 in all.
  EXPECT_GT(path.Length(), 20.0f);
}

// The stage fixture has no parameter of its own, so the interface is mixed in to make GetParam
// available to TEST_P.
class LinkTypes : public StageFixture, public ::testing::WithParamInterface<LinkType> {};

TEST_P(LinkTypes, AgentReportsTheKindOfLinkItStandsOn) {
  // Set and stepped before the agent plans its path, so the link it arrives on already has this
  // kind.
  ladder->linkType = GetParam();
  world.Step();
  NavigationAgent& agent = MakeAgent("Jumper", Vector3(0, 0, -3));
  agent.autoTraverseOffMeshLink = false;
  ASSERT_TRUE(agent.SetDestination(Vector3(0, 3, 8)));
  ASSERT_LT(StepUntil([&] { return agent.IsOnOffMeshLink(); }, 600), 600);
  EXPECT_EQ(agent.CurrentOffMeshLinkData().linkType, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinkTypes, ::testing::Values(LinkType::MANUAL, LinkType::DROP_DOWN, LinkType::JUMP_ACROSS));

TEST_F(NavigationLinkTest, LinkWithoutAnEndIsLeftOutWithAnError) {
  SceneObject& broken = world.CreateObject("Broken", stage.GetTransform());
  auto& link = broken.AddComponent<NavigationLink>();
  // Only the start is set, which leaves the link unusable.
  link.startTransform = broken.GetTransform();
  world.StepFrames(3);
  // Three frames pass but the error is logged once.
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "\"Broken\" needs a start and an end"), 1);
  NavigationPath path;
  ASSERT_TRUE(Navigation::CalculatePath(Vector3(0, 0, -3), Vector3(0, 3, 8), Navigation::kAllAreas, path));
  // The broken link is dropped alone; the ladder beside it still connects the floors.
  EXPECT_EQ(path.status, PathStatus::COMPLETE);
}

}  // namespace
}  // namespace engine::test
