// Frames of a world running many tweens, sequences and sounds at once: time per frame and
// allocations per frame once everything runs (expected 0).
#include <benchmark/benchmark.h>

#include "FrameLoop.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  auto clip = engine::AudioClip::Silent("hum", 1.0f);
  for (int i = 0; i < count; ++i) {
    auto& o = world.CreateObject("o");
    engine::Tweens::LocalMove(o.GetTransform(), engine::Vector3(1.0f, 2.0f, 3.0f), 0.5f)
        .SetLoops(-1, engine::LoopMode::YOYO);
    if (i % 10 == 0) {
      auto seq = engine::Tweens::Sequence();
      seq.Append(engine::Tweens::Scale(o.GetTransform(), 2.0f, 0.25f))
          .Join(engine::Tweens::Rotate(o.GetTransform(), engine::Vector3(0.0f, 90.0f, 0.0f), 0.25f))
          .AppendInterval(0.25f)
          .SetLoops(-1, engine::LoopMode::RESTART);
    }
    if (i % 100 == 0) {
      auto& s = o.AddComponent<engine::AudioSource>();
      s.clip = clip;
      s.loop = true;
      s.Play();
    }
  }
  const int64_t frames = bench::RunFrames(state, world, 10);  // warm: every tween started, buffers grown
  state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
