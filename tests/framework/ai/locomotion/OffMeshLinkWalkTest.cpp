// A character walks a real navigation mesh to a floor it can only reach by climbing a ladder link up
// to a platform and dropping from the platform's far edge on a link the mesh generated; another
// jumps a gap on a generated jump-across link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "framework/ai/locomotion/NavMeshOffLinkAgent.h"

namespace Daruvex::AI::Locomotion::test {
namespace {

using engine::Vector3;

// Sends the agent to `goal` and steps until it stands there, off any link, for at most 20 s.
::testing::AssertionResult WalksTo(engine::World& world, engine::NavigationAgent& agent, const Vector3& goal) {
  if (!agent.SetDestination(goal)) return ::testing::AssertionFailure() << "no way to " << engine::ToString(goal);
  for (int frame = 0; frame < 60 * 20; ++frame) {
    world.Step();
    const Vector3 at = agent.GetTransform().Position();
    if (!agent.IsOnOffMeshLink() && glm::distance(Vector3(at.x, 0.0f, at.z), goal) < 0.05f) {
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure() << "stuck at " << engine::ToString(agent.GetTransform().Position());
}

class OffMeshLinkWalkTest : public ::testing::Test {
 public:
  engine::LogCapture log{true};
  engine::World world;
  engine::SceneObject& stage = world.CreateObject("Stage");

  OffMeshLinkWalkTest() {
    auto& surface = stage.AddComponent<engine::NavigationSurface>();
    surface.settings.dropHeight = 4.0f;
    // Floor A (z -10..0), a solid platform 3 high (z 4..10) beyond a gap, floor C behind it (z 10..20).
    Box("FloorA", Vector3(0.0f, -0.1f, -5.0f), Vector3(20.0f, 0.2f, 10.0f));
    Box("Platform", Vector3(0.0f, 1.5f, 7.0f), Vector3(20.0f, 3.0f, 6.0f));
    Box("FloorC", Vector3(0.0f, -0.1f, 15.0f), Vector3(20.0f, 0.2f, 10.0f));
    engine::SceneObject& ladder = world.CreateObject("Ladder", stage.GetTransform());
    engine::SceneObject& bottom = world.CreateObject("Bottom", ladder.GetTransform());
    engine::SceneObject& top = world.CreateObject("Top", ladder.GetTransform());
    bottom.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -0.5f));
    top.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 4.5f));
    auto& link = ladder.AddComponent<engine::NavigationLink>();
    link.startTransform = bottom.GetTransform();
    link.endTransform = top.GetTransform();
    link.area = engine::NavigationSystem::Of(world).Areas().AreaFromName("Ladder");
  }

  void Box(const char* name, const Vector3& center, const Vector3& size) {
    engine::SceneObject& o = world.CreateObject(name, stage.GetTransform());
    o.GetTransform().SetPosition(center);
    o.AddComponent<engine::BoxCollider>().SetSize(size);
  }
};

