/*
 * Pins how float colours turn into bytes and hex text and back, and how colour arithmetic treats
 * alpha. Byte conversion clamps a channel to 0..1, scales it by 255 and rounds to nearest, and the
 * hex checks lean on it to compare parsed colours exactly. The named colours double as operands,
 * so their alpha values matter to the expected sums and blends.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Color32, ConversionClampsAndRoundsToNearest) {
  struct Case {
    float in;
    int expected;
  };
  // 0.998 * 255 = 254.49 gives 254, while 0.999 * 255 = 254.745 gives 255, so truncation would
  // fail here. NaN has to become 0.
  const Case cases[] = {{0.5f, 128}, {0.2f, 51}, {1.0f, 255}, {0.0f, 0},    {-0.3f, 0},
                        {1.7f, 255}, {0.998f, 254}, {0.999f, 255}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToColor32(Color(c.in, 0, 0, 0)).r, c.expected) << c.in;
    EXPECT_EQ(ToColor32(Color(0, 0, 0, c.in)).a, c.expected) << c.in;
  }
  const Color back = ToColor(Color32(255, 0, 51, 128));
  EXPECT_FLOAT_EQ(back.r, 1);
  EXPECT_FLOAT_EQ(back.b, 0.2f);
  EXPECT_FLOAT_EQ(back.a, 128 / 255.0f);
  // Every byte survives the round trip.
  for (int v = 0; v < 256; ++v) {
    const auto byte = static_cast<std::uint8_t>(v);
    EXPECT_EQ(ToColor32(ToColor(Color32(byte, byte, byte, byte))), Color32(byte, byte, byte, byte));
  }
}

TEST(Color, HexParsingAndFormatting) {
  const auto orange = Color::FromHex("#FF8000");
  ASSERT_TRUE(orange);
  EXPECT_EQ(ToColor32(*orange), Color32(255, 128, 0, 255));
  const auto translucent = Color::FromHex("#0a0B0c80");
  ASSERT_TRUE(translucent);
  EXPECT_EQ(ToColor32(*translucent), Color32(10, 11, 12, 128));
  // Four and seven digits are refused, and "#12345 " has the right length, but a space is no hex
  // digit.
  for (const char* bad : {"", "#", "FF0000", "#FF00", "#FF00000", "#GG0000", "#12345 "}) {
    EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
  }
  EXPECT_EQ(Color::Red().ToHex(), "FF0000");
  EXPECT_EQ(Color(0.2f, 0.5f, 1, 0.5f).ToHex(true), "3380FF80");
}

TEST(Color, DefaultsNamedColoursAndArithmetic) {
  EXPECT_EQ(Color(), Color::Clear());
  EXPECT_EQ(Color(1, 0, 0), Color::Red());
  EXPECT_EQ(Color::Gray(), Color(0.5f, 0.5f, 0.5f, 1));
  // Alpha takes part too: 1 + 1 - 1 = 1, which is why Black is subtracted.
  EXPECT_EQ(Color::Yellow(), Color::Red() + Color::Green() - Color::Black());
  EXPECT_EQ(Color::White() * Color::Cyan(), Color::Cyan());
  EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::White() / 0.0f, Color::Clear());
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 3), Color::White());
  EXPECT_EQ(LerpUnclamped(Color::Clear(), Color::Blue(), 2), Color(0, 0, 2, 2));
}

}  // namespace
}  // namespace engine
