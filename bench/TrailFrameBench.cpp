// Frames of a world with many trails behind moving objects (bullets in flight): time per frame
// and allocations per steady frame (expected 0: each trail's points are reserved).
#include <benchmark/benchmark.h>

#include <cmath>

#include "FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"

namespace {

// Flies round a circle, a little faster than the trail's least point distance per frame.
class Circler : public engine::Component {
 public:
  float phase = 0.0f;
  void OnFrame() override {
    phase += 0.05f;
    GetTransform().SetPosition(engine::Vector3(10.0f * std::cos(phase), 1.0f, 10.0f * std::sin(phase)));
  }
};

void BM_TrailFrame(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& o = world.CreateObject("Bullet");
    o.AddComponent<Circler>().phase = static_cast<float>(i);
    auto& trail = o.AddComponent<engine::TrailRenderer>();
    trail.time = 0.5f;
  }
  // Warm: every trail full (0.5 s at 60 frames a second).
  const int64_t frames = bench::RunFrames(state, world, 60);
  state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_TrailFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
