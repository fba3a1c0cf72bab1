#include "engine/window/AtlasFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Printable ASCII, Latin-1 and the punctuation menus use.
std::vector<char32_t> GlyphSet() {
  std::vector<char32_t> set;
  for (char32_t c = 32; c < 127; ++c) set.push_back(c);
  for (char32_t c = 160; c < 256; ++c) set.push_back(c);
  for (char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2026',
                     U'\u20AC', U'\u2190', U'\u2192', U'\u2605', U'\u2606'}) {
    set.push_back(c);
  }
  return set;
}

}  // namespace

std::unique_ptr<AtlasFont> AtlasFont::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (ttf.empty() || stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)) == 0) {
    Log::Error("font '" + file + "' cannot be read; text keeps the fixed metrics");
    return nullptr;
  }
  std::unique_ptr<AtlasFont> font(new AtlasFont());
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(kBaseSize));
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  font->ascent_ = static_cast<float>(ascent) * scale;
  font->lineFactor_ = static_cast<float>(ascent - descent + lineGap) / static_cast<float>(std::max(1, ascent - descent));
  font->pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);

  const int baseline = static_cast<int>(std::lround(font->ascent_));
  const float atlas = static_cast<float>(kAtlasSize);
  int penX = 1;
  int penY = 1;
  std::vector<unsigned char> bitmap;
  for (char32_t c : GlyphSet()) {
    const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
    if (glyph == 0 && c != U' ') continue;
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    const float adv = static_cast<float>(advance) * scale;
    const int cellW = static_cast<int>(std::ceil(adv));
    if (penX + cellW + 1 > kAtlasSize) {
      penX = 1;
      penY += kBaseSize + 2;
    }
    if (penY + kBaseSize + 1 > kAtlasSize) break;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int bw = x1 - x0;
    const int bh = y1 - y0;
    if (bw > 0 && bh > 0) {
      bitmap.assign(static_cast<std::size_t>(bw) * bh, 0);
      stbtt_MakeGlyphBitmap(&info, bitmap.data(), bw, bh, bw, scale, scale, glyph);
      // Copy into the cell, clipped to it: x from the pen, y from the baseline.
      for (int y = 0; y < bh; ++y) {
        const int cy = baseline + y0 + y;
        if (cy < 0 || cy >= kBaseSize) continue;
        for (int x = 0; x < bw; ++x) {
          const int cx = x0 + x;
          if (cx < -1 || cx > cellW) continue;
          const int px = penX + cx;
          if (px < 0 || px >= kAtlasSize) continue;
          std::uint8_t& dst = font->pixels_[static_cast<std::size_t>(penY + cy) * kAtlasSize + px];
          dst = std::max(dst, bitmap[static_cast<std::size_t>(y) * bw + x]);
        }
      }
    }
    GlyphCell cell;
    cell.u0 = static_cast<float>(penX) / atlas;
    cell.u1 = (static_cast<float>(penX) + adv) / atlas;
    cell.v0 = static_cast<float>(penY) / atlas;
    cell.v1 = static_cast<float>(penY + kBaseSize) / atlas;
    cell.advance = adv;
    font->cells_[c] = cell;
    penX += cellW + 3;
  }
  auto q = font->cells_.find(U'?');
  if (q != font->cells_.end()) font->fallback_ = q->second;
  return font;
}

const AtlasFont::GlyphCell& AtlasFont::Cell(char32_t glyph) const {
  auto it = cells_.find(glyph);
  return it == cells_.end() ? fallback_ : it->second;
}

float AtlasFont::Advance(char32_t glyph, int size) const {
  return Cell(glyph).advance * static_cast<float>(size) / static_cast<float>(kBaseSize);
}

float AtlasFont::Ascent(int size) const { return ascent_ * static_cast<float>(size) / static_cast<float>(kBaseSize); }

float AtlasFont::LineHeight(int size) const { return lineFactor_ * static_cast<float>(size); }

}  // namespace engine
