// Projectiles among 1,000 colliders: a 2,000-step trajectory prediction, and a fixed step with 100
// projectiles in flight, each beside the cost of the same ray casts made straight on Bullet.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/motion/Projectile.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vector3;
using Daruvex::Movement::Projectile;

constexpr float kLength = 2000.0f;  // of the range along +z
constexpr float kLaneRadius = 4.0f;  // the shots' lane around the z axis stays clear

// 1,000 colliders (boxes, spheres, capsules in turn) scattered over a 40 x 40 x 2,000 range around a
// clear lane along the z axis, in which the shots fly their whole way.
struct Range {
  engine::World world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);

  Range() {
    engine::Random rng(11);
    for (int i = 0; i < 1000;) {
      const Vector3 p(rng.Range(-20.0f, 20.0f), rng.Range(-20.0f, 20.0f), rng.Range(0.0f, kLength));
      const float s = rng.Range(0.5f, 3.0f);
      if (glm::length(Vector3(p.x, p.y, 0.0f)) < kLaneRadius + s * 1.5f) continue;
      engine::SceneObject& o = world.CreateObject("c");
      o.GetTransform().SetPosition(p);
      o.GetTransform().SetRotation(rng.RotationUniform());
      switch (i % 3) {
        case 0: o.AddComponent<engine::BoxCollider>().SetSize(Vector3(s, s * 0.5f, s)); break;
        case 1: o.AddComponent<engine::SphereCollider>().SetRadius(s * 0.5f); break;
        default: {
          auto& c = o.AddComponent<engine::CapsuleCollider>();
          c.SetRadius(s * 0.3f);
          c.SetHeight(s);
          break;
        }
      }
      ++i;
    }
    world.StepFrames(3);
  }

  // Bullet's own all-hits ray over the segment, as the engine's query would make it.
  int RawRay(const Vector3& from, const Vector3& to) {
    const btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
    btCollisionWorld::AllHitsRayResultCallback cb(a, b);
    cb.m_collisionFilterGroup = -1;
    physics.BulletWorld().rayTest(a, b, cb);
    return cb.m_collisionObjects.size();
  }
};

// The prediction runs all 2,000 steps down the lane (gravity off: it meets nothing); beside it the
// same 2,000 one-unit probes through the engine's query and straight on Bullet.
void BM_Prediction2000Steps(benchmark::State& state) {
  Range range;
  std::vector<Vector3> trace;
  trace.reserve(2001);
  const Vector3 muzzle(0.0f, 0.0f, -1.0f), dir(0.0f, 0.0f, 1.0f);
  std::array<engine::RayHit, Projectile::kMaxHitsPerRay> hits;
  Clock::duration predictTime{}, engineTime{}, rawTime{};
  int64_t predictions = 0, hitsFound = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount();
    const auto t0 = Clock::now();
    const auto hit = Projectile::PredictTrajectory(muzzle, dir, 100.0f, false, Vector3(0.0f), engine::Layers::kAllLayers,
                                                   2000, 5000.0f, 60.0f, trace, 0u, true, nullptr);
    const auto t1 = Clock::now();
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(hit);
    for (int i = 0; i < 2000; ++i) {
      const Vector3 from = muzzle + dir * static_cast<float>(i);
      hitsFound += range.physics.RayCastAll(from, dir, 1.0f, hits);
    }
    const auto t2 = Clock::now();
    for (int i = 0; i < 2000; ++i) {
      const Vector3 from = muzzle + dir * static_cast<float>(i);
      hitsFound += range.RawRay(from, from + dir);
    }
    const auto t3 = Clock::now();
    predictTime += t1 - t0;
    engineTime += t2 - t1;
    rawTime += t3 - t2;
    ++predictions;
    if (hit || trace.size() != 2000) state.SkipWithError("the prediction was to run all its steps");
  }
  const double n = static_cast<double>(predictions);
  state.counters["prediction_us"] = std::chrono::duration<double, std::micro>(predictTime).count() / n;
  state.counters["engine_rays_us"] = std::chrono::duration<double, std::micro>(engineTime).count() / n;
  state.counters["raw_rays_us"] = std::chrono::duration<double, std::micro>(rawTime).count() / n;
  state.counters["allocs_per_prediction"] = static_cast<double>(allocations) / n;
  state.counters["probe_hits"] = static_cast<double>(hitsFound);
}
BENCHMARK(BM_Prediction2000Steps)->Unit(benchmark::kMicrosecond);

