/*
 * Turns enumerator values into names for log text. Each overload keeps a constant array in numeric
 * order and hands it, with the value as an int, to one shared look-up that checks the range.
 * Position stands for value, so an enumerator that is added, removed or renumbered needs the same
 * change in its array.
 */
#include "game/flow/FlowEnums.h"
#include "game/flow/UIEnums.h"

#include <array>

namespace {

// `first` is the value whose name sits at position 0, for enumerations that do not start at zero.
// The returned view points at a string literal, so it outlives the call.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value, int first = 0) {
  const int i = value - first;
  // The range is tested while the position is still signed; cast first, a negative one would turn
  // into a huge index.
  return i >= 0 && i < static_cast<int>(N) ? names[static_cast<std::size_t>(i)] : std::string_view("?");
}

}  // namespace

std::string_view ToString(AssetDataType value) {
  // The size is written out by hand: an extra name fails to compile, but a forgotten one leaves an
  // empty view at the end, which prints as nothing instead of "?".
  static constexpr std::array<std::string_view, 7> kNames = {"NONE", "WEAPON", "SHOOT",       "UI",
                                                             "ROLE", "Stage",  "CombatResult"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(TaskType value) {
  static constexpr std::array<std::string_view, 5> kNames = {"NONE", "BEAT_ALL_ENEMIES", "BEAT_TARGET", "STOP_CAR",
                                                             "SHOW_TARGET"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(GuideType value) {
  static constexpr std::array<std::string_view, 4> kNames = {"NONE", "GUIDE_SHOOT", "GUIDE_SENSOR", "COUNT"};
  // NONE is -1, so positions are shifted by one: GUIDE_SHOOT, value 0, reads position 1, and
  // COUNT, value 2, reads position 3. Without the -1, NONE would print "?" and GUIDE_SHOOT would
  // print "NONE".
  return NameAt(kNames, static_cast<int>(value), -1);
}

std::string_view ToString(CombatResultType value) {
  // Positions run on across the rows: FAIL_BUS_DEAD opens the second row and is value 5.
  static constexpr std::array<std::string_view, 10> kNames = {
      "NONE",          "SUCCESS",         "FAIL_PLAYER_DEAD",    "FAIL_HENRY_DEAD",     "FAIL_HOSTAGE_DEAD",
      "FAIL_BUS_DEAD", "FAIL_TARGET_ESCAPED", "FAIL_TARGET_ALERT", "FAIL_MISTAKE_TARGET", "FAIL_TARGET_DEAD"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(RoleType value) {
  // The spelling follows the enumerators, mixed case included, so a logged name can be searched
  // for in the code.
  static constexpr std::array<std::string_view, 11> kNames = {"NONE",    "PLAYER",  "HENRY",   "FRANK",
                                                              "VILLAIN", "HOSTAGE", "BadGuy1", "BadGuy2",
                                                              "Robber1", "Robber2", "Robber3"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(UIType value) {
  // TASK_ITEM closes the list at value 11; 12 gives "?".
  static constexpr std::array<std::string_view, 12> kNames = {
      "NONE",        "VIEW_SPLASH", "VIEW_MAIN_MENU", "VIEW_SELECT_STAGE", "VIEW_LOADING", "VIEW_COMBAT",
      "VIEW_COMBAT_RESULT", "VIEW_TASK", "VIEW_HINT", "VIEW_CG", "VIEW_GUIDE", "TASK_ITEM"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(UIMessageType value) {
  // Covers the values 0 to 24, one name per row, so a name put in the middle shifts the ones below
  // it.
  static constexpr std::array<std::string_view, 25> kNames = {"NONE",
                                                              "SPLASH_COMPLETED",
                                                              "ENTER_SELECT_STAGE",
                                                              "ENTER_STAGE",
                                                              "RETURN_MAIN_MENU",
                                                              "EXIT_GAME",
                                                              "MOBILE_ACTION",
                                                              "CHANGE_MOBILE_BUTTONS_GROUP",
                                                              "QUERY_MOBILE_BUTTONS_GROUP",
                                                              "QUERY_CRAFT",
                                                              "UPDATE_CRAFT_HP",
                                                              "BEGIN_CG",
                                                              "END_CG",
                                                              "SKIP_CG",
                                                              "SPEAK_WORDS",
                                                              "DISPLAY_STAGE_NAME",
                                                              "QUERY_TASK",
                                                              "FINISH_TASK",
                                                              "QUERY_HINT",
                                                              "BEGIN_BULLET_TIME",
                                                              "END_BULLET_TIME",
                                                              "COMBAT_RESULT",
                                                              "OPEN_GUIDE",
                                                              "FINISH_GUIDE",
                                                              "DISPLAY_TELESCOPE"};
  return NameAt(kNames, static_cast<int>(value));
}

std::string_view ToString(MobileActionType value) {
  static constexpr std::array<std::string_view, 5> kNames = {"NONE", "AIM", "SHOOT", "WATCH", "DODGE"};
  return NameAt(kNames, static_cast<int>(value));
}
