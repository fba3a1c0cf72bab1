#pragma once
// A small stage built in the test: floor A (z -10..0, top at y 0) with a wall across most of it,
// a gap (z 0..4), and floor B (z 4..14, top at y 3) reached by a ladder link over the gap.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"

namespace engine::test {

class StageFixture : public ::testing::Test {
 public:
  // Wall: x -10..6, z -5.5..-4.5, y 0..3.
  static constexpr float kWallMaxX = 6.0f;
  static constexpr float kWallMinZ = -5.5f;
  static constexpr float kWallMaxZ = -4.5f;
  inline static const Vector3 kLadderBottom{0.0f, 0.0f, -0.5f};
  inline static const Vector3 kLadderTop{0.0f, 3.0f, 4.5f};

  LogCapture log{true};
  World world;
  NavigationSystem& navigation = NavigationSystem::Of(world);
  SceneObject& stage = world.CreateObject("Stage");
  NavigationSurface& surface = stage.AddComponent<NavigationSurface>();
  NavigationLink* ladder = nullptr;

  StageFixture() {
    AddBox("FloorA", Vector3(0.0f, -0.1f, -5.0f), Vector3(20.0f, 0.2f, 10.0f));
    AddBox("Wall", Vector3(-2.0f, 1.5f, -5.0f), Vector3(16.0f, 3.0f, 1.0f));
    AddBox("FloorB", Vector3(0.0f, 2.9f, 9.0f), Vector3(20.0f, 0.2f, 10.0f));
    SceneObject& link = world.CreateObject("Ladder", stage.GetTransform());
    SceneObject& bottom = world.CreateObject("Bottom", link.GetTransform());
    SceneObject& top = world.CreateObject("Top", link.GetTransform());
    bottom.GetTransform().SetPosition(kLadderBottom);
    top.GetTransform().SetPosition(kLadderTop);
    ladder = &link.AddComponent<NavigationLink>();
    ladder->startTransform = bottom.GetTransform();
    ladder->endTransform = top.GetTransform();
    ladder->area = navigation.Areas().AreaFromName("Ladder");
  }

  BoxCollider& AddBox(const char* name, const Vector3& center, const Vector3& size) {
    SceneObject& o = world.CreateObject(name, stage.GetTransform());
    o.GetTransform().SetPosition(center);
    auto& b = o.AddComponent<BoxCollider>();
    b.SetSize(size);
    return b;
  }

  NavigationAgent& MakeAgent(const char* name, const Vector3& at) {
    SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o.AddComponent<NavigationAgent>();
  }

  // Steps until `done` or `maxFrames` frames passed; the number of frames stepped.
  template <class F>
  int StepUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return i;
      world.Step();
    }
    return maxFrames;
  }

  static bool InsideWall(const Vector3& p) {
    return p.x < kWallMaxX && p.z > kWallMinZ && p.z < kWallMaxZ && p.y < 2.0f;
  }
  // Whether the straight pieces between the corners stay out of the given box (in x and z).
  static bool PathAvoids(const NavigationPath& path, const Vector3& boxMin, const Vector3& boxMax) {
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
      for (int k = 0; k <= 50; ++k) {
        const Vector3 p = glm::mix(path.corners[i - 1], path.corners[i], static_cast<float>(k) / 50.0f);
        if (p.x > boxMin.x && p.x < boxMax.x && p.z > boxMin.z && p.z < boxMax.z) return false;
      }
    }
    return true;
  }
};

}  // namespace engine::test