// 100 bullets flying down the lane at 300 units a second, one frame per fixed step, with the step's
// parts timed apart: the projectiles' own work (the wind in the fixed step, then each frame's
// segment ray and track), and the physics step that moves their bodies. A bullet at the end of its
// range is fired again. Beside it, 100 raw Bullet rays of one step's length.
void BM_ProjectilesInFlight100(benchmark::State& state) {
  Range range;
  engine::World& world = range.world;
  const float dt = world.GetClock().FixedDeltaTime();
  std::vector<Projectile*> projectiles;
  std::vector<Vector3> muzzles;
  engine::Random rng(5);
  for (int i = 0; i < 100; ++i) {
    engine::SceneObject& o = world.CreateObject("bullet");
    o.AddComponent<engine::RigidBody>().SetUseGravity(false);
    auto& p = o.AddComponent<Projectile>();
    p.colliderLayerMask = engine::Layers::kAllLayers;
    p.muzzleSpeed = 300.0f;
    p.maxRange = 1000.0f;
    p.predictTrajectoryOnFire = false;
    p.wind = Vector3(0.0f, 0.0f, 0.5f);
    projectiles.push_back(&p);
    const Vector3 offset = rng.InsideUnitSphere() * (kLaneRadius * 0.5f);
    muzzles.push_back(Vector3(offset.x, offset.y, static_cast<float>(i) * 5.0f));
  }
  world.Step();  // creation and first frames
  auto refire = [&] {
    for (std::size_t i = 0; i < projectiles.size(); ++i) {
      if (projectiles[i]->Active()) continue;
      engine::Transform& t = projectiles[i]->GetTransform();
      t.SetPosition(muzzles[i]);
      t.SetForward(Vector3(0.0f, 0.0f, 1.0f));
      projectiles[i]->Fire();
    }
  };
  // The frame's order: the fixed step's hooks, the physics step, then the frame's hooks.
  Clock::duration projectileTime{}, physicsTime{}, rawTime{};
  uint64_t allocations = 0;
  auto step = [&] {
    const uint64_t before = bench::AllocationCount();
    const auto t0 = Clock::now();
    refire();
    for (Projectile* p : projectiles) p->OnFixedStep();
    const auto t1 = Clock::now();
    range.physics.Simulate(dt);
    const auto t2 = Clock::now();
    for (Projectile* p : projectiles) p->OnFrame();
    const auto t3 = Clock::now();
    projectileTime += (t1 - t0) + (t3 - t2);
    physicsTime += t2 - t1;
    allocations += bench::AllocationCount() - before;
  };
  // Two whole flights: tracks and Bullet's pools have grown to what a flight needs.
  for (int i = 0; i < 400; ++i) step();
  projectileTime = physicsTime = {};
  allocations = 0;
  const float segment = 300.0f * dt;
  int64_t steps = 0, hits = 0;
  for (auto _ : state) {
    step();
    const auto t0 = Clock::now();
    for (Projectile* p : projectiles) {
      const Vector3 at = p->GetTransform().Position();
      hits += range.RawRay(at, at + Vector3(0.0f, 0.0f, segment));
    }
    rawTime += Clock::now() - t0;
    ++steps;
  }
  const double n = static_cast<double>(steps);
  state.counters["projectiles_us"] = std::chrono::duration<double, std::micro>(projectileTime).count() / n;
  state.counters["physics_step_us"] = std::chrono::duration<double, std::micro>(physicsTime).count() / n;
  state.counters["raw_rays_us"] = std::chrono::duration<double, std::micro>(rawTime).count() / n;
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / n;
  state.counters["raw_hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ProjectilesInFlight100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
