// 100 characters steering on one navigation mesh, each ticked by its own behaviour tree of a
// stock task: 30 patrol, 30 wander, 20 follow a patroller and 20 seek a target that keeps
// moving. One measured iteration is one whole frame (trees, steering, agents' movement).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/FrameworkBtTypes.h"

namespace {

using engine::Vector3;

// Walks in a circle of its own.
class Runner : public engine::Component {
 public:
  Vector3 center{0.0f};
  float radius = 6.0f;
  float phase = 0.0f;
  void OnFrame() override {
    // At 0.4 radians a second on the default radius of 6, a runner moves at 2.4 units a second and
    // needs about 15.7 seconds for a lap.
    phase += 0.4f * GetWorld().GetClock().DeltaTime();
    GetTransform().SetPosition(center + Vector3(std::cos(phase), 0.0f, std::sin(phase)) * radius);
  }
};

// The parameters go into an attribute held in single quotes, so they may contain the double quotes
// of JSON but no single quote.
std::string Task(const std::string& cls, const std::string& params) {
  return "<Task ClassName='Daruvex.AI.BT." + cls + "' NodeData='{\"pos\":{\"x\":0,\"y\":0}}' TaskParams='" + params +
         "'></Task>";
}
// Expects a whole element as made by Task and nests it inside the entry task, as the tree's one
// branch.
std::string Tree(const std::string& leaf) {
  return "<BehaviorTree BTParams='{\"restartOnTurnCompleted\":true,\"shareVariableNames\":[]}'><Trunk>"
         "<Task ClassName='Daruvex.AI.BT.EntryTask' NodeData='{\"pos\":{\"x\":0,\"y\":0}}'>" +
         leaf + "</Task></Trunk><ApartBranches/></BehaviorTree>";
}
// Refers to a scene object by its name: "Runner3" becomes {"_dynamic":false,"name":"0:Runner3"}.
// The text has to match the name given to CreateObject exactly.
std::string Named(const std::string& path) { return "{\"_dynamic\":false,\"name\":\"0:" + path + "\"}"; }

// The members' order matters: the log capture is constructed before the world and destroyed after
// it, so it covers the world's whole life, teardown included.
struct Stage {
  engine::LogCapture quiet{true};
  engine::World world;
  // A fixed seed gives the same sequence of draws in every run, which keeps results comparable.
  engine::Random random{27};

  Stage() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Global();
    Daruvex::AI::BT::RegisterFrameworkBtTypes(reg);
    engine::Random::Shared().Seed(27);
    engine::NavigationSystem::Of(world);
    engine::SceneObject& root = world.CreateObject("Stage");
    root.AddComponent<engine::NavigationSurface>();
    // Centred at -0.1 with a height of 0.2, the floor has its top at y = 0, the height at which
    // Spot looks for ground.
    AddBox(root, Vector3(0.0f, -0.1f, 0.0f), Vector3(100.0f, 0.2f, 100.0f));
    // Five rows of eight crates, odd rows shifted by 5. Crate 9 is column 1 of row 1: x = -40 + 11
    // + 5 = -24, z = -40 + 18 = -22.
    for (int i = 0; i < 40; ++i) {
      const float x = -40.0f + static_cast<float>(i % 8) * 11.0f + static_cast<float>((i / 8) % 2) * 5.0f;
      const float z = -40.0f + static_cast<float>(i / 8) * 18.0f;
      AddBox(root, Vector3(x, 1.0f, z), Vector3(3.0f, 2.0f, 3.0f));
    }
    for (int i = 0; i < 30; ++i) {
      std::string waypoints;
      for (int k = 0; k < 4; ++k) {
        const std::string name = "P" + std::to_string(i) + "_" + std::to_string(k);
        world.CreateObject(name).GetTransform().SetPosition(Spot());
        // The comma goes before every name but the first, so the joined text fits between the
        // brackets of a JSON array.
        waypoints += (k > 0 ? "," : "") + Named(name);
      }
      Character("Patroller" + std::to_string(i),
                Task("Patrol", "{\"waypointPauseDuration\":0.5,\"waypoints\":[" + waypoints + "]}"));
    }
    for (int i = 0; i < 30; ++i) {
      Character("Wanderer" + std::to_string(i),
                Task("Wander", "{\"minWanderDistance\":5,\"maxWanderDistance\":15,\"targetRetries\":3,"
                               "\"maxPauseDuration\":1}"));
    }
    // Follower i names patroller i, so patrollers 20 to 29 have nobody behind them.
    for (int i = 0; i < 20; ++i) {
      Character("Follower" + std::to_string(i), Task("Follow", "{\"target\":" + Named("Patroller" + std::to_string(i)) + "}"));
    }
    for (int i = 0; i < 20; ++i) {
      engine::SceneObject& r = world.CreateObject("Runner" + std::to_string(i));
      Runner& runner = r.AddComponent<Runner>();
      // Only the centre is tested against the mesh. The runner sets its transform directly,
      // without an agent, so its circle may pass over crates.
      runner.center = Spot();
      runner.phase = static_cast<float>(i);
      Character("Seeker" + std::to_string(i), Task("Seek", "{\"target\":" + Named("Runner" + std::to_string(i)) + "}"));
    }
  }

  // Draws until a point has walkable ground within 0.5, and returns the place found on the mesh,
  // not the point drawn. It has no limit on tries, so the floor must exist before the first call.
  Vector3 Spot() {
    for (;;) {
      const Vector3 p(random.Range(-45.0f, 45.0f), 0.0f, random.Range(-45.0f, 45.0f));
      if (auto hit = engine::Navigation::SamplePosition(p, 0.5f, engine::Navigation::kAllAreas)) return hit->position;
    }
  }
  void AddBox(engine::SceneObject& root, const Vector3& center, const Vector3& size) {
    engine::SceneObject& o = world.CreateObject("Box", root.GetTransform());
    o.GetTransform().SetPosition(center);
    o.AddComponent<engine::BoxCollider>().SetSize(size);
  }
  // The object is put on the mesh before its agent is added. Each character gets a tree asset of
  // its own, even where the leaf's text is the same.
  void Character(const std::string& name, const std::string& leaf) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(Spot());
    o.AddComponent<engine::NavigationAgent>();
    o.AddComponent<Daruvex::AI::BT::BehaviorTreeAgent>(std::make_shared<Daruvex::AI::BT::BehaviorTreeAsset>(Tree(leaf)));
  }
};

void BM_HundredCharactersSteering(benchmark::State& state) {
  Stage stage;
  bench::RunFrames(state, stage.world, 300);
  int moving = 0;
  stage.world.ForEachRoot([&](engine::SceneObject& o) {
    // Only root objects are visited, which is enough since characters are created without a
    // parent. The count is a snapshot after the last frame: a patroller pausing at a waypoint at
    // that moment is not counted.
    if (auto* a = o.GetComponent<engine::NavigationAgent>()) moving += glm::length(a->Velocity()) > 0.1f ? 1 : 0;
  });
  state.counters["moving"] = moving;
}
BENCHMARK(BM_HundredCharactersSteering)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
