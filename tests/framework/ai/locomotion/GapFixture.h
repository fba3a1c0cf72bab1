#pragma once
// Two floors (top at y 0) with a gap between them (z 0..2) that only an authored link crosses, and
// a walker a step before the link's start with a navigation agent that leaves links to its
// off-mesh-link component. The component's callbacks are journaled with the walker's position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ai/locomotion/NavMeshOffLinkAgent.h"

namespace Daruvex::AI::Locomotion::test {

using engine::Vector3;

class GapFixture : public ::testing::Test {
 public:
  inline static const Vector3 kLinkStart{0.0f, 0.0f, -0.5f};
  inline static const Vector3 kLinkEnd{0.0f, 0.0f, 2.5f};
  inline static const Vector3 kGoal{0.0f, 0.0f, 6.0f};

  struct Call {
    std::string name;
    Vector3 position;  // of the walker at the call
    bool rendererOn;
    engine::NavigationLinkData link;
  };

  engine::LogCapture log{true};
  engine::World world;
  engine::NavigationSystem& navigation = engine::NavigationSystem::Of(world);
  engine::SceneObject& stage = world.CreateObject("Stage");
  engine::NavigationSurface& surface = stage.AddComponent<engine::NavigationSurface>();
  engine::NavigationLink* link = nullptr;
  engine::SceneObject& walker = world.CreateObject("Walker");
  engine::NavigationAgent& agent = walker.AddComponent<engine::NavigationAgent>();
  NavMeshOffLinkAgent& offLink = walker.AddComponent<NavMeshOffLinkAgent>();
  engine::MeshRenderer& renderer = walker.AddComponent<engine::MeshRenderer>();
  std::vector<Call> calls;

  GapFixture() {
    world.SetFrameDelta(0.125f);
    AddFloor("FloorA", -3.0f);
    AddFloor("FloorB", 5.0f);
    engine::SceneObject& l = world.CreateObject("Link", stage.GetTransform());
    engine::SceneObject& from = world.CreateObject("From", l.GetTransform());
    engine::SceneObject& to = world.CreateObject("To", l.GetTransform());
    from.GetTransform().SetPosition(kLinkStart);
    to.GetTransform().SetPosition(kLinkEnd);
    link = &l.AddComponent<engine::NavigationLink>();
    link->startTransform = from.GetTransform();
    link->endTransform = to.GetTransform();
    link->biDirectional = false;
    link->area = navigation.Areas().AreaFromName("Ladder");
    walker.GetTransform().SetPosition(kLinkStart - Vector3(0.0f, 0.0f, 1.0f));
    agent.autoTraverseOffMeshLink = false;
    agent.baseOffset = 0.5f;
    // Every traversal takes half a second, whatever the link's length: four frames.
    offLink.minMoveTime = offLink.maxMoveTime = 0.5f;
    for (auto [name, callback] : {std::pair{"fall", &offLink.onFall}, std::pair{"falling", &offLink.onFalling},
                                  std::pair{"land", &offLink.onLand}, std::pair{"jumpBegin", &offLink.onJumpBegin},
                                  std::pair{"jumping", &offLink.onJumping}, std::pair{"jumpEnd", &offLink.onJumpEnd},
                                  std::pair{"manualBegin", &offLink.onManualLinkBegin},
                                  std::pair{"manualMoving", &offLink.onManualLinkMoving},
                                  std::pair{"manualEnd", &offLink.onManualLinkEnd}}) {
      *callback = [this, name = std::string(name)](const engine::NavigationLinkData& data) {
        EXPECT_TRUE(data.valid) << name;
        calls.push_back({name, walker.GetTransform().Position(), renderer.Enabled(), data});
      };
    }
  }

  void AddFloor(const char* name, float z) {
    engine::SceneObject& o = world.CreateObject(name, stage.GetTransform());
    o.GetTransform().SetPosition(Vector3(0.0f, -0.1f, z));
    o.AddComponent<engine::BoxCollider>().SetSize(Vector3(10.0f, 0.2f, 6.0f));
  }

  static NavMeshOffLinkMoveInfo ManualLink(const char* area, float speed,
                                           NavMeshOffLinkMoveTrace trace = NavMeshOffLinkMoveTrace::LINE) {
    NavMeshOffLinkMoveInfo info;
    info.areaName = area;
    info.data.speed = speed;
    info.data.traceType = trace;
    return info;
  }

  // Sets off for the goal and steps until the walker stands on the link; false if it never does.
  bool StepOntoTheLink() {
    if (!agent.SetDestination(kGoal)) return false;
    for (int i = 0; i < 60 && !agent.IsOnOffMeshLink(); ++i) world.Step();
    return agent.IsOnOffMeshLink();
  }

  // Walks to the goal over the link; the number of frames it took, or -1.
  int WalkOver(int maxFrames = 200) {
    if (!agent.SetDestination(kGoal)) return -1;
    for (int i = 0; i < maxFrames; ++i) {
      world.Step();
      const Vector3 at = walker.GetTransform().Position();
      if (!agent.IsOnOffMeshLink() && glm::distance(Vector3(at.x, 0.0f, at.z), kGoal) < 0.05f) return i + 1;
    }
    return -1;
  }

  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    return names;
  }
};

}  // namespace Daruvex::AI::Locomotion::test
