// Frames of the pooled effects once warm: afterimages of a walking character's skinned meshes
// (copies made and recycled every few frames) and a stream of particle bursts played from pools
// and taken back. Time per whole frame and allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "framework/motion/MotionTrace.h"
#include "framework/motion/ParticleMgr.h"
#include "tests/framework/motion/SkinnedBody.h"

namespace {

using engine::Vector3;

// Swings its object to and fro, so that every copy holds a new pose.
class Swinger : public engine::Component {
 public:
  float phase = 0.0f;
  void OnFrame() override {
    phase += 0.1f;
    GetTransform().SetLocalPosition(Vector3(0.4f, 0.3f * std::sin(phase), 0.0f));
  }
};

void BM_Afterimages(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& character = world.CreateObject("Character");
  const int meshes = static_cast<int>(state.range(0));
  for (int i = 0; i < meshes; ++i) {
    engine::SceneObject& hips = world.CreateObject("Hips", character.GetTransform());
    engine::SceneObject& arm = world.CreateObject("Arm", hips.GetTransform());
    arm.AddComponent<Swinger>().phase = static_cast<float>(i);
    engine::Transform* bones[] = {&hips.GetTransform(), &arm.GetTransform()};
    Daruvex::test::AddSkinnedBody(hips, bones, 0.3f, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  }
  auto& trace = world.CreateObject("Trace").AddComponent<Daruvex::Effect::MotionTrace>();
  trace.target = &character;
  trace.sampleInterval = 0.05f;  // every third frame
  trace.sampleLife = 0.15f;      // three copies of each mesh alive: within the pools
  trace.Play();
  const int64_t frames = bench::RunFrames(state, world, 60);
  state.SetItemsProcessed(frames * meshes);
}
BENCHMARK(BM_Afterimages)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Plays `perFrame` short bursts every frame and hands the finished ones back.
class Sparker : public engine::Component {
 public:
  Daruvex::Effect::ParticleMgr* mgr = nullptr;
  int perFrame = 1;
  int count = 0;
  void OnFrame() override {
    for (int i = 0; i < perFrame; ++i, ++count) {
      mgr->Play(1, Vector3(static_cast<float>(count % 20), 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    }
    mgr->OnUpdate();
  }
};

void BM_PooledParticles(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& spark = world.CreateObject("Spark");
  auto& ps = spark.AddComponent<engine::ParticleSystem>();
  ps.loop = false;
  ps.duration = 0.05f;
  ps.emissionRate = 0.0f;
  ps.startLifetime = 0.25f;  // about 15 frames
  ps.maxParticles = 8;
  ps.bursts.resize(1);
  ps.bursts[0].count = 8;
  spark.SetActive(false);
  Daruvex::Effect::ParticleMgr mgr;
  const int perFrame = static_cast<int>(state.range(0));
  mgr.Add(1, &spark, perFrame * 20);
  auto& sparker = world.CreateObject("Sparker").AddComponent<Sparker>();
  sparker.mgr = &mgr;
  sparker.perFrame = perFrame;
  const int64_t frames = bench::RunFrames(state, world, 60);
  state.SetItemsProcessed(frames * perFrame);
  state.counters["running"] = mgr.RunningCount(1);
}
BENCHMARK(BM_PooledParticles)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
