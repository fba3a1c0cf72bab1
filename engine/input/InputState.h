#pragma once
// What the input devices report for the current frame. A backend (scripted headless, SDL2 in a
// window) writes it at the start of each frame; game code reads it through Input.
#include <bitset>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase : int { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4 };
const char* ToString(TouchPhase phase);

enum class CursorLockMode : int { NONE = 0, LOCKED = 1, CONFINED = 2 };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f, 0.0f};
  Vector2 deltaPosition{0.0f, 0.0f};  // movement since the previous frame, in pixels
  TouchPhase phase = TouchPhase::BEGAN;
};

class InputState {
 public:
  static constexpr int kMouseButtons = 3;
  // "Mouse X" and "Mouse Y" are the pointer's movement in pixels times this factor.
  static constexpr float kMouseAxisScale = 0.1f;

  InputState();

  // A new frame: this frame's presses and releases clear, ended touches go, the others become
  // stationary, mouse movement and scrolling restart from zero.
  void BeginFrame();

  // ---- Writes, by the backend ----------------------------------------------------------
  void SetMousePosition(const Vector2& pixels);
  void SetMouseButton(int button, bool held);
  void AddScroll(float delta);
  void SetKey(KeyCode key, bool held);
  // Adds the touch when its id is new; a touch that ends stays listed until the next frame.
  void SetTouch(int fingerId, TouchPhase phase, const Vector2& position);
  // A named axis held at this value until set again (joysticks, scripts). The mouse axes add the
  // mouse's own movement to it.
  void SetAxis(std::string_view name, float value);
  void SetMobilePlatform(bool mobile) { mobile_ = mobile; }

  // ---- Reads ---------------------------------------------------------------------------
  // "Mouse X", "Mouse Y", "Mouse ScrollWheel" or any axis set by SetAxis; 0 for unknown names.
  float GetAxis(std::string_view name) const;
  const Vector2& MousePosition() const { return mousePosition_; }
  const Vector2& MouseDelta() const { return mouseDelta_; }
  float MouseScroll() const { return scroll_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  // Any key or mouse button held / pressed this frame.
  bool AnyKey() const;
  bool AnyKeyDown() const;
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in the order they began; index 0..TouchCount()-1.
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& Touches() const { return touches_; }
  // False on our builds unless forced (tests of the touch paths).
  bool IsMobilePlatform() const { return mobile_; }

  bool CursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  CursorLockMode CursorLock() const { return cursorLock_; }
  void SetCursorLock(CursorLockMode mode) { cursorLock_ = mode; }

 private:
  static constexpr std::size_t kKeySlots = 512;
  static bool ValidKey(KeyCode key) {
    return static_cast<int>(key) > 0 && static_cast<std::size_t>(key) < kKeySlots;
  }

  Vector2 mousePosition_{0.0f, 0.0f};
  Vector2 mouseDelta_{0.0f, 0.0f};
  bool mousePositionKnown_ = false;
  float scroll_ = 0.0f;
  bool buttonHeld_[kMouseButtons] = {};
  bool buttonDown_[kMouseButtons] = {};
  bool buttonUp_[kMouseButtons] = {};
  std::bitset<kKeySlots> keyHeld_;
  std::bitset<kKeySlots> keyDown_;
  std::bitset<kKeySlots> keyUp_;
  std::vector<Touch> touches_;
  std::vector<std::pair<std::string, float>> axes_;
  bool mobile_ = false;
  bool cursorVisible_ = true;
  CursorLockMode cursorLock_ = CursorLockMode::NONE;
};

}  // namespace engine
