// One frame of the player made from the game's "Player" template, its input read from the mouse
// axes every frame: watching (turning), and aiming (turning, zooming in and out, the range finder
// measuring every half second and the scope overlay drawn) among 20 crates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "FrameLoop.h"
#include "GameBenchWorld.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSetup.h"
#include "game/world/Player.h"

namespace {

using engine::Vector3;

// Sweeps the mouse back and forth and rolls the wheel, as a hand on the desk would.
class MouseHand final : public engine::Component {
 public:
  engine::InputState* input = nullptr;
  int frame = 0;
  void OnFrame() override {
    ++frame;
    input->SetAxis("Mouse X", (frame / 90) % 2 == 0 ? 0.4f : -0.4f);
    input->SetAxis("Mouse Y", (frame / 50) % 2 == 0 ? 0.2f : -0.2f);
    input->SetAxis("Mouse ScrollWheel", (frame / 40) % 2 == 0 ? -0.05f : 0.05f);
  }
};

struct Range {
  engine::LogCapture quiet{true};
  engine::World world;
  Player* player = nullptr;

  explicit Range(bool aiming) {
    engine::ContentLibrary& content = bench::AddGameContent(world);
    world.AddSystem<engine::DisplaySystem>(1280, 720);
    engine::ui::InstallUi(world);
    engine::GuiSystem::Of(world);
    engine::SceneObject& managers = bench::AddGameManagers(world);
    managers.AddComponent<MouseHand>().input = &world.GetSystem<engine::InputSystem>()->State();
    world.Awaken(managers);

    for (int i = 0; i < 20; ++i) {
      engine::SceneObject& crate = world.CreateObject("Crate");
      crate.GetTransform().SetPosition(Vector3(static_cast<float>(i % 5) * 6.0f - 12.0f, 1.0f, 20.0f + 8.0f * (i / 5)));
      crate.AddComponent<engine::BoxCollider>().SetSize(Vector3(2.0f, 2.0f, 2.0f));
    }
    engine::SceneObject* o = content.InstantiateTemplate("Player");
    o->GetTransform().SetPosition(Vector3(0.0f, 1.6f, 0.0f));
    player = o->GetComponent<Player>();
    world.Step();
    if (aiming) player->Aim();
  }
};

void Run(benchmark::State& state, bool aiming) {
  Range range(aiming);
  // Long enough for the routines, the GUI pass and the sound voices to reach their sizes.
  const int64_t frames = bench::RunFrames(state, range.world, 300);
  state.counters["frames"] = static_cast<double>(frames);
}

void BM_PlayerWatching(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_PlayerWatching)->Unit(benchmark::kMicrosecond);

void BM_PlayerAiming(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_PlayerAiming)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
