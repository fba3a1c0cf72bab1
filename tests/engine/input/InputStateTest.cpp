/*
 * Tests input at three levels: a bare InputState fed through its setters, the static Input calls
 * that reach the state of a world's InputSystem, and the names of keys. With a bare InputState the
 * test plays the frame loop itself: setters record what happens in the current frame, and
 * BeginFrame starts the next one, dropping presses, releases, movement and scroll while held keys
 * and set axes stay.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

TEST(InputState, KeysAndButtonsReportDownHeldAndUpForOneFrameEach) {
  InputState s;
  s.SetKey(KeyCode::A, true);
  s.SetMouseButton(0, true);
  EXPECT_TRUE(s.GetKeyDown(KeyCode::A));
  EXPECT_TRUE(s.GetKey(KeyCode::A));
  EXPECT_TRUE(s.AnyKey());
  EXPECT_TRUE(s.GetMouseButtonDown(0));

  s.BeginFrame();
  EXPECT_FALSE(s.GetKeyDown(KeyCode::A));
  EXPECT_TRUE(s.GetKey(KeyCode::A));
  EXPECT_TRUE(s.GetMouseButton(0));
  EXPECT_FALSE(s.AnyKeyDown());

  s.SetKey(KeyCode::A, false);
  s.SetMouseButton(0, false);
  EXPECT_TRUE(s.GetKeyUp(KeyCode::A));
  EXPECT_FALSE(s.GetKey(KeyCode::A));
  EXPECT_TRUE(s.GetMouseButtonUp(0));

  s.BeginFrame();
  EXPECT_FALSE(s.GetKeyUp(KeyCode::A));
  EXPECT_FALSE(s.GetMouseButtonUp(0));
  EXPECT_FALSE(s.AnyKey());
  // Out-of-range buttons and keys read as nothing.
  EXPECT_FALSE(s.GetMouseButton(7));
  EXPECT_FALSE(s.GetKey(static_cast<KeyCode>(9000)));
}

TEST(InputState, MouseAxesFollowMovementOfThisFrameOnly) {
  InputState s;
  s.SetMousePosition({100.0f, 100.0f});  // the first position is no movement
  EXPECT_FLOAT_EQ(s.GetAxis("Mouse X"), 0.0f);
  s.BeginFrame();
  s.SetMousePosition({130.0f, 90.0f});
  s.AddScroll(0.5f);
  // Movement is scaled by a tenth: 130 - 100 = 30 gives 3, and 90 - 100 = -10 gives -1. Scroll is
  // passed through as it is.
  EXPECT_FLOAT_EQ(s.GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(s.GetAxis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(s.GetAxis("Mouse ScrollWheel"), 0.5f);
  s.BeginFrame();
  EXPECT_FLOAT_EQ(s.GetAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(s.GetAxis("Mouse ScrollWheel"), 0.0f);
  s.SetAxis("Horizontal", 0.25f);
  s.BeginFrame();
  EXPECT_FLOAT_EQ(s.GetAxis("Horizontal"), 0.25f);
  EXPECT_FLOAT_EQ(s.GetAxis("Unknown"), 0.0f);
}

TEST(InputState, TouchesMoveThroughTheirPhasesAndLeaveAfterEnding) {
  InputState s;
  // The 3 is a finger id, by which later SetTouch calls update the same touch. GetTouch takes an
  // index into the current touches instead, so this one is read as 0.
  s.SetTouch(3, TouchPhase::BEGAN, {10.0f, 10.0f});
  ASSERT_EQ(s.TouchCount(), 1);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::BEGAN);

  s.BeginFrame();
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::STATIONARY);
  s.SetTouch(3, TouchPhase::MOVED, {40.0f, 10.0f});
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::MOVED);
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(30.0f, 0.0f));

  s.BeginFrame();
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(0.0f, 0.0f));
  s.SetTouch(3, TouchPhase::ENDED, {40.0f, 10.0f});
  EXPECT_EQ(s.TouchCount(), 1);  // an ended touch is still seen in its last frame
  s.BeginFrame();
  EXPECT_EQ(s.TouchCount(), 0);
}

TEST(Input, ReadsTheCurrentWorldsStateAndIsNeutralWithoutOne) {
  {
    // The static calls must be neutral twice: here, where the world has no InputSystem yet, and
    // after the closing brace, where the world is gone. The space key was still held when it
    // ended, so the last check shows that no state outlives it.
    World world;
    EXPECT_FALSE(Input::GetKey(KeyCode::SPACE));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::IsMobilePlatform());
    auto& input = world.AddSystem<InputSystem>();
    input.State().SetMobilePlatform(true);
    input.State().SetKey(KeyCode::SPACE, true);
    EXPECT_TRUE(Input::GetKey(KeyCode::SPACE));
    EXPECT_TRUE(Input::IsMobilePlatform());
    Input::SetCursorVisible(false);
    Input::SetCursorLock(CursorLockMode::LOCKED);
    EXPECT_FALSE(input.State().CursorVisible());
    EXPECT_EQ(input.State().CursorLock(), CursorLockMode::LOCKED);
    world.Step();  // held keys stay held across frames
    EXPECT_TRUE(Input::GetKey(KeyCode::SPACE));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::SPACE));
  }
  EXPECT_FALSE(Input::GetKey(KeyCode::SPACE));
}

TEST(KeyCode, NamesRoundTrip) {
  for (KeyCode k : {KeyCode::A, KeyCode::Z, KeyCode::ALPHA0, KeyCode::SPACE, KeyCode::LEFT_SHIFT, KeyCode::F12,
                    KeyCode::KEYPAD_DIVIDE, KeyCode::KEYPAD_ENTER}) {
    EXPECT_EQ(KeyCodeFromName(ToString(k)), k) << ToString(k);
  }
  EXPECT_EQ(KeyCodeFromName("W"), KeyCode::W);
  // Upper and lower case may be mixed in a name, and an unknown name gives an empty result instead
  // of a default key.
  EXPECT_EQ(KeyCodeFromName("Left_Shift"), KeyCode::LEFT_SHIFT);
  EXPECT_EQ(KeyCodeFromName("keypad_plus"), KeyCode::KEYPAD_PLUS);
  EXPECT_FALSE(KeyCodeFromName("hyper"));
}

}  // namespace
}  // namespace engine
