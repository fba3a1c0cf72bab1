// One frame of a virtual stick dragged round in a circle by the mouse, its drags passed on to a
// stack of receivers beneath: pointer routing, the drag conversion, the stick's step and the
// re-send through the UI tools.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "FrameLoop.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSetup.h"
#include "framework/ui/Dragable.h"
#include "framework/ui/JoyStick.h"

namespace {

// Presses at the centre, then circles it; lets go and presses again every 240 frames.
class CircleInput final : public engine::InputBackend {
 public:
  void Update(engine::InputState& s, engine::World&) override {
    const int phase = frame_++ % 240;
    const float a = static_cast<float>(phase) * 0.1f;
    const float r = phase == 0 ? 0.0f : 80.0f;
    s.SetMousePosition(engine::Vector2(640.0f + r * std::cos(a), 360.0f + r * std::sin(a)));
    s.SetMouseButton(0, phase < 239);
  }

 private:
  int frame_ = 0;
};

engine::ui::RectTransform& Element(engine::World& world, const std::string& name, engine::Transform& parent,
                                   engine::Vector2 size) {
  auto& r = world.CreateObject(name, parent).AddComponent<engine::ui::RectTransform>();
  r.SetSizeDelta(size);
  r.GetSceneObject().AddComponent<engine::ui::Image>();
  return r;
}

void BM_StickDrag(benchmark::State& state) {
  engine::World world;
  engine::ui::InstallUi(world);
  world.GetSystem<engine::InputSystem>()->SetBackend(std::make_unique<CircleInput>());
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  const int beneath = static_cast<int>(state.range(0));
  int drags = 0;
  for (int i = 0; i < beneath; ++i) {
    auto& d = Element(world, "Beneath" + std::to_string(i), canvas.GetTransform(), engine::Vector2(400.0f))
                  .GetSceneObject()
                  .AddComponent<Daruvex::UI::Dragable>();
    d.passEvent = true;
    d.onDragging.AddListener([&drags](engine::SceneObject*, engine::Vector2) { ++drags; });
  }
  auto& panel = Element(world, "Panel", canvas.GetTransform(), engine::Vector2(200.0f));
  auto& dragable = panel.GetSceneObject().AddComponent<Daruvex::UI::UIDragable>();
  dragable.passEvent = true;
  auto& knob = Element(world, "Knob", canvas.GetTransform(), engine::Vector2(40.0f));
  auto& stickObject = world.CreateObject("Stick");
  stickObject.SetActive(false);
  auto& stick = stickObject.AddComponent<Daruvex::UI::JoyStick>();
  stick.dragable = &dragable;
  stick.panel = &panel;
  stick.slider = &knob;
  stickObject.SetActive(true);
  const int64_t frames = bench::RunFrames(state, world, 480);  // two presses: every buffer grown
  state.counters["drags_beneath"] = static_cast<double>(drags);
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_StickDrag)->Arg(0)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
