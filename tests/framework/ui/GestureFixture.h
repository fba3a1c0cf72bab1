#pragma once
// A 1280 x 720 UI world driven by scripted input on a clock of 1/64 s frames (exact in float,
// so times such as 0.6 s land on known frames). The canvas root sits at the screen's centre,
// (640, 360); At(x, y) is the pixel that far from it.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/input/ScriptedInput.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UiFixture.h"

namespace Daruvex::UI {

class GestureFixture : public engine::ui::UiFixture {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;

  GestureFixture() : canvas(MakeCanvas()) {
    auto backend = std::make_unique<engine::ScriptedInput>();
    script = backend.get();
    input->SetBackend(std::move(backend));
    world.SetFrameDelta(kFrame);
  }

  static engine::Vector2 At(float x, float y) { return engine::Vector2(640.0f + x, 360.0f + y); }

  // Adds the script's actions and steps until the clock reads `until` seconds.
  void Run(std::string_view text, float until) {
    EXPECT_EQ(script->Parse(text, "gesture.script"), 0);
    while (world.GetClock().UnscaledTime() + kFrame * 0.5f < until) world.Step();
  }
  float Now() const { return world.GetClock().TimeSinceSceneLoad(); }

  // A graphic that records the kinds it handles into its own log.
  engine::ui::Recorder& Receiver(const std::string& name, engine::ui::EventLog& log,
                                 engine::Vector2 at = engine::Vector2(0.0f),
                                 engine::Vector2 size = engine::Vector2(100.0f), std::uint32_t kinds = 0xFFFFFFFFu) {
    engine::ui::Recorder& r = MakeGraphic(name, canvas.GetTransform(), at, size).GetSceneObject()
                                  .AddComponent<engine::ui::Recorder>();
    r.log = &log;
    r.kinds = kinds;
    return r;
  }

  engine::ui::Canvas& canvas;
  engine::ScriptedInput* script = nullptr;
};

}  // namespace Daruvex::UI
