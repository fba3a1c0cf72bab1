// Input scripts: parsed, then played for a few seconds of frames, clicks finding an element at
// any path under "Canvas".
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::World world;
  auto script = std::make_unique<engine::ScriptedInput>();
  engine::ScriptedInput& input = *script;
  input.SetElementLocator([](std::string_view path) -> std::optional<engine::Vector2> {
    if (path.rfind("Canvas", 0) == 0) return engine::Vector2(static_cast<float>(path.size()), 1.0f);
    return std::nullopt;
  });
  world.AddSystem<engine::InputSystem>(std::move(script));
  input.Parse(fuzz::Text(data, size), "fuzz.script");
  world.SetFrameDelta(0.25f);
  for (int frame = 0; frame < 40 && !world.QuitRequested() && input.PendingCount() > 0; ++frame) world.Step();
  return 0;
}
