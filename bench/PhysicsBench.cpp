// Ray casts against 1,000 mixed colliders through the engine and straight on Bullet, and one fixed
// step with 100 dynamic bodies, through the engine and beside Bullet's own step.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

std::shared_ptr<engine::TriangleList> CubeMesh() {
  auto t = std::make_shared<engine::TriangleList>();
  t->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                 {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
  t->indices = {0, 3, 2, 0, 2, 1, 4, 5, 6, 4, 6, 7, 0, 4, 7, 0, 7, 3,
                1, 2, 6, 1, 6, 5, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2};
  return t;
}

// 1,000 colliders (boxes, spheres, capsules, meshes in turn) scattered over a 100-unit cube, and
// 256 rays across it.
struct Scene {
  engine::World world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  std::vector<Vector3> origins;
  std::vector<Vector3> targets;

  explicit Scene(int colliders = 1000) {
    engine::Random rng(7);
    const auto mesh = CubeMesh();
    for (int i = 0; i < colliders; ++i) {
      engine::SceneObject& o = world.CreateObject("c");
      o.GetTransform().SetPosition(Vector3(rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f)));
      o.GetTransform().SetRotation(rng.RotationUniform());
      const float s = rng.Range(0.5f, 3.0f);
      switch (i % 4) {
        case 0: o.AddComponent<engine::BoxCollider>().SetSize(Vector3(s, s * 0.5f, s * 2.0f)); break;
        case 1: o.AddComponent<engine::SphereCollider>().SetRadius(s * 0.5f); break;
        case 2: {
          auto& c = o.AddComponent<engine::CapsuleCollider>();
          c.SetRadius(s * 0.3f);
          c.SetHeight(s * 2.0f);
          break;
        }
        default: {
          o.GetTransform().SetLocalScale(Vector3(s));
          o.AddComponent<engine::MeshCollider>().SetMesh(mesh);
          break;
        }
      }
    }
    for (int i = 0; i < 256; ++i) {
      origins.push_back(rng.OnUnitSphere() * 80.0f);
      targets.push_back(rng.InsideUnitSphere() * 40.0f);
    }
    world.StepFrames(3);
  }
};

void BM_EngineRayCast(benchmark::State& state) {
  Scene scene;
  scene.physics.SetSyncTransformsBeforeQueries(state.range(0) != 0);
  std::size_t i = 0;
  int64_t hits = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    const Vector3& o = scene.origins[i & 255];
    const auto hit = scene.physics.RayCast(o, scene.targets[i & 255] - o, 200.0f);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
    ++i;
  }
  state.counters["allocs_per_ray"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(i);
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(i);
  state.SetItemsProcessed(static_cast<int64_t>(i));
}
BENCHMARK(BM_EngineRayCast)->ArgName("sync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_RawBulletRayCast(benchmark::State& state) {
  Scene scene;
  btDiscreteDynamicsWorld& bw = scene.physics.BulletWorld();
  std::size_t i = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    const Vector3& o = scene.origins[i & 255];
    const Vector3 d = glm::normalize(scene.targets[i & 255] - o);
    const btVector3 from(o.x, o.y, o.z);
    const btVector3 to = from + btVector3(d.x, d.y, d.z) * 200.0f;
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_collisionFilterGroup = -1;  // every group, so that static objects pass Bullet's own filter
    bw.rayTest(from, to, cb);
    hits += cb.hasHit();
    benchmark::DoNotOptimize(cb.m_hitPointWorld);
    ++i;
  }
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(i);
  state.SetItemsProcessed(static_cast<int64_t>(i));
}
BENCHMARK(BM_RawBulletRayCast)->Unit(benchmark::kMicrosecond);

