// One frame of a screen of N buttons with labels in a grid, the mouse moving over them:
// pointer routing, layout and mesh rebuild of the labels whose text changes.
#include <benchmark/benchmark.h>

#include <string>

#include "FrameLoop.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSetup.h"

namespace {

// Moves the mouse along a row of the grid, pressing every 30 frames.
class SweepInput final : public engine::InputBackend {
 public:
  void Update(engine::InputState& s, engine::World&) override {
    ++frame_;
    s.SetMousePosition(engine::Vector2(static_cast<float>(frame_ * 7 % 1280), 650.0f));
    s.SetMouseButton(0, frame_ % 30 < 2);
  }

 private:
  int frame_ = 0;
};

void BM_UiFrame(benchmark::State& state) {
  engine::World world;
  engine::ui::InstallUi(world);
  world.GetSystem<engine::InputSystem>()->SetBackend(std::make_unique<SweepInput>());
  auto& canvasObject = world.CreateObject("Canvas");
  canvasObject.AddComponent<engine::ui::Canvas>();
  auto& grid = world.CreateObject("Grid", canvasObject.GetTransform());
  auto& rect = grid.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
  rect.SetSizeDelta(engine::Vector2(0.0f));
  auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
  layout.cellSize = engine::Vector2(120.0f, 40.0f);
  layout.spacing = engine::Vector2(8.0f, 8.0f);
  const int buttons = static_cast<int>(state.range(0));
  int clicks = 0;
  std::vector<engine::ui::Text*> labels;
  for (int i = 0; i < buttons; ++i) {
    auto& b = world.CreateObject("Button" + std::to_string(i), grid.GetTransform());
    b.AddComponent<engine::ui::Image>();
    b.AddComponent<engine::ui::Button>().onClick.AddListener([&clicks] { ++clicks; });
    auto& label = world.CreateObject("Label", b.GetTransform());
    auto& lr = label.AddComponent<engine::ui::RectTransform>();
    lr.SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    lr.SetSizeDelta(engine::Vector2(0.0f));
    auto& text = label.AddComponent<engine::ui::Text>();
    text.raycastTarget = false;
    text.SetText("Stage 00");
    labels.push_back(&text);
  }
  const int64_t frames = bench::RunFrames(state, world, 60);  // warm: layout done, buffers grown
  state.counters["clicks"] = clicks;
  state.SetItemsProcessed(frames * buttons);
}
BENCHMARK(BM_UiFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
