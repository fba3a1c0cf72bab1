#pragma once
// Glyph metrics of a font. The base class is the headless font: fixed metrics (advance
// 0.5 × size, a whole size for wide characters such as "米"; ascent 0.8 × size, line
// height = size), no bitmaps. The window's stb_truetype atlas font overrides the same interface.
#include "engine/core/Object.h"

namespace engine::ui {

class Font : public Object {
 public:
  Font() = default;
  ~Font() override = default;

  virtual float Advance(char32_t glyph, int size) const;
  virtual float Ascent(int size) const { return 0.8f * static_cast<float>(size); }
  // Before the text's line spacing factor.
  virtual float LineHeight(int size) const { return static_cast<float>(size); }
};

// Characters set a full em wide: Chinese, Japanese and Korean scripts and full-width forms.
bool IsWideCharacter(char32_t c);

// The metrics of `font`, or the fixed headless metrics when it is null.
float GlyphAdvance(const Font* font, char32_t glyph, int size);
float FontAscent(const Font* font, int size);
float FontLineHeight(const Font* font, int size);

}  // namespace engine::ui
