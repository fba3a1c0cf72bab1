/*
 * Cuts a text once into units, each a whole tag or one code point, and then builds prefixes from
 * them. Parse, run by the constructor, pairs closing tags with opening ones and records which unit
 * holds each visible character. Prefix uses that index to find the cut, copies the text up to it
 * and closes the paired tags still open there.
 */
#include "engine/tween/TypingText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

TypingText::TypingText(std::string text, bool richText) : text_(std::move(text)), richText_(richText) { Parse(); }

// Needs i below the size. The result is at least 1, so loops that add it always move on; a lead
// byte 0xE2 gives 3, but 1 if the two bytes after it are missing or are not continuation bytes.
std::size_t TypingText::CodePointBytes(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = 1;
  if (lead >= 0xF0 && lead <= 0xF4) n = 4;
  else if (lead >= 0xE0) n = lead <= 0xEF ? 3 : 1;
  else if (lead >= 0xC2) n = 2;
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;  // broken sequence
  }
  return n;
}

int TypingText::Utf16Length(std::string_view text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CodePointBytes(text, i);
    // Four-byte sequences lie above U+FFFF and need a surrogate pair, so U+0061 and U+1F600
    // together count 3.
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return units;
}

// Expects an opening bracket at i. A tag with a one-letter name has length 3 and its closing tag
// 4; a bracket with no name or no end gives 0 and is typed as a plain character.
std::size_t TypingText::TagLength(std::size_t i) const {
  // <name>, <name=value>, </name>: the name is letters; a value holds neither '<' nor '>'.
  std::size_t j = i + 1;
  if (j < text_.size() && text_[j] == '/') ++j;
  const std::size_t nameStart = j;
  while (j < text_.size() && std::isalpha(static_cast<unsigned char>(text_[j]))) ++j;
  if (j == nameStart || j >= text_.size()) return 0;
  if (text_[j] == '=') {
    if (text_[i + 1] == '/') return 0;
    ++j;
    while (j < text_.size() && text_[j] != '>' && text_[j] != '<') ++j;
    if (j >= text_.size() || text_[j] != '>') return 0;
  } else if (text_[j] == ' ') {
    // attributes, as in <quad size=4>
    while (j < text_.size() && text_[j] != '>' && text_[j] != '<') ++j;
    if (j >= text_.size() || text_[j] != '>') return 0;
  } else if (text_[j] != '>') {
    return 0;
  }
  return j + 1 - i;
}

void TypingText::Parse() {
  units_.clear();
  unitOfChar_.clear();
  std::vector<std::size_t> open;  // indices of opening tags not yet closed
  for (std::size_t i = 0; i < text_.size();) {
    Unit u;
    u.begin = i;
    const std::size_t tagLength = richText_ && text_[i] == '<' ? TagLength(i) : 0;
    if (tagLength > 0) {
      u.tag = true;
      u.length = tagLength;
      const bool closing = text_[i + 1] == '/';
      // Names are stored as offsets, not views, so they stay valid when the object is copied or
      // moved.
      u.nameBegin = i + (closing ? 2 : 1);
      std::size_t e = u.nameBegin;
      while (e < i + tagLength && std::isalpha(static_cast<unsigned char>(text_[e]))) ++e;
      u.nameLength = e - u.nameBegin;
      const std::string_view name(text_.data() + u.nameBegin, u.nameLength);
      if (closing) {
        // Pairs with the innermost open tag of the same name.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
          Unit& o = units_[*it];
          if (std::string_view(text_.data() + o.nameBegin, o.nameLength) == name) {
            o.opens = true;
            // Drops the match and every tag opened inside it; those keep opens false, so Prefix
            // adds no closer for them.
            open.erase(std::next(it).base(), open.end());
            break;
          }
        }
      } else {
        // This is the index of the unit pushed below, so it must be taken before that push.
        open.push_back(units_.size());
      }
    } else {
      u.length = CodePointBytes(text_, i);
      unitOfChar_.push_back(static_cast<int>(units_.size()));
    }
    units_.push_back(u);
    i += u.length;
  }
  visible_ = static_cast<int>(unitOfChar_.size());
}

void TypingText::Prefix(int count, std::string& out) const {
  out.clear();
  if (count <= 0) return;
  if (count >= visible_) {
    out = text_;
    return;
  }
  // With one-letter tags around Hi, the opening tag is unit 0 and H is unit 1: a count of 1 copies
  // four bytes and then adds the closing tag. Tags after the cut are left out until a later
  // character is shown.
  const auto lastUnit = static_cast<std::size_t>(unitOfChar_[static_cast<std::size_t>(count - 1)]);
  const Unit& last = units_[lastUnit];
  out.append(text_, 0, last.begin + last.length);
  // Close, innermost first, the paired tags still open at the cut.
  std::size_t closers[32];
  std::size_t depth = 0;
  for (std::size_t k = 0; k <= lastUnit; ++k) {
    const Unit& u = units_[k];
    if (!u.tag) continue;
    if (text_[u.begin + 1] == '/') {
      const std::string_view name(text_.data() + u.nameBegin, u.nameLength);
      for (std::size_t d = depth; d > 0; --d) {
        const Unit& o = units_[closers[d - 1]];
        if (std::string_view(text_.data() + o.nameBegin, o.nameLength) == name) {
          depth = d - 1;
          break;
        }
      }
    } else if (u.opens && depth < std::size(closers)) {
      closers[depth++] = k;
    }
  }
  for (std::size_t d = depth; d > 0; --d) {
    const Unit& o = units_[closers[d - 1]];
    out += "</";
    // Only the name is repeated, without any value the opening tag carried.
    out.append(text_, o.nameBegin, o.nameLength);
    out += '>';
  }
}

std::string TypingText::Prefix(int count) const {
  std::string out;
  Prefix(count, out);
  return out;
}

}  // namespace engine
