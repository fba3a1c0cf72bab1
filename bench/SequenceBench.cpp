// Frames of a looping cutscene: every object moved and turned by its own transform track, half of
// them switched on and off by activation tracks, and the camera cut and blended between two
// virtual cameras. Time per frame and allocations per frame once it plays (expected 0).
#include <benchmark/benchmark.h>

#include <string>

#include "FrameLoop.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/SequenceTypes.h"
#include "engine/sequence/VirtualCamera.h"

namespace {

std::string Key(double time, float x, float y, float z) {
  return "{\"time\": " + std::to_string(time) + ", \"value\": {\"x\": " + std::to_string(x) +
         ", \"y\": " + std::to_string(y) + ", \"z\": " + std::to_string(z) + "}}";
}

void BM_CutsceneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::TypeRegistry types;
  engine::RegisterSequenceTypes(types);
  engine::World world;
  world.CreateObject("Main Camera").AddComponent<engine::Camera>();
  engine::SceneObject& cameras = world.CreateObject("Cameras");
  world.CreateObject("Wide", cameras.GetTransform()).AddComponent<engine::VirtualCamera>();
  world.CreateObject("Close", cameras.GetTransform()).AddComponent<engine::VirtualCamera>();
  std::string tracks;
  for (int i = 0; i < count; ++i) {
    const std::string name = "Prop" + std::to_string(i);
    world.CreateObject(name);
    const float x = static_cast<float>(i);
    tracks += "{\"type\": \"TransformTrack\", \"target\": \"" + name + "\", \"interpolation\": 2, \"positionKeys\": [" +
              Key(0, x, 0, 0) + ", " + Key(2, x, 1, 4) + ", " + Key(4, x, 0, 8) + ", " + Key(6, x, 0, 0) +
              "], \"rotationKeys\": [" + Key(0, 0, 0, 0) + ", " + Key(3, 0, 170, 0) + ", " + Key(6, 0, 340, 0) + "]},";
    if (i % 2 == 0) {
      tracks += "{\"type\": \"ActivationTrack\", \"target\": \"" + name +
                "\", \"spans\": [{\"start\": 1, \"duration\": 2}, {\"start\": 4, \"duration\": 1}]},";
    }
  }
  tracks += R"({"type": "CameraTrack", "target": "Main Camera", "shots": [
      {"start": 0, "duration": 3.5, "camera": "Cameras/Wide"}, {"start": 3, "duration": 3, "camera": "Cameras/Close"}]})";
  auto asset = engine::SequenceAsset::FromJson(
      engine::Json::parse("{\"duration\": 6, \"wrapMode\": \"LOOP\", \"tracks\": [" + tracks + "]}"), "bench.json",
      "Bench", types);
  auto& director = world.CreateObject("Cutscene").AddComponent<engine::SequenceDirector>();
  director.SetSequence(asset);
  // Warm over a whole loop: every object has been switched off and on again.
  const int64_t frames = bench::RunFrames(state, world, 400);
  state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_CutsceneFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
