#pragma once
// A font drawn from a glyph atlas built with stb_truetype from TrueType files: a main face
// (DejaVu Sans, or its bold face) and fallback faces for the characters it lacks (WenQuanYi
// Micro Hei for Chinese, Japanese and Korean text, such as the distance label's "米"). It
// keeps the layout interface of the headless font, with the real glyph advances. Latin text
// is in the atlas from the start; any other character is rasterised the first time it is
// measured or drawn, so the atlas holds every character the game's texts use. Each glyph's
// cell in the atlas is its advance wide and one font size high, the glyph sitting on the main
// face's baseline, so the text mesh's quads map onto cells one to one.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

class AtlasFont final : public ui::Font {
 public:
  static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // From the Debian package fonts-wqy-microhei.
  static constexpr const char* kWideFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr int kAtlasSize = 1024;
  static constexpr int kBaseSize = 48;  // pixel size the atlas is rendered at

  struct Face;  // one font file's data and metrics

  struct GlyphCell {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;  // v0 the cell's top
    float advance = 0.0f;                              // at kBaseSize
  };

  // Null (and a logged error) when `file` cannot be read as a font; a fallback that cannot be
  // read is reported and left out. A bold font thickens the glyphs of its fallbacks, which have
  // no bold face of their own.
  static std::unique_ptr<AtlasFont> Load(const std::string& file, const std::vector<std::string>& fallbacks = {},
                                         bool bold = false);
  // The game's fonts: DejaVu Sans, or DejaVu Sans Bold, with the wide fallback.
  static std::unique_ptr<AtlasFont> LoadRegular();
  static std::unique_ptr<AtlasFont> LoadBold();

  ~AtlasFont() override;

  float Advance(char32_t glyph, int size) const override;
  float Ascent(int size) const override;
  float LineHeight(int size) const override;

  // The cell of a glyph, added to the atlas on first use; glyphs that no face has, or that no
  // longer fit in the atlas, use the cell of '?'.
  const GlyphCell& Cell(char32_t glyph) const;
  // True when one of the faces has the glyph.
  bool HasGlyph(char32_t glyph) const;
  bool IsBold() const { return bold_; }
  // One byte of coverage per pixel, kAtlasSize square, rows top first.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Moves on whenever a glyph is added, so the window uploads the atlas again.
  std::uint32_t Version() const { return version_; }

 private:
  AtlasFont();
  // Rasterises `glyph` into the next free cell; false when no face has it or the atlas is full.
  bool AddGlyph(char32_t glyph) const;

  std::vector<std::unique_ptr<Face>> faces_;  // the main face first
  bool bold_ = false;
  float ascent_ = 0.0f;      // at kBaseSize
  float lineFactor_ = 1.0f;  // line height per font size
  // The atlas grows as text needs glyphs, from const measuring and drawing calls.
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::unordered_map<char32_t, GlyphCell> cells_;
  mutable std::unordered_set<char32_t> missing_;  // glyphs asked for that have no cell
  mutable GlyphCell fallback_;
  mutable int penX_ = 1;
  mutable int penY_ = 1;
  mutable bool full_ = false;
  mutable std::uint32_t version_ = 0;
};

}  // namespace engine
