/*
 * Names the text alignments and picture scale modes as text, each name spelled like its
 * enumerator.
 */
#include "engine/gui/GuiTextStyle.h"

namespace engine {

const char* ToString(GuiAlignment alignment) {
  switch (alignment) {
    case GuiAlignment::UPPER_LEFT: return "UPPER_LEFT";
    case GuiAlignment::UPPER_CENTER: return "UPPER_CENTER";
    case GuiAlignment::UPPER_RIGHT: return "UPPER_RIGHT";
    case GuiAlignment::MIDDLE_LEFT: return "MIDDLE_LEFT";
    case GuiAlignment::MIDDLE_CENTER: return "MIDDLE_CENTER";
    case GuiAlignment::MIDDLE_RIGHT: return "MIDDLE_RIGHT";
    case GuiAlignment::LOWER_LEFT: return "LOWER_LEFT";
    case GuiAlignment::LOWER_CENTER: return "LOWER_CENTER";
    case GuiAlignment::LOWER_RIGHT: return "LOWER_RIGHT";
  }
  // Reached by a value outside the enumerators, such as 9 cast to GuiAlignment. The switch has no
  // default, so a new enumerator also ends here until it gets a case.
  return "UNKNOWN";
}

const char* ToString(GuiScaleMode mode) {
  switch (mode) {
    case GuiScaleMode::STRETCH_TO_FILL: return "STRETCH_TO_FILL";
    case GuiScaleMode::SCALE_AND_CROP: return "SCALE_AND_CROP";
    case GuiScaleMode::SCALE_TO_FIT: return "SCALE_TO_FIT";
  }
  return "UNKNOWN";
}

}  // namespace engine
