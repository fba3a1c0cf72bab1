// SDL events reach the input state under the engine's names: keys, the buttons in the
// engine's order (left, right, middle), the wheel; key repeats are not new presses.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/window/SdlInputBackend.h"

namespace {

// Hand-built SDL events take the place of a real keyboard and mouse, so the backend runs here
// without a window. One test checks the key table directly through KeyOf; the other plays three
// frames on one InputState, each in the order BeginFrame, Queue, Update, then reads the state.
// Held keys and buttons carry over between those frames, so their order matters.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  return e;
}

TEST(SdlInputBackendTest, KeysMapToTheirEngineNames) {
  struct Case {
    SDL_Keycode sdl;
    const char* name;
  };
  for (const Case& c : {Case{SDLK_a, "a"}, Case{SDLK_7, "7"}, Case{SDLK_SPACE, "space"}, Case{SDLK_ESCAPE, "escape"},
                        Case{SDLK_LSHIFT, "left shift"}, Case{SDLK_UP, "up"}, Case{SDLK_F5, "f5"}}) {
    // STREQ compares the characters; EQ would compare two pointers.
    EXPECT_STREQ(engine::ToString(engine::SdlInputBackend::KeyOf(c.sdl)), c.name) << c.name;
  }
  // A key without an engine name gives NONE.
  EXPECT_EQ(engine::SdlInputBackend::KeyOf(SDLK_CAPSLOCK), engine::KeyCode::NONE);
}

TEST(SdlInputBackendTest, EventsOfAFrameReachTheState) {
  engine::World world;
  engine::InputState state;
  engine::SdlInputBackend backend(nullptr);
  state.BeginFrame();
  backend.Queue(Key(SDL_KEYDOWN, SDLK_w));
  backend.Queue(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  backend.Queue(wheel);
  backend.Update(state, world);
  EXPECT_TRUE(state.GetKeyDown(engine::KeyCode::W));
  // SDL numbers the right button 3 and the middle 2; the engine's right is 1, so the index must be
  // translated, not just lowered by one.
  EXPECT_TRUE(state.GetMouseButtonDown(1));
  EXPECT_FALSE(state.GetMouseButton(0));
  EXPECT_GT(state.GetAxis("Mouse ScrollWheel"), 0.0f);

  state.BeginFrame();
  backend.Queue(Key(SDL_KEYDOWN, SDLK_w, 1));  // held: a repeat
  backend.Update(state, world);
  EXPECT_TRUE(state.GetKey(engine::KeyCode::W));
  EXPECT_FALSE(state.GetKeyDown(engine::KeyCode::W));

  // Both releases rely on the presses queued in the first frame.
  state.BeginFrame();
  backend.Queue(Key(SDL_KEYUP, SDLK_w));
  backend.Queue(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
  backend.Update(state, world);
  EXPECT_TRUE(state.GetKeyUp(engine::KeyCode::W));
  EXPECT_TRUE(state.GetMouseButtonUp(1));
}

}  // namespace
