#pragma once
// How an immediate-mode label is drawn.
#include "engine/math/Color.h"

namespace engine {

enum class GuiAlignment : int {
  UPPER_LEFT = 0,
  UPPER_CENTER = 1,
  UPPER_RIGHT = 2,
  MIDDLE_LEFT = 3,
  MIDDLE_CENTER = 4,
  MIDDLE_RIGHT = 5,
  LOWER_LEFT = 6,
  LOWER_CENTER = 7,
  LOWER_RIGHT = 8,
};
const char* ToString(GuiAlignment alignment);

// How a picture fills its rectangle.
enum class GuiScaleMode : int {
  STRETCH_TO_FILL = 0,
  SCALE_AND_CROP = 1,
  SCALE_TO_FIT = 2,
};
const char* ToString(GuiScaleMode mode);

struct GuiTextStyle {
  static constexpr int kDefaultFontSize = 13;

  int fontSize = 0;  // 0: the backend's default size
  bool bold = false;
  bool italic = false;
  bool wordWrap = false;
  GuiAlignment alignment = GuiAlignment::UPPER_LEFT;
  Color textColor = Color::White();

  friend bool operator==(const GuiTextStyle&, const GuiTextStyle&) = default;
};

}  // namespace engine
