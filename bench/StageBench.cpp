// A stage as the game runs it headless: the start-up scene's services and screens, then a stage
// loaded with its navigation mesh, then frames of play. The argument is the stage: 1 (the harbour:
// Henry waiting, three bodyguards at their posts, Frank switched off until his cutscene), 2 (the lobby:
// the gunman, his hostage, three customers, the security camera and the two cutscenes' rig), 3 (the
// silent yard: six guards at their posts, rounds and strolls and the dog, all sensing), 4 (the
// crossroads: four cars round the block, Henry and four people on the pavements), 5 (the
// ridge: the sniper on the far ledge with his three hides), 6 (the
// villa: Alex strolling behind his window), 7 (the avenue: the bus with its two bombers and five
// passengers crawling down it), 8 (the quarry: its two waves, the first brought in
// after the opening), 10 (the coast road: four cars under the convoy tree, the helicopter on its
// path, three characters riding; no navigation mesh), 11 (the station plaza: sixteen commuters
// streaming out to the streets, measured once all are out), 12 (the glass tower: the elevator
// riding on under the opening with the boss, Henry on his terrace), 13 (the bank job: three robbers
// running for the van once the opening is over, five bystanders, the side street's traffic). Each
// has the player, the stage's managers, the cutscene rig and the stage controller's tree.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "FrameLoop.h"
#include "app/AppTypes.h"
#include "app/GameWorld.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

engine::TypeRegistry& AppTypes() {
  static engine::TypeRegistry* types = [] {
    engine::TypeRegistry* t = &engine::TypeRegistry::Global();
    RegisterAppTypes(*t);
    return t;
  }();
  return *types;
}

// The world as the executable builds it for a headless run, past the start-up scene's first frame.
struct Game {
  engine::LogCapture quiet{true};
  engine::World world;
  engine::SceneLoader* loader = nullptr;

  Game() {
    loader = &InstallGameServices(world, AppTypes(), std::filesystem::path(),
                                  std::filesystem::path(VORLAT_SOURCE_DIR) / "content", 1280, 720);
    loader->LoadScene(0);
    world.Step();
  }
  // The stage's scene and, in its first frame, its navigation mesh.
  void LoadStage(int stage) {
    loader->LoadScene(stage);
    world.Step();
  }
};

// Load time: the scene's objects and templates, the first frame (which builds the navigation mesh).
void BM_StageLoad(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.LoadStage(static_cast<int>(state.range(0)));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
  }
}
BENCHMARK(BM_StageLoad)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Arg(11)->Arg(12)->Arg(13)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A frame of play once the stage has run 600 frames (or the frames of the second argument).
void BM_StageFrame(benchmark::State& state) {
  Game game;
  game.LoadStage(static_cast<int>(state.range(0)));
  const int warm = state.range(1) > 0 ? static_cast<int>(state.range(1)) : 600;
  const int64_t frames = bench::RunFrames(state, game.world, warm);
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StageFrame)->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({4, 0})->Args({5, 0})->Args({6, 0})->Args({7, 0})->Args({8, 0})->Args({9, 0})->Args({10, 0})->Args({12, 0})->Args({13, 0})->Unit(benchmark::kMicrosecond);
// The plaza's opening lasts 11 s: 25 s in, all sixteen commuters are out, for the next 10 s.
BENCHMARK(BM_StageFrame)->Args({11, 1500})->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
