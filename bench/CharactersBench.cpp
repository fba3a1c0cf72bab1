// One frame of 30 characters made from the game's "Soldier" template: each with its animator (three
// layers), navigation and off-mesh-link agents, idle behaviour tree, ragdoll bodies and hit boxes, on
// a stage with a navigation mesh; standing, or walking back and forth between two posts as a patrol
// would send them.
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameLoop.h"
#include "GameBenchWorld.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/Npc.h"

namespace {

using engine::Vector3;

// Walks its character between two posts, as a patrol task would: a new destination on arrival.
class Patrol final : public engine::Component {
 public:
  engine::Ref<Npc> npc;
  Vector3 posts[2]{};
  int next = 0;
  void OnFrame() override {
    Npc* n = npc.Get();
    engine::NavigationAgent* agent = n->NavMeshAgent();
    if (agent->HasPath() && agent->RemainingDistance() > 0.2f) return;
    agent->speed = n->Speed();
    agent->SetDestination(posts[next]);
    next = 1 - next;
    n->Move();
  }
};

struct Stage {
  engine::LogCapture quiet{true};
  engine::World world;
  std::vector<Npc*> characters;

  explicit Stage(bool walking) {
    engine::ContentLibrary& content = bench::AddGameContent(world);
    engine::SceneObject& managers = bench::AddGameManagers(world);
    world.Awaken(managers);

    engine::SceneObject& stage = world.CreateObject("Stage");
    stage.AddComponent<engine::NavigationSurface>();
    engine::SceneObject& floor = world.CreateObject("Floor", stage.GetTransform());
    floor.GetTransform().SetPosition(Vector3(0.0f, -0.1f, 0.0f));
    floor.AddComponent<engine::BoxCollider>().SetSize(Vector3(60.0f, 0.2f, 60.0f));

    for (int i = 0; i < 30; ++i) {
      const Vector3 at(static_cast<float>(i % 6) * 6.0f - 15.0f, 0.0f, static_cast<float>(i / 6) * 8.0f - 16.0f);
      engine::SceneObject* o = content.InstantiateTemplate("Soldier");
      o->GetTransform().SetPosition(at);
      Npc* npc = o->GetComponent<Npc>();
      characters.push_back(npc);
      if (walking) {
        Patrol& patrol = o->AddComponent<Patrol>();
        patrol.npc = npc;
        patrol.posts[0] = at + Vector3(0.0f, 0.0f, 4.0f);
        patrol.posts[1] = at;
      }
    }
  }
};

void Run(benchmark::State& state, bool walking) {
  Stage stage(walking);
  // Long enough for every pool, path buffer and animator transition list to reach its size.
  const int64_t frames = bench::RunFrames(state, stage.world, 600);
  state.counters["characters"] = static_cast<double>(stage.characters.size());
  state.counters["frames"] = static_cast<double>(frames);
}

void BM_Characters30Standing(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_Characters30Standing)->Unit(benchmark::kMicrosecond);

void BM_Characters30Walking(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Characters30Walking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
