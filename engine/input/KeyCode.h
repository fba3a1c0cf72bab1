#pragma once
// Keys by code, with the names scripts and logs use ("a", "space", "escape", "left shift").
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : int {
  NONE = 0,
  BACKSPACE = 8,
  TAB = 9,
  RETURN = 13,
  ESCAPE = 27,
  SPACE = 32,
  ALPHA0 = 48, ALPHA1 = 49, ALPHA2 = 50, ALPHA3 = 51, ALPHA4 = 52,
  ALPHA5 = 53, ALPHA6 = 54, ALPHA7 = 55, ALPHA8 = 56, ALPHA9 = 57,
  A = 97, B = 98, C = 99, D = 100, E = 101, F = 102, G = 103, H = 104, I = 105, J = 106,
  K = 107, L = 108, M = 109, N = 110, O = 111, P = 112, Q = 113, R = 114, S = 115, T = 116,
  U = 117, V = 118, W = 119, X = 120, Y = 121, Z = 122,
  DELETE = 127,
  KEYPAD_DIVIDE = 267, KEYPAD_MULTIPLY = 268, KEYPAD_MINUS = 269, KEYPAD_PLUS = 270, KEYPAD_ENTER = 271,
  UP_ARROW = 273, DOWN_ARROW = 274, RIGHT_ARROW = 275, LEFT_ARROW = 276,
  F1 = 282, F2 = 283, F3 = 284, F4 = 285, F5 = 286, F6 = 287,
  F7 = 288, F8 = 289, F9 = 290, F10 = 291, F11 = 292, F12 = 293,
  RIGHT_SHIFT = 303, LEFT_SHIFT = 304, RIGHT_CONTROL = 305, LEFT_CONTROL = 306,
  RIGHT_ALT = 307, LEFT_ALT = 308,
};

// Lower-case name: letters and digits as themselves ("a", "7"), others in words ("space",
// "left shift", "up", "keypad enter"); "" for NONE.
const char* ToString(KeyCode key);
// Case-insensitive; accepts the names above and "_" for " " ("left_shift"); none when unknown.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
