#pragma once
// A font drawn from a glyph atlas built with stb_truetype from a TrueType file (DejaVu Sans by
// default). It keeps the layout interface of the headless font, with the real glyph advances;
// each glyph's cell in the atlas is its advance wide and one font size high, the glyph sitting
// on the baseline at the ascent, so the text mesh's quads map onto cells one to one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

class AtlasFont final : public ui::Font {
 public:
  static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr int kAtlasSize = 1024;
  static constexpr int kBaseSize = 48;  // pixel size the atlas is rendered at

  struct GlyphCell {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  // v0 the cell's top
    float advance = 0.0f;                              // at kBaseSize
  };

  // Null (and a logged error) when the file cannot be read as a font.
  static std::unique_ptr<AtlasFont> Load(const std::string& file);

  float Advance(char32_t glyph, int size) const override;
  float Ascent(int size) const override;
  float LineHeight(int size) const override;

  // The cell of a glyph; glyphs outside the atlas use the cell of '?'.
  const GlyphCell& Cell(char32_t glyph) const;
  // One byte of coverage per pixel, kAtlasSize square, rows top first.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  AtlasFont() = default;

  std::vector<std::uint8_t> pixels_;
  std::unordered_map<char32_t, GlyphCell> cells_;
  GlyphCell fallback_;
  float ascent_ = 0.0f;      // at kBaseSize
  float lineFactor_ = 1.0f;  // line height per font size
};

}  // namespace engine
