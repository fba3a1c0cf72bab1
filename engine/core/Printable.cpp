/*
 * Copies the text byte by byte, escaping as it goes; the limit counts input bytes, so escapes can
 * make the result longer than maxBytes.
 */
#include "engine/core/Printable.h"

namespace engine {

std::string Printable(std::string_view text, std::size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  const std::size_t shown = text.size() > maxBytes ? maxBytes : text.size();
  out.reserve(shown + 24);
  for (std::size_t i = 0; i < shown; ++i) {
    // Unsigned, so 0xe9 shifts to index 14 rather than to a negative one.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xf]);
    }
  }
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