TEST_F(OffMeshLinkWalkTest, ClimbsTheLadderDropsFromThePlatformAndArrives) {
  engine::SceneObject& walker = world.CreateObject("Walker");
  walker.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -8.0f));
  auto& agent = walker.AddComponent<engine::NavigationAgent>();
  agent.autoTraverseOffMeshLink = false;
  auto& offLink = walker.AddComponent<NavMeshOffLinkAgent>();
  NavMeshOffLinkMoveInfo ladder;
  ladder.areaName = "Ladder";
  ladder.data.speed = 2.0f;
  offLink._manualLinks = {ladder};
  offLink._fallData.speed = 4.0f;
  offLink._fallData.traceType = NavMeshOffLinkMoveTrace::PARABOLA;
  offLink._fallData.parabolaHeight = 0.5f;

  // Each link's callbacks, runs of moving callbacks folded into one entry.
  std::vector<std::string> journal;
  std::vector<engine::NavigationLinkData> links;
  auto note = [&](const char* what) {
    return [&, what = std::string(what)](const engine::NavigationLinkData& data) {
      if (journal.empty() || journal.back() != what) journal.push_back(what);
      if (what == "manualBegin" || what == "fall") links.push_back(data);
    };
  };
  offLink.onManualLinkBegin = note("manualBegin");
  offLink.onManualLinkMoving = note("manualMoving");
  offLink.onManualLinkEnd = note("manualEnd");
  offLink.onFall = note("fall");
  offLink.onFalling = note("falling");
  offLink.onLand = note("land");
  offLink.onJumpBegin = note("jumpBegin");

  ASSERT_TRUE(WalksTo(world, agent, Vector3(0.0f, 0.0f, 15.0f)));
  EXPECT_EQ(journal, (std::vector<std::string>{"manualBegin", "manualMoving", "manualEnd", "fall", "falling", "land"}));
  ASSERT_EQ(links.size(), 2u);
  // Up the authored ladder, travel-ordered; then down a link the mesh made itself.
  EXPECT_EQ(links[0].linkType, engine::LinkType::MANUAL);
  EXPECT_NE(links[0].link.Get(), nullptr);
  EXPECT_LT(links[0].startPos.y, links[0].endPos.y);
  EXPECT_EQ(links[1].linkType, engine::LinkType::DROP_DOWN);
  EXPECT_EQ(links[1].link.Get(), nullptr);
  EXPECT_GT(links[1].startPos.y, links[1].endPos.y + 2.5f);
  EXPECT_NEAR(walker.GetTransform().Position().y, 0.0f, 0.1f);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

// Two floors with an empty gap of 2 between them; the mesh makes the jump links itself.
TEST(OffMeshLinkJumpWalkTest, JumpsTheGapOnAGeneratedLinkAndArrives) {
  engine::LogCapture log{true};
  engine::World world;
  engine::SceneObject& stage = world.CreateObject("Stage");
  auto& surface = stage.AddComponent<engine::NavigationSurface>();
  surface.settings.jumpDistance = 3.0f;
  surface.AddWalkableBox(Vector3(0.0f, -0.1f, -5.0f), Vector3(20.0f, 0.2f, 10.0f));
  surface.AddWalkableBox(Vector3(0.0f, -0.1f, 7.0f), Vector3(20.0f, 0.2f, 10.0f));

  engine::SceneObject& walker = world.CreateObject("Walker");
  walker.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -6.0f));
  auto& agent = walker.AddComponent<engine::NavigationAgent>();
  agent.autoTraverseOffMeshLink = false;
  auto& offLink = walker.AddComponent<NavMeshOffLinkAgent>();
  offLink._jumpData.speed = 3.0f;
  offLink._jumpData.traceType = NavMeshOffLinkMoveTrace::PARABOLA;
  offLink._jumpData.parabolaHeight = 1.0f;

  std::vector<std::string> journal;
  engine::NavigationLinkData jumped;
  float highest = -1.0f;
  offLink.onJumpBegin = [&](const engine::NavigationLinkData& data) {
    journal.push_back("jumpBegin");
    jumped = data;
  };
  offLink.onJumping = [&](const engine::NavigationLinkData&) {
    if (journal.back() != "jumping") journal.push_back("jumping");
    highest = std::max(highest, walker.GetTransform().Position().y);
  };
  offLink.onJumpEnd = [&](const engine::NavigationLinkData&) { journal.push_back("jumpEnd"); };

  ASSERT_TRUE(WalksTo(world, agent, Vector3(0.0f, 0.0f, 8.0f)));
  EXPECT_EQ(journal, (std::vector<std::string>{"jumpBegin", "jumping", "jumpEnd"}));
  EXPECT_EQ(jumped.linkType, engine::LinkType::JUMP_ACROSS);
  EXPECT_LT(jumped.startPos.z, 0.0f);
  EXPECT_GT(jumped.endPos.z, 2.0f);
  // The arc rises over the gap and the walker lands on the far floor.
  EXPECT_GT(highest, 0.8f);
  EXPECT_NEAR(walker.GetTransform().Position().y, 0.0f, 0.1f);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

}  // namespace
}  // namespace Daruvex::AI::Locomotion::test
