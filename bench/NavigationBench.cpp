// Navigation on a 100 x 100 stage with 40 crates: the mesh build, path queries beside the same
// raw Detour calls, and one frame of 100 walking agents beside Detour's crowd on the same mesh.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <DetourCrowd.h>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationGeometry.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"

namespace {

using engine::Vector3;

// The order of the members matters: the navigation reference is taken from the world, so the world
// must be declared before it, and the log capture comes first to outlive both.
struct Stage {
  engine::LogCapture quiet{true};
  engine::World world;
  engine::NavigationSystem& navigation = engine::NavigationSystem::Of(world);
  // Owned by the world; set once in the constructor and used by the build benchmark for its
  // geometry and settings.
  engine::NavigationSurface* surface = nullptr;
  std::vector<Vector3> points;  // walkable spots, in pairs for the path queries

  Stage() {
    engine::SceneObject& root = world.CreateObject("Stage");
    surface = &root.AddComponent<engine::NavigationSurface>();
    AddBox(root, Vector3(0.0f, -0.1f, 0.0f), Vector3(100.0f, 0.2f, 100.0f));
    // Crate 39, the last, is column 7 of row 4: x = -40 + 77 = 37, z = -40 + 72 = 32. Even rows
    // get no shift.
    for (int i = 0; i < 40; ++i) {
      const float x = -40.0f + static_cast<float>(i % 8) * 11.0f + static_cast<float>((i / 8) % 2) * 5.0f;
      const float z = -40.0f + static_cast<float>(i / 8) * 18.0f;
      AddBox(root, Vector3(x, 1.0f, z), Vector3(3.0f, 2.0f, 3.0f));
    }
    engine::Random random(7);
    // The count has to stay even, because the path queries read points[i] and points[i + 1] while
    // stepping by two. Misses are drawn again, so the loop ends only if the stage has walkable
    // ground.
    while (points.size() < 256) {
      const Vector3 p(random.Range(-48.0f, 48.0f), 0.0f, random.Range(-48.0f, 48.0f));
      if (auto hit = engine::Navigation::SamplePosition(p, 0.5f, engine::Navigation::kAllAreas)) points.push_back(hit->position);
    }
  }

  void AddBox(engine::SceneObject& root, const Vector3& center, const Vector3& size) {
    engine::SceneObject& o = world.CreateObject("Box", root.GetTransform());
    o.GetTransform().SetPosition(center);
    o.AddComponent<engine::BoxCollider>().SetSize(size);
  }

