// The closest point on a 10,000-triangle mesh collider through its triangle octree, beside a
// brute-force search over every triangle; and 30 motor-driven characters walking among crates over
// flat ground and over a hilly mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "FrameLoop.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleList.h"
#include "framework/motion/MovementController.h"
#include "framework/motion/TriangleTreeMgr.h"
#include "tests/framework/motion/TestMeshes.h"

namespace {

using Daruvex::Mesh::TriangleTreeMgr;
using Daruvex::Movement::MovementController;
using engine::Vector3;

// Gives heights between -2 and 2. Field uses it for the mesh and again for the query points, so
// both must keep using the same function.
float Hills(float x, float z) { return 2.0f * std::sin(x * 0.4f) * std::cos(z * 0.3f); }
float Bumps(float x, float z) { return 0.3f * std::sin(x * 0.5f) * std::cos(z * 0.5f); }

// The 10,000-triangle field, turned, scaled and moved, with 1,000 query points within 0.4 of its
// surface: the contacts a collision sphere of radius 0.5 would ask for.
struct Field {
  // The search radius of the octree queries. It has to exceed the distance of the query points
  // from the surface, or searches would come back empty.
  static constexpr float kRadius = 0.5f;
  engine::World world;
  std::shared_ptr<engine::TriangleList> mesh = test::GridMesh(100, 50, 1.0f, Hills);
  // Points to a component owned by the world, so it is valid as long as this struct is.
  TriangleTreeMgr* holder = nullptr;
  std::vector<Vector3> worldVertices;
  std::vector<Vector3> points;

  Field() {
    engine::PhysicsWorld::Of(world);
    engine::SceneObject& o = world.CreateObject("field");
    o.GetTransform().SetPosition(Vector3(3.0f, -2.0f, 7.0f));
    o.GetTransform().SetRotation(engine::Euler(0.0f, 35.0f, 0.0f));
    o.GetTransform().SetLocalScale(Vector3(1.5f));
    o.AddComponent<engine::MeshCollider>().SetMesh(mesh);
    holder = &o.AddComponent<TriangleTreeMgr>();
    world.Step();
    // The corners are turned into world space once, so that the brute-force timing holds the
    // search alone. The object must not move afterwards, or the two searches would work on
    // different surfaces.
    for (const Vector3& v : mesh->vertices) worldVertices.push_back(o.GetTransform().TransformPoint(v));
    engine::Random rng(5);
    for (int i = 0; i < 1000; ++i) {
      const float x = rng.Range(-49.0f, 49.0f), z = rng.Range(-24.0f, 24.0f);
      // The offset is applied before the transform: at most 0.25 times the scale of 1.5 gives
      // 0.375 in the world. That leaves some room below the radius of 0.5 for the flat triangles'
      // deviation from the curved height function.
      points.push_back(o.GetTransform().TransformPoint(Vector3(x, Hills(x, z) + rng.Range(-0.25f, 0.25f), z)));
    }
  }

  // Compares squared distances, since only their order matters and the root can be spared. Unlike
  // the octree query it has no radius limit; a mesh without triangles would give the origin.
  Vector3 BruteForce(const Vector3& p) const {
    float best = std::numeric_limits<float>::max();
    Vector3 nearest(0.0f);
    const auto& ix = mesh->indices;
    // Three indices make a triangle; the bound keeps the last read inside the list even if its
    // length is not a multiple of three.
    for (std::size_t t = 0; t + 2 < ix.size(); t += 3) {
      const Vector3 q = TriangleTreeMgr::ClosestPointOnTriangleToPoint(worldVertices[ix[t]], worldVertices[ix[t + 1]],
                                                                       worldVertices[ix[t + 2]], p);
      const float d = glm::dot(q - p, q - p);
      // On a tie, as on an edge shared by two triangles, the first triangle found is kept.
      if (d < best) {
        best = d;
        nearest = q;
      }
    }
    return nearest;
  }
};

// Built on the first call and then shared, so both searches get the same points in the same order.
// Each benchmark fetches it before its loop, which keeps the building out of the timing.
Field& SharedField() {
  static Field field;
  return field;
}

void BM_ClosestPointOctree(benchmark::State& state) {
  Field& f = SharedField();
  std::size_t i = 0;
  int64_t found = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    const auto p = f.holder->ClosestPointOn(f.points[i], Field::kRadius, false, false);
    // Adds 1 for a hit and 0 for a miss, so the counter below is the share of queries that found a
    // point, from 0 to 1.
    found += p.has_value();
    benchmark::DoNotOptimize(p);
    i = (i + 1) % f.points.size();
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClosestPointOctree)->Unit(benchmark::kMicrosecond);

void BM_ClosestPointBruteForce(benchmark::State& state) {
  Field& f = SharedField();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.BruteForce(f.points[i]));
    i = (i + 1) % f.points.size();
  }
}
BENCHMARK(BM_ClosestPointBruteForce)->Unit(benchmark::kMicrosecond);

// Walks its motor round in circles of about 4 units.
class Circler final : public engine::Component {
 public:
  void OnFrame() override {
    auto* m = GetComponent<MovementController>();
    m->moveInput = Vector3(0.0f, 0.0f, 1.0f);
    // 57.3 degrees is about one radian, so a full turn takes some 6.3 seconds and the circle's
    // radius equals the walking speed times one second.
    m->Yaw(57.3f * engine::Time::DeltaTime());
  }
};

// Ground: 0 a flat box, 1 a hilly height field of 7,200 triangles.
void BM_MotorCharacters(benchmark::State& state) {
  engine::World world;
  engine::PhysicsWorld::Of(world);
  engine::SceneObject& ground = world.CreateObject("ground");
  if (state.range(0) == 0) {
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    ground.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<engine::BoxCollider>().SetSize(Vector3(60.0f, 1.0f, 60.0f));
  } else {
    ground.AddComponent<engine::MeshCollider>().SetMesh(test::GridMesh(60, 60, 1.0f, Bumps));
  }
  // The same seed for both grounds gives both runs the same crate positions, so that only the
  // ground differs.
  engine::Random rng(3);
  for (int i = 0; i < 20; ++i) {
    engine::SceneObject& crate = world.CreateObject("crate");
    crate.GetTransform().SetPosition(Vector3(rng.Range(-25.0f, 25.0f), 0.5f, rng.Range(-25.0f, 25.0f)));
    crate.AddComponent<engine::BoxCollider>();
  }
  for (int i = 0; i < 30; ++i) {
    engine::SceneObject& o = world.CreateObject("walker");
    // Six columns and five rows, 8 units apart: walker 7 starts at x = -12, z = -8. A height of 1
    // is above the flat ground and above the bumps, which reach 0.3 at most.
    o.GetTransform().SetPosition(
        Vector3(-20.0f + 8.0f * static_cast<float>(i % 6), 1.0f, -16.0f + 8.0f * static_cast<float>(i / 6)));
    auto& m = o.AddComponent<MovementController>();
    m._collidable = engine::Layers::kAllLayers;
    // Debug display is switched off so that its cost stays out of the measured frames.
    m.displayDebugInfo = false;
    m.displayExtendedDebugInfo = false;
    o.AddComponent<Circler>();
  }
  bench::RunFrames(state, world, 120);
}
BENCHMARK(BM_MotorCharacters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
