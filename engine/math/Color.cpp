/*
 * Does arithmetic on float colours and converts them to and from bytes and hex text. Hex text
 * passes through Color32 in both directions, so it holds 256 steps per component, while the
 * operators work on unclamped floats.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/ScalarMath.h"

namespace engine {
namespace {
std::uint8_t ToByte(float v) {
  // Clamping first keeps the rounded value within a byte: 0.5 gives 127.5 and rounds to 128, and
  // 1.7 gives 255.
  return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The high four bits come first: 200 is 12 * 16 + 8 and gives "C8".
void AppendHexByte(std::string& out, std::uint8_t v) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.push_back(kDigits[v >> 4]);
  out.push_back(kDigits[v & 0xF]);
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255 and is overwritten only by an eight-digit text.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto hi = HexDigit(text[i]);
    const auto lo = HexDigit(text[i + 1]);
    if (!hi || !lo) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(*hi * 16 + *lo);
  }
  return ToColor(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

// FromHex requires a leading '#', so the caller must add one before reading this text back.
std::string Color::ToHex(bool withAlpha) const {
  const Color32 c = ToColor32(*this);
  std::string out;
  AppendHexByte(out, c.r);
  AppendHexByte(out, c.g);
  AppendHexByte(out, c.b);
  if (withAlpha) AppendHexByte(out, c.a);
  return out;
}

Color& Color::operator+=(const Color& o) {
  r += o.r; g += o.g; b += o.b; a += o.a;
  return *this;
}

Color& Color::operator-=(const Color& o) {
  r -= o.r; g -= o.g; b -= o.b; a -= o.a;
  return *this;
}

Color& Color::operator*=(const Color& o) {
  r *= o.r; g *= o.g; b *= o.b; a *= o.a;
  return *this;
}

// Alpha is scaled too: an opaque colour times 0.5 has alpha 0.5.
Color& Color::operator*=(float s) {
  r *= s; g *= s; b *= s; a *= s;
  return *this;
}

Color& Color::operator/=(float s) {
  // Avoids the infinities and NaNs that 1 / 0 would spread through the components.
  if (s == 0.0f) return *this = Clear();
  return *this *= 1.0f / s;
}

Color operator+(Color a, const Color& b) { return a += b; }
Color operator-(Color a, const Color& b) { return a -= b; }
Color operator*(Color a, const Color& b) { return a *= b; }
Color operator*(Color c, float s) { return c *= s; }
Color operator*(float s, Color c) { return c *= s; }
Color operator/(Color c, float s) { return c /= s; }

// A t outside 0..1 extrapolates: from 0 to 1 with t = 2 gives 2.
Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color32 ToColor32(const Color& c) { return Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }

// Dividing by 255, not 256, maps 255 to exactly 1, and ToColor32 gives each byte back unchanged.
Color ToColor(const Color32& c) { return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

}  // namespace engine
