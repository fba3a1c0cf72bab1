// One frame of a world of 10,000 objects with 3 components each doing trivial per-frame work.
#include <benchmark/benchmark.h>

#include "FrameLoop.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.0f;
  void OnFrame() override { angle += 90.0f * engine::Time::DeltaTime(); }
};

class Counter : public engine::Component {
 public:
  int frames = 0;
  void OnFrame() override { ++frames; }
  // Rounds an odd count up to the next even one. After OnFrame makes it 1 this makes it 2, then 3
  // becomes 4, so frames grows by 2 per frame.
  void OnLateFrame() override { frames += frames & 1; }
};

class Drifter : public engine::Component {
 public:
  engine::Vector3 velocity{0.0f, 0.0f, 1.0f};
  // Moves 0.02 along z per fixed step. The step length is written in here, not read from Time.
  void OnFixedStep() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + velocity * 0.02f); }
};

void BM_CoreFrame(benchmark::State& state) {
  engine::World world;
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    auto& o = world.CreateObject("o");
    o.AddComponent<Spinner>();
    o.AddComponent<Counter>();
    o.AddComponent<Drifter>();
  }
  const int64_t frames = bench::RunFrames(state, world, 10);  // warm: first frames done, buffers grown
  // An item is one component in one frame: 10,000 objects give 30,000 items per frame.
  state.SetItemsProcessed(frames * objects * 3);
}
BENCHMARK(BM_CoreFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
