#pragma once
// The vocabulary of the data assets and the saved progress, shared with the game world.
#include <string_view>

enum class AssetDataType : int {
  NONE = 0,
  WEAPON = 1,
  SHOOT = 2,
  UI = 3,
  ROLE = 4,
  Stage = 5,
  CombatResult = 6,
};

enum class TaskType : int {
  NONE = 0,
  BEAT_ALL_ENEMIES = 1,
  BEAT_TARGET = 2,
  STOP_CAR = 3,
  SHOW_TARGET = 4,
};

// COUNT is the number of guides and sizes the saved guide flags.
enum class GuideType : int { NONE = -1, GUIDE_SHOOT = 0, GUIDE_SENSOR = 1, COUNT = 2 };

enum class CombatResultType : int {
  NONE = 0,
  SUCCESS = 1,
  FAIL_PLAYER_DEAD = 2,
  FAIL_HENRY_DEAD = 3,
  FAIL_HOSTAGE_DEAD = 4,
  FAIL_BUS_DEAD = 5,
  FAIL_TARGET_ESCAPED = 6,
  FAIL_TARGET_ALERT = 7,
  FAIL_MISTAKE_TARGET = 8,
  FAIL_TARGET_DEAD = 9,
};

enum class RoleType : int {
  NONE = 0,
  PLAYER = 1,
  HENRY = 2,
  FRANK = 3,
  VILLAIN = 4,
  HOSTAGE = 5,
  BadGuy1 = 6,
  BadGuy2 = 7,
  Robber1 = 8,
  Robber2 = 9,
  Robber3 = 10,
};

// Enumerator names for log lines; "?" for a value outside the enumeration.
std::string_view ToString(AssetDataType value);
std::string_view ToString(TaskType value);
std::string_view ToString(GuideType value);
std::string_view ToString(CombatResultType value);
std::string_view ToString(RoleType value);
