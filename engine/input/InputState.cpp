/*
 * Turns the backend's reports into per-frame input: held states persist, while presses, releases,
 * movement and scrolling last one frame. BeginFrame must run before the frame's writes, since it
 * clears what they set. The setters compare each report with the stored state to find the edges,
 * and the reads only look at the result.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

const char* ToString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::BEGAN: return "BEGAN";
    case TouchPhase::MOVED: return "MOVED";
    case TouchPhase::STATIONARY: return "STATIONARY";
    case TouchPhase::ENDED: return "ENDED";
    case TouchPhase::CANCELED: return "CANCELED";
  }
  return "?";
}

InputState::InputState() {
  touches_.reserve(10);
  axes_.reserve(8);
}

void InputState::BeginFrame() {
  mouseDelta_ = Vector2(0.0f, 0.0f);
  scroll_ = 0.0f;
  for (int b = 0; b < kMouseButtons; ++b) {
    buttonDown_[b] = false;
    buttonUp_[b] = false;
  }
  keyDown_.reset();
  keyUp_.reset();
  // Must come before the loop below, which would turn ended touches STATIONARY and keep them
  // listed for good.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::STATIONARY;
    t.deltaPosition = Vector2(0.0f, 0.0f);
  }
}

void InputState::SetMousePosition(const Vector2& pixels) {
  // The first known position yields no movement, which avoids a jump from (0, 0). If (400, 300) is
  // followed by (410, 300), the delta is (10, 0).
  if (mousePositionKnown_) mouseDelta_ += pixels - mousePosition_;
  mousePosition_ = pixels;
  mousePositionKnown_ = true;
}

void InputState::SetMouseButton(int button, bool held) {
  // A repeated report of the same state is no new press. A press and release within one frame sets
  // both edge flags and leaves held false.
  if (button < 0 || button >= kMouseButtons || buttonHeld_[button] == held) return;
  buttonHeld_[button] = held;
  (held ? buttonDown_ : buttonUp_)[button] = true;
}

void InputState::AddScroll(float delta) { scroll_ += delta; }

void InputState::SetKey(KeyCode key, bool held) {
  // Valid keys are 1 to 511; bitset's operator[] does no range check of its own.
  if (!ValidKey(key)) return;
  const auto i = static_cast<std::size_t>(key);
  if (keyHeld_[i] == held) return;
  keyHeld_[i] = held;
  (held ? keyDown_ : keyUp_)[i] = true;
}

void InputState::SetTouch(int fingerId, TouchPhase phase, const Vector2& position) {
  for (Touch& t : touches_) {
    if (t.fingerId != fingerId) continue;
    // Accumulates, so several reports in one frame add up to the whole movement.
    t.deltaPosition += position - t.position;
    t.position = position;
    // A touch that began this frame stays BEGAN until the next frame, whatever else it did.
    if (t.phase != TouchPhase::BEGAN || phase == TouchPhase::ENDED || phase == TouchPhase::CANCELED) {
      t.phase = phase;
    }
    return;
  }
  touches_.push_back(Touch{fingerId, position, Vector2(0.0f, 0.0f), phase});
}

void InputState::SetAxis(std::string_view name, float value) {
  for (auto& [n, v] : axes_) {
    if (n == name) {
      v = value;
      return;
    }
  }
  axes_.emplace_back(std::string(name), value);
}

float InputState::GetAxis(std::string_view name) const {
  float held = 0.0f;
  for (const auto& [n, v] : axes_) {
    if (n == name) held = v;
  }
  // Pointer movement adds to the held value: 0.5 held and 10 pixels moved give 1.5.
  if (name == "Mouse X") return held + mouseDelta_.x * kMouseAxisScale;
  if (name == "Mouse Y") return held + mouseDelta_.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return held + scroll_;
  return held;
}

bool InputState::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtons && buttonHeld_[button];
}
bool InputState::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && buttonDown_[button];
}
bool InputState::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && buttonUp_[button];
}
bool InputState::GetKey(KeyCode key) const { return ValidKey(key) && keyHeld_[static_cast<std::size_t>(key)]; }
bool InputState::GetKeyDown(KeyCode key) const { return ValidKey(key) && keyDown_[static_cast<std::size_t>(key)]; }
bool InputState::GetKeyUp(KeyCode key) const { return ValidKey(key) && keyUp_[static_cast<std::size_t>(key)]; }

bool InputState::AnyKey() const {
  // The three buttons are written out, so a change to kMouseButtons needs one here and in
  // AnyKeyDown.
  return keyHeld_.any() || buttonHeld_[0] || buttonHeld_[1] || buttonHeld_[2];
}
bool InputState::AnyKeyDown() const {
  return keyDown_.any() || buttonDown_[0] || buttonDown_[1] || buttonDown_[2];
}

}  // namespace engine
