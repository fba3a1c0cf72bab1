#pragma once
// What each screen looks up in its template (child paths and widget kinds), and the check that
// a template has all of it. A missing path is the most likely content fault, and the screens
// would otherwise only find out when they are first opened.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/flow/UIEnums.h"

enum class ElementKind : int {
  OBJECT = 0,  // any object at the path
  RECT = 1,
  TEXT = 2,
  RAW_IMAGE = 3,
  BUTTON = 4,
  FILLED_IMAGE = 5,
  TOGGLE = 6,
};
const char* ToString(ElementKind kind);

struct ElementRequirement {
  const char* path;  // from the screen's root; "" is the root itself
  ElementKind kind;
  // Anywhere under the root, depth first (the task row's text and toggle), not at `path`.
  bool anywhere = false;
};

// The elements a screen (or the task row, TASK_ITEM) needs; empty for other ids.
const std::vector<ElementRequirement>& RequiredElements(UIType uiType);

// One line per missing path or widget kind, naming `templateName`; empty when all is there.
std::vector<std::string> CheckScreenTemplate(UIType uiType, const engine::SceneObject& root,
                                             const std::string& templateName);
