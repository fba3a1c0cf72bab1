/*
 * Converts key codes to their text names and back. Digits and letters are handled by arithmetic,
 * since their codes are their character codes; the remaining keys share one table that both
 * directions search, so an entry added there works both ways.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

struct Named {
  KeyCode key;
  const char* name;
};

// Names are stored in lower case with spaces, because the lookup compares them exactly with input
// it has already folded to that form.
constexpr Named kNames[] = {
    {KeyCode::BACKSPACE, "backspace"}, {KeyCode::TAB, "tab"}, {KeyCode::RETURN, "return"},
    {KeyCode::ESCAPE, "escape"}, {KeyCode::SPACE, "space"}, {KeyCode::DELETE, "delete"},
    {KeyCode::KEYPAD_DIVIDE, "keypad divide"}, {KeyCode::KEYPAD_MULTIPLY, "keypad multiply"},
    {KeyCode::KEYPAD_MINUS, "keypad minus"}, {KeyCode::KEYPAD_PLUS, "keypad plus"},
    {KeyCode::KEYPAD_ENTER, "keypad enter"},
    {KeyCode::UP_ARROW, "up"}, {KeyCode::DOWN_ARROW, "down"}, {KeyCode::RIGHT_ARROW, "right"},
    {KeyCode::LEFT_ARROW, "left"}, {KeyCode::F1, "f1"}, {KeyCode::F2, "f2"}, {KeyCode::F3, "f3"},
    {KeyCode::F4, "f4"}, {KeyCode::F5, "f5"}, {KeyCode::F6, "f6"}, {KeyCode::F7, "f7"},
    {KeyCode::F8, "f8"}, {KeyCode::F9, "f9"}, {KeyCode::F10, "f10"}, {KeyCode::F11, "f11"},
    {KeyCode::F12, "f12"}, {KeyCode::RIGHT_SHIFT, "right shift"}, {KeyCode::LEFT_SHIFT, "left shift"},
    {KeyCode::RIGHT_CONTROL, "right ctrl"}, {KeyCode::LEFT_CONTROL, "left ctrl"},
    {KeyCode::RIGHT_ALT, "right alt"}, {KeyCode::LEFT_ALT, "left alt"},
};

// Letters and digits, whose names are their own characters.
constexpr const char* kSingles[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

}  // namespace

const char* ToString(KeyCode key) {
  const int k = static_cast<int>(key);
  if (k >= '0' && k <= '9') return kSingles[k - '0'];
  // Letters follow the ten digits in kSingles: 'c' gives 10 + 2 = 12, which is "c".
  if (k >= 'a' && k <= 'z') return kSingles[10 + (k - 'a')];
  for (const Named& n : kNames) {
    if (n.key == key) return n.name;
  }
  // Reached for NONE and for a value that is not in the table.
  return "";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  std::string lower;
  lower.reserve(name.size());
  // The cast to unsigned char is needed because std::tolower is undefined for negative values.
  // "Left_Shift" becomes "left shift".
  for (char c : name) lower.push_back(c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower.size() == 1) {
    const char c = lower[0];
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) return static_cast<KeyCode>(c);
  }
  for (const Named& n : kNames) {
    if (lower == n.name) return n.key;
  }
  return std::nullopt;
}

}  // namespace engine
