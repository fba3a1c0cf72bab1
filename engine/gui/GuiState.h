#pragma once
// The settings every immediate-mode call is drawn with; reset at the start of each GUI pass.
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

struct GuiState {
  Color color = Color::White();            // tints everything
  Color backgroundColor = Color::White();  // tints window and button backgrounds
  Color contentColor = Color::White();     // tints text
  int depth = 0;                           // lower draws on top
  Matrix4x4 matrix = Matrix4x4(1.0f);      // GUI space to screen pixels

  // The colour a label's text ends up in.
  Color TextColor(const Color& styleColor) const { return styleColor * contentColor * color; }
};

}  // namespace engine
