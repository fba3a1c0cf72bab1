#pragma once
// Screen ids, UI message ids and the on-screen action kinds.
#include <string_view>

enum class UIType : int {
  NONE = 0,
  VIEW_SPLASH = 1,
  VIEW_MAIN_MENU = 2,
  VIEW_SELECT_STAGE = 3,
  VIEW_LOADING = 4,
  VIEW_COMBAT = 5,
  VIEW_COMBAT_RESULT = 6,
  VIEW_TASK = 7,
  VIEW_HINT = 8,
  VIEW_CG = 9,
  VIEW_GUIDE = 10,
  // Not a screen: the key of the task-list row template.
  TASK_ITEM = 11,
};

// RETURN_MAIN_MENU and EXIT_GAME have no message class: nothing sends them.
enum class UIMessageType : int {
  NONE = 0,
  SPLASH_COMPLETED = 1,
  ENTER_SELECT_STAGE = 2,
  ENTER_STAGE = 3,
  RETURN_MAIN_MENU = 4,
  EXIT_GAME = 5,
  MOBILE_ACTION = 6,
  CHANGE_MOBILE_BUTTONS_GROUP = 7,
  QUERY_MOBILE_BUTTONS_GROUP = 8,
  QUERY_CRAFT = 9,
  UPDATE_CRAFT_HP = 10,
  BEGIN_CG = 11,
  END_CG = 12,
  SKIP_CG = 13,
  SPEAK_WORDS = 14,
  DISPLAY_STAGE_NAME = 15,
  QUERY_TASK = 16,
  FINISH_TASK = 17,
  QUERY_HINT = 18,
  BEGIN_BULLET_TIME = 19,
  END_BULLET_TIME = 20,
  COMBAT_RESULT = 21,
  OPEN_GUIDE = 22,
  FINISH_GUIDE = 23,
  DISPLAY_TELESCOPE = 24,
};

enum class MobileActionType : int { NONE = 0, AIM = 1, SHOOT = 2, WATCH = 3, DODGE = 4 };

// Enumerator names for log lines; "?" for a value outside the enumeration.
std::string_view ToString(UIType value);
std::string_view ToString(UIMessageType value);
std::string_view ToString(MobileActionType value);
