/*
 * Turns enum values into names by using the value as an index into a fixed table. Each ToString
 * overload owns its table, and NameAt does the bounds check for all of them.
 */
#include "game/world/GameEnums.h"

#include <array>

namespace {

// Both bounds are tested on the int before the cast, since -1 as a size_t would become a huge
// index. For AgentState, 4 gives "CRASH" while 9 and -1 give "?".
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && value < static_cast<int>(N) ? names[static_cast<std::size_t>(value)] : std::string_view("?");
}

}  // namespace

std::string_view ToString(AgentState value) {
  // Entries must stand in enumerator order with no gaps. The views point at string literals, so
  // they stay valid after the call.
  static constexpr std::array<std::string_view, 9> kNames = {"DUTY",    "COMBAT", "HIT",  "DODGE",  "CRASH",
                                                             "ESCAPED", "CHECK",  "DEAF", "DODGING"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(AgentPose value) {
  static constexpr std::array<std::string_view, 3> kNames = {"STAND", "CROUCH", "PRONE"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(CoverStatus value) {
  // CROUCH is 4 here but 1 in AgentPose, so the two tables cannot be swapped.
  static constexpr std::array<std::string_view, 6> kNames = {"NONE",    "LEFT_CORNER", "RIGHT_CORNER",
                                                             "UP_DOWN", "CROUCH",      "PRONE"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(WeaponType value) {
  static constexpr std::array<std::string_view, 5> kNames = {"NONE", "SNIPER", "AUTO_RIFLE", "PISTOL", "RPG"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(AgentType value) {
  static constexpr std::array<std::string_view, 3> kNames = {"NONE", "PLAYER", "NPC"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(ArrowType value) {
  static constexpr std::array<std::string_view, 5> kNames = {"NONE", "ENEMY", "TIMER", "ALERT", "CONFUSE"};
  return NameAt(kNames, static_cast<int>(value));
}
