// Frames of the log capture and of timed sprites. The file appender: every frame the game logs
// 50 lines, which the appender captures and writes to its daily file (each line one write to
// the system); its allocations are the log entries' own texts. The sprites: a manager ageing
// 100 / 1,000 live sprite quads (expected 0 allocations per frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"
#include "engine/render/Material.h"
#include "framework/foundation/log/LogFileAppender.h"
#include "framework/foundation/sprite/SpriteBase.h"
#include "framework/foundation/sprite/SpriteMgr.h"

namespace {

// Logs `lines` lines every frame, with texts made once.
class Chatter : public engine::Component {
 public:
  void OnFrame() override {
    for (const std::string& t : texts) engine::Log::Info(t);
  }
  std::vector<std::string> texts;
};

void BM_LogFileFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "vorlat-bench-log";
  std::filesystem::remove_all(data);
  engine::Log::SetEchoToStderr(false);
  {
    engine::World world;
    world.AddSystem<engine::AppServices>(world, data);
    world.CreateObject("Log").AddComponent<Daruvex::Log::LogFileAppender>();
    Chatter& chatter = world.CreateObject("Chatter").AddComponent<Chatter>();
    for (int i = 0; i < 50; ++i) chatter.texts.push_back("enemy " + std::to_string(i) + " reached its cover point");
    const int64_t frames = bench::RunFrames(state, world, 10);
    state.SetItemsProcessed(frames * 50);
  }
  engine::Log::SetEchoToStderr(true);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_LogFileFrame)->Unit(benchmark::kMicrosecond);

class Spark : public Daruvex::Sprite::SpriteBase {
 public:
  void Start(std::shared_ptr<engine::Material> material, float x) {
    Init(1, 1e6f, std::move(material), engine::Vector3(x, 0.0f, 0.0f), engine::Vector3(0.0f));
  }
};

// Owns the manager's sprites and updates them every frame, as a game's effect manager would.
class SparkOwner : public engine::Component {
 public:
  void OnFrame() override { manager.OnUpdate(); }
  Daruvex::Sprite::SpriteMgr manager;
  std::vector<std::unique_ptr<Spark>> sparks;
};

void BM_SpriteFrame(benchmark::State& state) {
  engine::World world;
  SparkOwner& owner = world.CreateObject("Sparks").AddComponent<SparkOwner>();
  auto material = std::make_shared<engine::Material>();
  for (int i = 0; i < state.range(0); ++i) {
    owner.sparks.push_back(Daruvex::Sprite::SpriteBase::Create<Spark>());
    owner.sparks.back()->Start(material, static_cast<float>(i));
    owner.manager.Add(owner.sparks.back().get());
  }
  const int64_t frames = bench::RunFrames(state, world, 10);
  state.SetItemsProcessed(frames * state.range(0));
}
BENCHMARK(BM_SpriteFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
