/*
 * Rasterises glyphs into one square coverage atlas and answers layout questions from the resulting
 * cells. Load reads the faces, takes the line metrics from the main one and fills in the starting
 * glyphs. After that, measuring and drawing both go through Cell, which calls AddGlyph for a
 * character it hasn't met. Those const calls change the pen, pixels, cells and version, so they
 * need outside synchronisation if threads share a font.
 */
#include "engine/window/AtlasFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {

// Faces are held by unique_ptr and not copied: the `info` of a copy would still point into the
// data of the original.
struct AtlasFont::Face {
  std::vector<unsigned char> data;  // stbtt_fontinfo points into it
  stbtt_fontinfo info{};
  float scale = 1.0f;               // to kBaseSize pixels
  bool thicken = false;
};

namespace {

// Printable ASCII, Latin-1 and the punctuation menus use, placed up front; everything else
// joins the atlas on first use.
std::vector<char32_t> StartingGlyphs() {
  std::vector<char32_t> set;
  for (char32_t c = 32; c < 127; ++c) set.push_back(c);
  for (char32_t c = 160; c < 256; ++c) set.push_back(c);
  for (char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2026',
                     U'\u20AC', U'\u2190', U'\u2192', U'\u2605', U'\u2606'}) {
    set.push_back(c);
  }
  return set;
}

// How many pixels a thickened (bold) fallback glyph grows by, sideways.
constexpr int kThicken = 2;

bool ReadFace(const std::string& file, AtlasFont::Face& face) {
  std::ifstream in(file, std::ios::binary);
  face.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that can't be opened also ends up here, as empty data.
  if (face.data.empty()) return false;
  // Index 0 picks the first font of a collection (.ttc); a plain TrueType file gives offset 0.
  const int offset = stbtt_GetFontOffsetForIndex(face.data.data(), 0);
  if (offset < 0 || stbtt_InitFont(&face.info, face.data.data(), offset) == 0) return false;
  face.scale = stbtt_ScaleForPixelHeight(&face.info, static_cast<float>(AtlasFont::kBaseSize));
  return true;
}

}  // namespace

// Defined here because destroying the list of faces needs the complete Face type, which the header
// only declares.
AtlasFont::AtlasFont() = default;
AtlasFont::~AtlasFont() = default;

std::unique_ptr<AtlasFont> AtlasFont::Load(const std::string& file, const std::vector<std::string>& fallbacks,
                                           bool bold) {
  std::unique_ptr<AtlasFont> font(new AtlasFont());
  auto main = std::make_unique<Face>();
  if (!ReadFace(file, *main)) {
    Log::Error("font '" + file + "' cannot be read; text keeps the fixed metrics");
    return nullptr;
  }
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&main->info, &ascent, &descent, &lineGap);
  font->ascent_ = static_cast<float>(ascent) * main->scale;
  // Descent is negative below the baseline, so ascent - descent is the full height. With 1900,
  // -500 and a gap of 240 the factor is 2640 / 2400 = 1.1. The max guards against dividing by
  // zero.
  font->lineFactor_ = static_cast<float>(ascent - descent + lineGap) / static_cast<float>(std::max(1, ascent - descent));
  font->faces_.push_back(std::move(main));
  for (const std::string& f : fallbacks) {
    auto face = std::make_unique<Face>();
    if (!ReadFace(f, *face)) {
      Log::Error("font '" + f + "' cannot be read; the characters only it has show as '?'");
      continue;
    }
    face->thicken = bold;
    font->faces_.push_back(std::move(face));
  }
  font->bold_ = bold;
  font->pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  for (char32_t c : StartingGlyphs()) font->AddGlyph(c);
  auto q = font->cells_.find(U'?');
  // A copy, taken once the starting glyphs are in. If no face has '?', the fallback stays an empty
  // cell with no advance.
  if (q != font->cells_.end()) font->fallback_ = q->second;
  return font;
}

std::unique_ptr<AtlasFont> AtlasFont::LoadRegular() { return Load(kDefaultFile, {kWideFile}, false); }

std::unique_ptr<AtlasFont> AtlasFont::LoadBold() { return Load(kBoldFile, {kWideFile}, true); }

// Asks the faces, not the atlas, so it can be true for a glyph that found no room and is drawn as
// '?'.
bool AtlasFont::HasGlyph(char32_t glyph) const {
  if (glyph == U' ') return true;
  return std::any_of(faces_.begin(), faces_.end(), [&](const std::unique_ptr<Face>& f) {
    return stbtt_FindGlyphIndex(&f->info, static_cast<int>(glyph)) != 0;
  });
}

