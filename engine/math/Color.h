#pragma once
// Float colours for blending and byte colours for storage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Components nominally 0..1 but not clamped, so colours can be scaled and summed freely.
// Default-constructed is all zero (transparent black); the three-component form is opaque.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // "#RRGGBB" (opaque) or "#RRGGBBAA", either case; none for anything else.
  static std::optional<Color> FromHex(std::string_view text);
  // Upper-case "RRGGBB" or "RRGGBBAA", without the '#', from the rounded byte values.
  std::string ToHex(bool withAlpha = false) const;

  Color& operator+=(const Color& o);
  Color& operator-=(const Color& o);
  Color& operator*=(const Color& o);
  Color& operator*=(float s);
  Color& operator/=(float s);

  friend bool operator==(const Color&, const Color&) = default;
};

Color operator+(Color a, const Color& b);
Color operator-(Color a, const Color& b);
Color operator*(Color a, const Color& b);  // component-wise
Color operator*(Color c, float s);
Color operator*(float s, Color c);
Color operator/(Color c, float s);  // a zero divisor gives clear

Color Lerp(const Color& a, const Color& b, float t);  // t clamped to 0..1
Color LerpUnclamped(const Color& a, const Color& b, float t);

// One byte per component.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

  friend bool operator==(const Color32&, const Color32&) = default;
};

// Each component clamped to 0..1, times 255, rounded to the nearest byte (NaN gives 0).
Color32 ToColor32(const Color& c);
// Each byte divided by 255.
Color ToColor(const Color32& c);

}  // namespace engine
