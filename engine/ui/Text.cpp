/*
 * Lays out and draws a string of characters, with colour tags taken out. Setters mark the layout
 * stale, and CachedLayout rebuilds it on the next request: LayOut decodes the UTF-8 text, parses
 * the tags, breaks lines and gives each character a position. Populate then turns that layout into
 * quads. The parsed characters, their colours and the layout's character records share one index,
 * so they must be rebuilt together.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

// Separates full-width characters from half-width ones for the fixed advance; the bounds are
// inclusive.
bool IsWideCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||   // Hangul leading consonants
         (c >= 0x2E80 && c <= 0x303E) ||   // CJK radicals, symbols and punctuation ("。")
         (c >= 0x3041 && c <= 0x33FF) ||   // kana, bopomofo, compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||   // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||   // unified ideographs ("米")
         (c >= 0xA000 && c <= 0xA4CF) ||   // Yi
         (c >= 0xAC00 && c <= 0xD7A3) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms ("！")
         (c >= 0xFFE0 && c <= 0xFFE6) ||
         (c >= 0x20000 && c <= 0x3FFFD);   // ideographs, planes 2 and 3
}

namespace {

// At size 20 a Latin letter advances 10 and an ideograph 20.
float FixedAdvance(char32_t glyph, int size) { return (IsWideCharacter(glyph) ? 1.0f : 0.5f) * static_cast<float>(size); }

}  // namespace

float Font::Advance(char32_t glyph, int size) const { return FixedAdvance(glyph, size); }

float GlyphAdvance(const Font* font, char32_t glyph, int size) {
  return font != nullptr ? font->Advance(glyph, size) : FixedAdvance(glyph, size);
}
float FontAscent(const Font* font, int size) {
  return font != nullptr ? font->Ascent(size) : 0.8f * static_cast<float>(size);
}
float FontLineHeight(const Font* font, int size) {
  return font != nullptr ? font->LineHeight(size) : static_cast<float>(size);
}

// Never fails: a byte that cannot start or complete a sequence becomes U+FFFD and decoding resumes
// at the very next byte, so one bad byte does not swallow the valid text after it.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  // Each code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Checked before the continuation bytes are read, as they would lie past the end. A three-byte
    // lead with one byte after it has i + 2 equal to the size and stops here.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {  // cut short at the end
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 * 64 + 0x29 = 0xE9.
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

// The colour of an opening tag at `at` and the tag's length, when it is one.
std::optional<std::pair<Color, std::size_t>> OpeningTag(const std::u32string& s, std::size_t at) {
  // The comparison is cut at the end of the string, so an unfinished tag there simply does not
  // match.
  if (s.compare(at, kOpen.size(), kOpen) != 0) return std::nullopt;
  const std::size_t end = s.find(U'>', at + kOpen.size());
  if (end == std::u32string::npos) return std::nullopt;
  std::string hex;
  for (std::size_t i = at + kOpen.size(); i < end; ++i) {
    // Checked before narrowing to char, which could turn another character into a valid digit.
    if (s[i] > 0x7F) return std::nullopt;
    hex.push_back(static_cast<char>(s[i]));
  }
  const auto color = Color::FromHex(hex);
  if (!color) return std::nullopt;
  // The length counts the closing bracket: from 0 to a bracket at 14 it is 15 characters.
  return std::make_pair(*color, end - at + 1);
}

}  // namespace

// Tags nest through a stack whose top colours the next character. An invalid opening tag, or a
// closing tag with nothing open, stays in the text as written; a tag left open colours everything
// to the end.
RichText ParseRichText(std::string_view utf8, bool richText) {
  RichText out;
  const std::u32string s = DecodeUtf8(utf8);
  out.characters.reserve(s.size());
  out.colors.reserve(s.size());
  std::vector<Color> stack;
  std::size_t i = 0;
  while (i < s.size()) {
    if (richText && s[i] == U'<') {
      if (auto open = OpeningTag(s, i)) {
        stack.push_back(open->first);
        i += open->second;
        continue;
      }
      if (!stack.empty() && s.compare(i, kClose.size(), kClose) == 0) {
        stack.pop_back();
        i += kClose.size();
        continue;
      }
    }
    out.characters.push_back(s[i]);
    // An empty entry means the character takes the graphic's own colour, which Populate looks up
    // when it draws.
    out.colors.push_back(stack.empty() ? std::nullopt : std::optional<Color>(stack.back()));
    ++i;
  }
  return out;
}

// Only marks the layout stale, so several setters in a row cost one layout.
void Text::Invalidate() {
  layoutValid_ = false;
  SetVerticesDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}
void Text::SetFontSize(int size) {
  // Clamped before the comparison, so a repeated negative size counts as no change.
  size = std::max(size, 0);
  if (size == fontSize_) return;
  fontSize_ = size;
  Invalidate();
}
void Text::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Invalidate();
}
void Text::SetAlignment(TextAnchor anchor) {
  if (anchor == alignment_) return;
  alignment_ = anchor;
  Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == horizontalOverflow_) return;
  horizontalOverflow_ = mode;
  Invalidate();
}
void Text::SetSupportRichText(bool rich) {
  if (rich == supportRichText_) return;
  supportRichText_ = rich;
  Invalidate();
}
void Text::SetFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Invalidate();
}
void Text::SetFont(Font* font) {
  const Ref<Font> next(font);
  if (next == font_) return;
  font_ = next;
  Invalidate();
}

// Wrapping and alignment depend on the rectangle, so its change makes the layout stale just as new
// text does.
void Text::OnRectDimensionsChanged() { Invalidate(); }

const TextLayout& Text::CachedLayout() {
  if (!layoutValid_) LayOut();
  return layout_;
}

void Text::LayOut() {
  layoutValid_ = true;
  rich_ = ParseRichText(text_, supportRichText_);
  const std::u32string& chars = rich_.characters;
  const Font* font = font_.Get();
  const Rect r = GetRectTransform().GetRect();
  const float lineHeight = FontLineHeight(font, fontSize_) * lineSpacing_;
  // A rectangle without width does not wrap, as otherwise each character would land on its own
  // line.
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::WRAP && r.width > 0.0f;
  const int n = static_cast<int>(chars.size());

  TextLayout& L = layout_;
  L.characters = chars;
  L.lines.clear();
  L.characterInfo.assign(chars.size(), TextCharacter{});
  L.characterCountVisible = n;

  std::vector<float> advance(chars.size());
  for (int i = 0; i < n; ++i) {
    // A line break gets no width but keeps its entry, so indices still match the text.
    advance[static_cast<std::size_t>(i)] = (chars[static_cast<std::size_t>(i)] == U'\n') ? 0.0f : GlyphAdvance(font, chars[static_cast<std::size_t>(i)], fontSize_);
  }

  // Line starts. Without wrapping only line breaks start lines.
  std::vector<int> starts{0};
  // The widest line if only line breaks ended lines, found in a pass of its own because wrapping
  // resets the pen in the next one.
  float unwrappedWidest = 0.0f;
  {
    float pen = 0.0f;
    for (int i = 0; i < n; ++i) {
      pen += advance[static_cast<std::size_t>(i)];
      unwrappedWidest = std::max(unwrappedWidest, pen);
      if (chars[static_cast<std::size_t>(i)] == U'\n') pen = 0.0f;
    }
  }
  {
    float pen = 0.0f;
    int lastSpace = -1;
    for (int i = 0; i < n; ++i) {
      const char32_t c = chars[static_cast<std::size_t>(i)];
      const float a = advance[static_cast<std::size_t>(i)];
      // Spaces never start a new line; they may hang over the edge. The last condition keeps at
      // least one character on each line, even one wider than the rectangle, and the small
      // tolerance keeps rounding from breaking a line that fits exactly.
      if (wrap && c != U' ' && c != U'\n' && pen + a > r.width + 1e-3f && i > starts.back()) {
        if (lastSpace >= starts.back()) {
          // Breaks after the last space and measures again what moves down. With width 50 and
          // advances of 10, "abc def" overflows at "e": the new line starts at index 4 and the pen
          // becomes 10 for the "d" already passed.
          starts.push_back(lastSpace + 1);
          pen = 0.0f;
          for (int k = lastSpace + 1; k < i; ++k) pen += advance[static_cast<std::size_t>(k)];
        } else {
          // A word longer than the line has no space to break at, so it is cut before this
          // character.
          starts.push_back(i);
          pen = 0.0f;
        }
        lastSpace = -1;
      }
      pen += a;
      if (c == U' ') lastSpace = i;
      if (c == U'\n') {
        // A break at the very end starts one more, empty line, which counts toward the height.
        starts.push_back(i + 1);
        pen = 0.0f;
        lastSpace = -1;
      }
    }
  }

  const int lineCount = static_cast<int>(starts.size());
  const float total = lineHeight * static_cast<float>(lineCount);
  // The anchor's value encodes a grid of three columns: 5 gives column 2 and row 1, which is right
  // and middle.
  const int column = static_cast<int>(alignment_) % 3;
  const int row = static_cast<int>(alignment_) / 3;
  float top = r.YMax();
  // With YMax 50, height 100 and a total of 40 the top is 20, leaving 30 above and below. A block
  // taller than the rectangle sticks out equally at both ends.
  if (row == 1) top = r.YMax() - (r.height - total) * 0.5f;
  if (row == 2) top = r.YMin() + total;

  for (int li = 0; li < lineCount; ++li) {
    const int begin = starts[static_cast<std::size_t>(li)];
    const int end = li + 1 < lineCount ? starts[static_cast<std::size_t>(li) + 1] : n;
    // Trailing spaces and the line break do not count toward alignment.
    int visibleEnd = end;
    while (visibleEnd > begin && (chars[static_cast<std::size_t>(visibleEnd) - 1] == U' ' ||
                                  chars[static_cast<std::size_t>(visibleEnd) - 1] == U'\n')) {
      --visibleEnd;
    }
    float width = 0.0f;
    for (int k = begin; k < visibleEnd; ++k) width += advance[static_cast<std::size_t>(k)];
    float x = r.XMin();
    if (column == 1) x = r.XMin() + (r.width - width) * 0.5f;
    if (column == 2) x = r.XMax() - width;
    const float lineTop = top - lineHeight * static_cast<float>(li);
    L.lines.push_back(TextLine{begin, lineTop, lineHeight});
    // Runs to the real end, so trailing spaces and the break get positions too, although they did
    // not count for the width.
    for (int k = begin; k < end; ++k) {
      L.characterInfo[static_cast<std::size_t>(k)] = TextCharacter{Vector2(x, lineTop), advance[static_cast<std::size_t>(k)]};
      x += advance[static_cast<std::size_t>(k)];
    }
  }
  L.preferredWidth = unwrappedWidest;
  // Unlike the preferred width, the height follows the wrapped lines and so depends on the current
  // rectangle.
  L.preferredHeight = total;
}

void Text::Populate(VertexBuffer& buffer) {
  // Must come before the colours are read, since a stale layout is rebuilt here together with
  // them.
  const TextLayout& L = CachedLayout();
  const Font* font = font_.Get();
  const float size = static_cast<float>(fontSize_);
  const float ascent = FontAscent(font, fontSize_);
  const Color base = GetColor();
  buffer.Reserve(L.characters.size() * 4);
  for (std::size_t i = 0; i < L.characters.size(); ++i) {
    const TextCharacter& ci = L.characterInfo[i];
    const char32_t c = L.characters[i];
    Color color = base;
    if (rich_.colors[i]) {
      color = *rich_.colors[i];
      // A tag replaces the colour, but its alpha is scaled by the graphic's: 0.5 in the tag and
      // 0.5 in the base give 0.25, so fading the text fades tagged parts as well.
      color.a *= base.a;
    }
    const Color32 c32 = ToColor32(color);
    const float x0 = ci.cursorPos.x;
    const float top = ci.cursorPos.y;
    if (c == U' ' || c == U'\n' || c == U'\t') {
      // Blank characters still add a quad, collapsed to one point on the baseline, so the quads
      // stay in step with the character indices.
      const Vector3 p(x0, top - ascent, 0.0f);
      const UIVertex quad[4] = {{p, c32, Vector2(0.0f, 1.0f)}, {p, c32, Vector2(1.0f, 1.0f)},
                                {p, c32, Vector2(1.0f, 0.0f)}, {p, c32, Vector2(0.0f, 0.0f)}};
      buffer.AddQuad(quad);
      continue;
    }
    const float x1 = x0 + ci.charWidth;
    // The quad is as high as the font size, not the line, so line spacing moves glyphs apart
    // without stretching them.
    const float bottom = top - size;
    const UIVertex quad[4] = {
        {Vector3(x0, top, 0.0f), c32, Vector2(0.0f, 1.0f)},
        {Vector3(x1, top, 0.0f), c32, Vector2(1.0f, 1.0f)},
        {Vector3(x1, bottom, 0.0f), c32, Vector2(1.0f, 0.0f)},
        {Vector3(x0, bottom, 0.0f), c32, Vector2(0.0f, 0.0f)},
    };
    buffer.AddQuad(quad);
  }
}

// Each field is visited as a copy and handed to its setter, which ignores equal values, so a
// visitor that only reads does not invalidate the layout.
void Text::VisitFields(FieldVisitor& v) {
  Graphic::VisitFields(v);
  std::string text = text_;
  VisitField(v, "text", text);
  SetText(std::move(text));
  int size = fontSize_;
  VisitField(v, "fontSize", size);
  SetFontSize(size);
  float spacing = lineSpacing_;
  VisitField(v, "lineSpacing", spacing);
  SetLineSpacing(spacing);
  TextAnchor anchor = alignment_;
  VisitField(v, "alignment", anchor);
  SetAlignment(anchor);
  HorizontalWrapMode wrapMode = horizontalOverflow_;
  VisitField(v, "horizontalOverflow", wrapMode);
  SetHorizontalOverflow(wrapMode);
  bool rich = supportRichText_;
  VisitField(v, "supportRichText", rich);
  SetSupportRichText(rich);
  FontStyle style = fontStyle_;
  VisitField(v, "fontStyle", style);
  SetFontStyle(style);
  Ref<Font> font = font_;
  VisitField(v, "font", font);
  if (!(font == font_)) {
    font_ = font;
    Invalidate();
  }
}

}  // namespace engine::ui
