// Frames of a world running many timed effects at once: material fades (afterimage slices),
// audio fades and a time-scale ramp, all lasting past the measurement. Time per frame and
// allocations per frame once everything runs (expected 0).
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameLoop.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/foundation/utilities/AudioTools.h"
#include "framework/foundation/utilities/MaterialTools.h"
#include "framework/foundation/utilities/TimeTools.h"

namespace {

using Daruvex::Utilities::AudioTools;
using Daruvex::Utilities::MaterialTools;
using Daruvex::Utilities::TimeTools;

void BM_TimedEffectsFrame(benchmark::State& state) {
  engine::World world;
  const int fades = static_cast<int>(state.range(0));
  constexpr float kLong = 1e6f;  // seconds: no effect ends while it is measured
  auto material = std::make_shared<engine::Material>();
  auto clip = engine::AudioClip::Silent("hum", kLong);
  MaterialTools& materials = *MaterialTools::Instance();
  AudioTools& audio = *AudioTools::Instance();
  for (int i = 0; i < fades; ++i) {
    engine::SceneObject& slice = world.CreateObject("Slice");
    auto& renderer = slice.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(material);
    if (i % 2 == 0) {
      materials.FadeOut(&renderer, "_TintColor", kLong, &slice);
    } else {
      materials.FadeIn(&renderer, "_Color", kLong, &slice);
    }
    if (i % 10 == 0) audio.PlayIn(&slice.AddComponent<engine::AudioSource>(), clip, kLong);
  }
  TimeTools::Instance()->ChangeTimeScale(1.0f, 0.5f, kLong);
  const int64_t frames = bench::RunFrames(state, world, 10);
  state.SetItemsProcessed(frames * fades);
}
BENCHMARK(BM_TimedEffectsFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