bool AtlasFont::AddGlyph(char32_t c) const {
  const Face* face = nullptr;
  int glyph = 0;
  for (const std::unique_ptr<Face>& f : faces_) {
    glyph = stbtt_FindGlyphIndex(&f->info, static_cast<int>(c));
    // Glyph 0 means the face lacks the character. The space is accepted from the main face even
    // then, since it needs only an advance.
    if (glyph != 0 || (c == U' ' && f == faces_.front())) {
      face = f.get();
      break;
    }
  }
  if (face == nullptr || full_) return false;
  const float scale = face->scale;
  const int grow = face->thicken ? kThicken : 0;
  int advance = 0;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &bearing);
  const float adv = static_cast<float>(advance) * scale + static_cast<float>(grow);
  const int cellW = static_cast<int>(std::ceil(adv));
  // Starts a new row when the cell doesn't fit. Rows are 50 pixels apart for 48-pixel cells, which
  // leaves two empty lines between them.
  if (penX_ + cellW + 1 > kAtlasSize) {
    penX_ = 1;
    penY_ += kBaseSize + 2;
  }
  if (penY_ + kBaseSize + 1 > kAtlasSize) {
    // Stays set, so later calls return early and the error is logged once.
    full_ = true;
    Log::Error("font atlas is full; further characters show as '?'");
    return false;
  }
  // The baseline comes from the main face for fallback glyphs too, so mixed text lines up. y0
  // counts down from the baseline and is negative above it: baseline 38 and y0 -35 put the top row
  // at 3.
  const int baseline = static_cast<int>(std::lround(ascent_));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  const int bw = x1 - x0;
  const int bh = y1 - y0;
  if (bw > 0 && bh > 0) {
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(bw) * bh, 0);
    stbtt_MakeGlyphBitmap(&face->info, bitmap.data(), bw, bh, bw, scale, scale, glyph);
    // Copy into the cell, clipped to it: x from the pen, y from the baseline. A thickened glyph
    // is stamped `grow` + 1 times side by side.
    for (int y = 0; y < bh; ++y) {
      const int cy = baseline + y0 + y;
      if (cy < 0 || cy >= kBaseSize) continue;
      for (int x = 0; x < bw; ++x) {
        const std::uint8_t value = bitmap[static_cast<std::size_t>(y) * bw + x];
        for (int s = 0; s <= grow; ++s) {
          const int cx = x0 + x + s;
          // A glyph may spill one pixel past either side of its cell. As the pen moves on by cellW
          // + 3, one empty column still separates neighbours that both spill.
          if (cx < -1 || cx > cellW) continue;
          const int px = penX_ + cx;
          if (px < 0 || px >= kAtlasSize) continue;
          std::uint8_t& dst = pixels_[static_cast<std::size_t>(penY_ + cy) * kAtlasSize + px];
          // Keeping the larger value stops a faint edge in one stamp from erasing solid coverage
          // left by another.
          dst = std::max(dst, value);
        }
      }
    }
  }
  const float atlas = static_cast<float>(kAtlasSize);
  GlyphCell cell;
  cell.u0 = static_cast<float>(penX_) / atlas;
  // Uses the exact advance, not the rounded-up cell width, so a quad one advance wide shows the
  // glyph unstretched.
  cell.u1 = (static_cast<float>(penX_) + adv) / atlas;
  cell.v0 = static_cast<float>(penY_) / atlas;
  cell.v1 = static_cast<float>(penY_ + kBaseSize) / atlas;
  cell.advance = adv;
  cells_[c] = cell;
  penX_ += cellW + 3;
  ++version_;
  return true;
}

// Failures are remembered in missing_, so the faces aren't searched again for the same character.
// The returned reference survives later additions, because unordered_map doesn't move its elements
// when it grows and no cell is erased.
const AtlasFont::GlyphCell& AtlasFont::Cell(char32_t glyph) const {
  auto it = cells_.find(glyph);
  if (it != cells_.end()) return it->second;
  if (!missing_.contains(glyph)) {
    if (AddGlyph(glyph)) return cells_.at(glyph);
    missing_.insert(glyph);
  }
  return fallback_;
}

float AtlasFont::Advance(char32_t glyph, int size) const {
  // Scales from the atlas size: an advance of 24 at 48 pixels is 8 at size 16.
  return Cell(glyph).advance * static_cast<float>(size) / static_cast<float>(kBaseSize);
}

float AtlasFont::Ascent(int size) const { return ascent_ * static_cast<float>(size) / static_cast<float>(kBaseSize); }

// Depends on the main face alone, so fallback characters don't change the line spacing.
float AtlasFont::LineHeight(int size) const { return lineFactor_ * static_cast<float>(size); }

}  // namespace engine