// Both kinds of ray in alternating batches of 256, so that a busy machine slows both alike; the
// counters give the cost of each and their ratio.
void BM_EngineVsRawRayCast(benchmark::State& state) {
  Scene scene;
  scene.physics.SetSyncTransformsBeforeQueries(state.range(0) != 0);
  btDiscreteDynamicsWorld& bw = scene.physics.BulletWorld();
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, rawTime{};
  int64_t batches = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < 256; ++i) {
      const Vector3& o = scene.origins[i];
      benchmark::DoNotOptimize(scene.physics.RayCast(o, scene.targets[i] - o, 200.0f));
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < 256; ++i) {
      const Vector3& o = scene.origins[i];
      const Vector3 d = glm::normalize(scene.targets[i] - o);
      const btVector3 from(o.x, o.y, o.z);
      const btVector3 to = from + btVector3(d.x, d.y, d.z) * 200.0f;
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      cb.m_collisionFilterGroup = -1;
      bw.rayTest(from, to, cb);
      benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    const auto t2 = Clock::now();
    engineTime += t1 - t0;
    rawTime += t2 - t1;
    ++batches;
  }
  const double rays = static_cast<double>(batches) * 256.0;
  const double engineNs = std::chrono::duration<double, std::nano>(engineTime).count() / rays;
  const double rawNs = std::chrono::duration<double, std::nano>(rawTime).count() / rays;
  state.counters["engine_ns"] = engineNs;
  state.counters["raw_ns"] = rawNs;
  state.counters["engine_over_raw"] = engineNs / rawNs;
}
BENCHMARK(BM_EngineVsRawRayCast)->ArgName("sync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// 100 dynamic bodies (spheres and boxes) dropped in a pile on a ground box, among the ray scene's
// static colliders; put back up every 200 steps so that they never all sleep.
struct PileScene {
  static constexpr int kBodies = 100;
  static constexpr int kStepsPerDrop = 200;
  static constexpr float kStep = 0.02f;

  std::unique_ptr<Scene> scene;
  std::vector<engine::RigidBody*> bodies;
  std::vector<Vector3> starts;

  explicit PileScene(int staticColliders) : scene(std::make_unique<Scene>(staticColliders)) {
    engine::World& world = scene->world;
    engine::SceneObject& ground = world.CreateObject("ground");
    ground.GetTransform().SetPosition(Vector3(0.0f, -60.0f, 0.0f));
    ground.AddComponent<engine::BoxCollider>().SetSize(Vector3(200.0f, 2.0f, 200.0f));
    for (int i = 0; i < kBodies; ++i) {
      engine::SceneObject& o = world.CreateObject("body");
      const Vector3 p(static_cast<float>(i % 10) * 1.1f - 5.0f, -55.0f + static_cast<float>(i / 10) * 1.2f,
                      static_cast<float>(i % 7) * 0.3f);
      o.GetTransform().SetPosition(p);
      if (i % 2 == 0) {
        o.AddComponent<engine::SphereCollider>();
      } else {
        o.AddComponent<engine::BoxCollider>();
      }
      bodies.push_back(&o.AddComponent<engine::RigidBody>());
      starts.push_back(p);
    }
    for (int i = 0; i < 10; ++i) Physics().Simulate(kStep);  // warm: pairs and buffers made
  }

  engine::PhysicsWorld& Physics() { return scene->physics; }

  // Through the engine, as game code would: the next step's sync teleports the bodies.
  void DropAgain() {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      bodies[i]->GetTransform().SetPositionAndRotation(starts[i], engine::QuaternionIdentity());
      bodies[i]->SetVelocity(Vector3(0.0f));
      bodies[i]->SetAngularVelocity(Vector3(0.0f));
      bodies[i]->WakeUp();
    }
  }
  // The same straight on Bullet, for a world that only Bullet steps.
  void DropAgainInBullet() {
    btDiscreteDynamicsWorld& bw = Physics().BulletWorld();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      btRigidBody* b = bodies[i]->BulletBody();
      const btTransform pose(btQuaternion::getIdentity(), btVector3(starts[i].x, starts[i].y, starts[i].z));
      b->setWorldTransform(pose);
      b->setInterpolationWorldTransform(pose);
      b->setLinearVelocity(btVector3(0, 0, 0));
      b->setAngularVelocity(btVector3(0, 0, 0));
      b->forceActivationState(ACTIVE_TAG);
      b->activate(true);
      bw.updateSingleAabb(b);
    }
  }
};

