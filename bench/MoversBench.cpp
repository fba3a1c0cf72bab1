// Frames of a world whose riders follow a looped Catmull-Rom path (as the stage scripts' vehicles
// and aircraft do: position and heading from the path every frame), and of a world of objects
// bobbing and spinning: time per frame and allocations per steady frame (expected 0).
#include <benchmark/benchmark.h>

#include <cmath>

#include "FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "framework/motion/Floating.h"
#include "framework/motion/PathMgr.h"
#include "framework/motion/Spin.h"

namespace {

using Daruvex::Movement::PathMgr;
using engine::Vector3;

constexpr int kPathPoints = 10;

// Goes round the path once every 20 seconds, facing the way it travels.
class Rider : public engine::Component {
 public:
  engine::Ref<PathMgr> path;
  float progress = 0.0f;

  void OnFrame() override {
    progress = std::fmod(progress + engine::Time::DeltaTime() / 20.0f, 1.0f);
    const PathMgr* p = path.Get();
    if (p == nullptr) return;
    if (const auto at = p->GetPathPosAndMoveDir(progress)) {
      GetTransform().SetPosition(at->position);
      GetTransform().SetRotation(engine::LookRotation(at->derivative));
    }
  }
};

void BM_PathRidersFrame(benchmark::State& state) {
  engine::World world;
  PathMgr& path = world.CreateObject("Route").AddComponent<PathMgr>();
  for (int i = 0; i < kPathPoints; ++i) {
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kPathPoints;
    path.AddPoint(Vector3(40.0f * std::cos(a), 5.0f + std::sin(3.0f * a), 25.0f * std::sin(a)));
  }
  path.loop = true;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Rider& rider = world.CreateObject("Rider").AddComponent<Rider>();
    rider.path = &path;
    rider.progress = static_cast<float>(i) / static_cast<float>(count);
  }
  const int64_t frames = bench::RunFrames(state, world, 10);
  state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_PathRidersFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FloatingSpinningFrame(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& o = world.CreateObject("Buoy");
    o.GetTransform().SetPosition(Vector3(static_cast<float>(i), 0.0f, 0.0f));
    auto& floating = o.AddComponent<Daruvex::Movement::Floating>();
    floating._axis = Vector3(0.0f, 1.0f, 0.0f);
    floating._floatRange = 0.5f;
    floating._speed = 5.0f;
    o.AddComponent<Daruvex::Movement::Spin>()._speed = 45.0f;
  }
  const int64_t frames = bench::RunFrames(state, world, 10);
  state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_FloatingSpinningFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