  // Needs a default mesh to exist, so call it only once the stage is constructed.
  engine::NavigationMesh& Mesh() { return *navigation.DefaultMesh(); }
};

// One stage serves all the benchmarks here, so whatever a benchmark changes in it must be undone
// before it returns: the carve benchmark clears its carves and the agents' one destroys its
// agents.
Stage& SharedStage() {
  static Stage stage;
  return stage;
}

void BM_MeshBuild(benchmark::State& state) {
  Stage& stage = SharedStage();
  engine::NavigationGeometry geometry;
  // Collected once, outside the loop, so that the timing covers the build and not the gathering of
  // colliders.
  stage.surface->CollectGeometry(geometry);
  for (auto _ : state) {
    // A fresh mesh each time makes every iteration a full build; its construction and destruction
    // are timed too.
    engine::NavigationMesh mesh;
    mesh.Build(stage.surface->settings, geometry, {}, {});
    benchmark::DoNotOptimize(mesh.PolygonCount());
  }
  // The loop's meshes are gone by now, so one more is built, untimed, to read the counters from.
  engine::NavigationMesh mesh;
  mesh.Build(stage.surface->settings, geometry, {}, {});
  state.counters["tiles"] = mesh.TileCount();
  state.counters["polygons"] = mesh.PolygonCount();
}
BENCHMARK(BM_MeshBuild)->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
  Stage& stage = SharedStage();
  engine::NavigationPath path;
  // Room for the largest number of corners is made before the allocation count is read, so growth
  // of this buffer is not charged to the queries.
  path.corners.reserve(engine::NavigationMesh::kMaxCorners);
  std::size_t i = 0;
  int64_t corners = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    engine::Navigation::CalculatePath(stage.points[i], stage.points[i + 1], engine::Navigation::kAllAreas, path);
    corners += static_cast<int64_t>(path.corners.size());
    // Moves on to the next pair; 256 points give 128 different queries before they repeat.
    i = (i + 2) % stage.points.size();
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// The same work straight on Detour: nearest polygon twice, findPath, findStraightPath.
void BM_PathQueryRawDetour(benchmark::State& state) {
  Stage& stage = SharedStage();
  engine::NavigationMesh& mesh = stage.Mesh();
  dtNavMeshQuery* query = mesh.Query();
  dtQueryFilter filter;
  // Uses the mesh's own search extents, so that nearest polygons are looked for within the range
  // the mesh itself specifies.
  const Vector3 ext = mesh.SearchExtents();
  // Both buffers match the limits passed to Detour below; a corner takes three floats, hence the
  // factor of 3.
  std::vector<dtPolyRef> polys(engine::NavigationMesh::kMaxPathPolys);
  std::vector<float> straight(engine::NavigationMesh::kMaxCorners * 3);
  std::size_t i = 0;
  int64_t corners = 0;
  for (auto _ : state) {
    const Vector3& a = stage.points[i];
    const Vector3& b = stage.points[i + 1];
    dtPolyRef startRef = 0, endRef = 0;
    float startPos[3], endPos[3];
    // Detour takes a position as a pointer to three floats, so this relies on x, y and z lying
    // next to each other in Vector3.
    query->findNearestPoly(&a.x, &ext.x, &filter, &startRef, startPos);
    query->findNearestPoly(&b.x, &ext.x, &filter, &endRef, endPos);
    int n = 0;
    query->findPath(startRef, endRef, startPos, endPos, &filter, polys.data(), &n, engine::NavigationMesh::kMaxPathPolys);
    int ns = 0;
    // Flags and polygon references of the corners are optional outputs and not needed here, so
    // null is passed for both. The corner count can be compared with that of BM_PathQuery, which
    // uses the same pairs.
    query->findStraightPath(startPos, endPos, polys.data(), n, straight.data(), nullptr, nullptr, &ns,
                            engine::NavigationMesh::kMaxCorners, 0);
    corners += ns;
    i = (i + 2) % stage.points.size();
  }
  state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathQueryRawDetour)->Unit(benchmark::kMicrosecond);

// A carving crate moved by a metre every iteration: the tiles under it are cut again.
void BM_CarveMove(benchmark::State& state) {
  Stage& stage = SharedStage();
  engine::NavigationMesh& mesh = stage.Mesh();
  std::vector<engine::NavigationCarve> carves(1);
  engine::NavigationCarve& c = carves[0];
  c.minY = 0.0f;
  c.maxY = 2.0f;
  float x = 0.0f;
  for (auto _ : state) {
    // x runs 1, 2, 3, 4, 5, 0 and round again, so the carve has six places and every sixth move is
    // a jump back of 5 units.
    x = x > 4.0f ? 0.0f : x + 1.0f;
    // A square of 2 by 2 centred on (x, 4). At x = 1 it spans 0 to 2 in x and 3 to 5 in z.
    c.footprint = {Vector3(x - 1, 0, 3), Vector3(x + 1, 0, 3), Vector3(x + 1, 0, 5), Vector3(x - 1, 0, 5)};
    mesh.UpdateCarves(carves, 0.1f);
  }
  // An empty list takes the carve away, so that the benchmarks that follow find the shared mesh
  // uncut.
  mesh.UpdateCarves({}, 0.1f);
}
BENCHMARK(BM_CarveMove)->Unit(benchmark::kMillisecond);

// One navigation frame (link and obstacle sync, then every agent's step) of 100 agents that
// pick a new destination whenever they arrive.
void BM_AgentsStep(benchmark::State& state) {
  Stage& stage = SharedStage();
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::NavigationAgent*> agents;
  for (int k = 0; k < count; ++k) {
    engine::SceneObject& o = stage.world.CreateObject("Agent");
    o.GetTransform().SetPosition(stage.points[static_cast<std::size_t>(k * 2 % stage.points.size())]);
    auto& a = o.AddComponent<engine::NavigationAgent>();
    // Starts have even indices and destinations odd ones, so no agent starts at its goal. Agent 0
    // goes from point 0 to point 101; agent 78 goes from 156 to 257 % 256 = 1.
    a.SetDestination(stage.points[static_cast<std::size_t>((k * 2 + 101) % stage.points.size())]);
    agents.push_back(&a);
  }
  std::size_t next = 0;
  // Runs only the navigation system's stage, not a whole world frame. The agents that have arrived
  // then take their next goals from one shared index, which keeps all of them walking however long
  // the benchmark runs.
  auto frame = [&] {
    stage.navigation.RunStage(engine::FrameStage::AFTER_FRAME, stage.world);
    for (engine::NavigationAgent* a : agents) {
      if (a->RemainingDistance() == 0.0f) {
        a->SetDestination(stage.points[next]);
        next = (next + 1) % stage.points.size();
      }
    }
  };
  // Thirty frames run before the allocation count is read, so that first-time work such as the
  // initial paths falls mostly outside the measurement.
  for (int k = 0; k < 30; ++k) frame();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  // The stage outlives this function and may be used again, so the agents must go; otherwise a
  // repeated run would step the old ones too.
  for (engine::NavigationAgent* a : agents) stage.world.DestroyImmediate(a->GetSceneObject());
}
BENCHMARK(BM_AgentsStep)->Arg(100)->Unit(benchmark::kMicrosecond);

// Detour's crowd with the same agents on the same mesh, for comparison.
void BM_CrowdStepRawDetour(benchmark::State& state) {
  Stage& stage = SharedStage();
  engine::NavigationMesh& mesh = stage.Mesh();
  const int count = static_cast<int>(state.range(0));
  // What dtAllocCrowd returns must be released with dtFreeCrowd, not delete, hence the custom
  // deleter.
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
  // The second argument is the largest agent radius the crowd has to handle, so it must not fall
  // below the radius set for the agents.
  crowd->init(count, 0.5f, mesh.Detour());
  const dtQueryFilter* filter = crowd->getFilter(0);
  const Vector3 ext = mesh.SearchExtents();
  std::vector<int> ids;
  for (int k = 0; k < count; ++k) {
    // The braces zero the fields not set below. Among them is the query filter type, which makes
    // the agents use filter 0, the one fetched above.
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2.0f;
    p.maxAcceleration = 8.0f;
    p.maxSpeed = 3.5f;
    // With a radius of 0.5 this gives 6 units, and the optimization range below 15.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2.0f;
    // Start and goal are chosen as in BM_AgentsStep, so both crowds begin with the same journeys.
    // Here no new goal is given on arrival.
    const Vector3& at = stage.points[static_cast<std::size_t>(k * 2 % stage.points.size())];
    ids.push_back(crowd->addAgent(&at.x, &p));
    const Vector3& to = stage.points[static_cast<std::size_t>((k * 2 + 101) % stage.points.size())];
    dtPolyRef ref = 0;
    float nearest[3];
    // A move request needs a polygon and a point on it, so the goal is first matched to the mesh.
    crowd->getNavMeshQuery()->findNearestPoly(&to.x, &ext.x, filter, &ref, nearest);
    crowd->requestMoveTarget(ids.back(), ref, nearest);
  }
  // The same number of warm-up steps as in BM_AgentsStep, here half a second of simulated time.
  for (int k = 0; k < 30; ++k) crowd->update(1.0f / 60.0f, nullptr);
  for (auto _ : state) crowd->update(1.0f / 60.0f, nullptr);
}
BENCHMARK(BM_CrowdStepRawDetour)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
