#pragma once
// The laid-out form of a text ("cached layout"): its characters after rich-text tags are
// stripped, the lines with the index of their first character, and per-character positions.
// Indices count code points of the stripped text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::ui {

struct TextLine {
  int startCharIdx = 0;
  float topY = 0.0f;    // in the element's local space
  float height = 0.0f;
};

struct TextCharacter {
  Vector2 cursorPos{0.0f, 0.0f};  // pen position: left edge, line top
  float charWidth = 0.0f;
};

struct TextLayout {
  std::u32string characters;  // the stripped text
  std::vector<TextLine> lines;
  std::vector<TextCharacter> characterInfo;
  int characterCountVisible = 0;
  float preferredWidth = 0.0f;   // the widest line without wrapping
  float preferredHeight = 0.0f;  // all lines at the current width

  int LineCount() const { return static_cast<int>(lines.size()); }
  int CharacterCount() const { return static_cast<int>(characters.size()); }
};

// Text with its rich-text colour tags resolved: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" up to
// the matching "</color>" (nesting allowed). Anything else that looks like a tag stays text.
struct RichText {
  std::u32string characters;
  // Per character: the colour of its innermost tag, none outside tags.
  std::vector<std::optional<Color>> colors;
};
RichText ParseRichText(std::string_view utf8, bool richText);

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine::ui
