#pragma once
// Game-facing reads of the current world's input state. Without an input system every read is
// neutral (no keys, no touches, axes 0).
#include <string_view>

#include "engine/input/InputState.h"

namespace engine {

class Input {
 public:
  static float GetAxis(std::string_view name);
  static Vector2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();
  static int TouchCount();
  // A copy of touch i; a default touch for an index out of range.
  static Touch GetTouch(int index);
  static bool IsMobilePlatform();
  static bool CursorVisible();
  static void SetCursorVisible(bool visible);
  static CursorLockMode CursorLock();
  static void SetCursorLock(CursorLockMode mode);
};

}  // namespace engine