void BM_FixedStep100Bodies(benchmark::State& state) {
  PileScene pile(static_cast<int>(state.range(0)));
  int step = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    if (++step % PileScene::kStepsPerDrop == 0) {
      state.PauseTiming();
      pile.DropAgain();
      state.ResumeTiming();
    }
    const uint64_t before = bench::AllocationCount();
    pile.Physics().Simulate(PileScene::kStep);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(step);
  state.SetItemsProcessed(step);
}
BENCHMARK(BM_FixedStep100Bodies)->ArgName("static_colliders")->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The engine's fixed step beside Bullet's own step of an identical world, one step of each per
// iteration (in turns, which goes first), so that a busy machine slows both alike. The raw world
// has the same objects but nothing reads or writes its transforms: the ratio is what the engine
// adds to Bullet's step.
void BM_FixedStepEngineVsRaw(benchmark::State& state) {
  PileScene engineWorld(static_cast<int>(state.range(0)));
  PileScene rawWorld(static_cast<int>(state.range(0)));
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, rawTime{};
  uint64_t engineAllocations = 0;
  int step = 0;
  // With "moved", code moves an object before each step, as a game frame would: the sync then
  // looks for what moved among all the colliders.
  const bool moved = state.range(1) != 0;
  engine::Transform& marker = engineWorld.scene->world.CreateObject("marker").GetTransform();
  auto engineStep = [&] {
    if (moved) marker.Translate(Vector3(0.01f, 0.0f, 0.0f));
    const uint64_t a = bench::AllocationCount();
    const auto t0 = Clock::now();
    engineWorld.Physics().Simulate(PileScene::kStep);
    engineTime += Clock::now() - t0;
    engineAllocations += bench::AllocationCount() - a;
  };
  auto rawStep = [&] {
    const auto t0 = Clock::now();
    rawWorld.Physics().BulletWorld().stepSimulation(PileScene::kStep, 0);
    rawTime += Clock::now() - t0;
  };
  for (auto _ : state) {
    if (++step % PileScene::kStepsPerDrop == 0) {
      engineWorld.DropAgain();
      rawWorld.DropAgainInBullet();
    }
    if (step % 2 == 0) {
      engineStep();
      rawStep();
    } else {
      rawStep();
      engineStep();
    }
  }
  const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / step;
  const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / step;
  state.counters["engine_us"] = engineUs;
  state.counters["raw_us"] = rawUs;
  state.counters["engine_over_raw"] = engineUs / rawUs;
  state.counters["allocs_per_step"] = static_cast<double>(engineAllocations) / static_cast<double>(step);
  // Both worlds ran the same simulation: the farthest apart any body ended up in the two.
  double gap = 0.0;
  for (std::size_t i = 0; i < engineWorld.bodies.size(); ++i) {
    const btVector3& a = engineWorld.bodies[i]->BulletBody()->getWorldTransform().getOrigin();
    const btVector3& b = rawWorld.bodies[i]->BulletBody()->getWorldTransform().getOrigin();
    gap = std::max(gap, static_cast<double>(a.distance(b)));
  }
  state.counters["pose_gap"] = gap;
}
BENCHMARK(BM_FixedStepEngineVsRaw)->ArgNames({"static_colliders", "moved"})->Args({0, 0})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

// A character controller walking along a wall on a floor, with gravity, among 1,000 colliders.
void BM_CharacterControllerMove(benchmark::State& state) {
  Scene scene;
  engine::World& world = scene.world;
  engine::SceneObject& floor = world.CreateObject("floor");
  floor.GetTransform().SetPosition(Vector3(0.0f, -70.0f, 0.0f));
  floor.AddComponent<engine::BoxCollider>().SetSize(Vector3(400.0f, 2.0f, 400.0f));
  engine::SceneObject& wall = world.CreateObject("wall");
  wall.GetTransform().SetPosition(Vector3(1.2f, -67.0f, 0.0f));
  wall.AddComponent<engine::BoxCollider>().SetSize(Vector3(1.0f, 4.0f, 400.0f));
  engine::SceneObject& walker = world.CreateObject("walker");
  walker.GetTransform().SetPosition(Vector3(0.0f, -68.0f, -150.0f));
  auto& cc = walker.AddComponent<engine::CharacterController>();
  for (int i = 0; i < 10; ++i) cc.Move(Vector3(0.1f, -0.1f, 0.01f));
  int64_t moves = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    if ((moves & 1023) == 1023) walker.GetTransform().SetPosition(Vector3(0.0f, -68.0f, -150.0f));
    benchmark::DoNotOptimize(cc.Move(Vector3(0.1f, -0.1f, 0.1f)));
    ++moves;
  }
  state.counters["allocs_per_move"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(moves);
  state.SetItemsProcessed(moves);
}
BENCHMARK(BM_CharacterControllerMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
