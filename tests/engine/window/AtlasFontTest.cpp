// The window's font keeps the layout interface: advances grow with the size, differ per glyph,
// glyphs outside the atlas fall back to '?', and a missing font file is reported.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/window/AtlasFont.h"

namespace {

class AtlasFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(engine::AtlasFont::kDefaultFile)) GTEST_SKIP() << "DejaVu Sans is not installed";
    font = engine::AtlasFont::Load(engine::AtlasFont::kDefaultFile);
    ASSERT_NE(font, nullptr);
  }
  std::unique_ptr<engine::AtlasFont> font;
};

TEST_F(AtlasFontTest, MetricsScaleWithSizeAndDifferPerGlyph) {
  EXPECT_GT(font->Advance(U'W', 20), font->Advance(U'i', 20));
  EXPECT_NEAR(font->Advance(U'W', 40), 2.0f * font->Advance(U'W', 20), 1e-4f);
  EXPECT_GT(font->Ascent(20), 0.0f);
  EXPECT_LT(font->Ascent(20), font->LineHeight(20));
  EXPECT_GE(font->LineHeight(20), 20.0f);
}

TEST_F(AtlasFontTest, CellsHoldTheirGlyphsAndUnknownGlyphsUseQuestionMark) {
  const engine::AtlasFont::GlyphCell& a = font->Cell(U'A');
  EXPECT_LT(a.u0, a.u1);
  EXPECT_LT(a.v0, a.v1);
  int covered = 0;
  const int size = engine::AtlasFont::kAtlasSize;
  for (int y = static_cast<int>(a.v0 * size); y < static_cast<int>(a.v1 * size); ++y) {
    for (int x = static_cast<int>(a.u0 * size); x < static_cast<int>(a.u1 * size); ++x) {
      covered += font->Pixels()[static_cast<std::size_t>(y) * size + x] > 128 ? 1 : 0;
    }
  }
  EXPECT_GT(covered, 50);
  const engine::AtlasFont::GlyphCell& unknown = font->Cell(U'\U0001F600');
  const engine::AtlasFont::GlyphCell& question = font->Cell(U'?');
  EXPECT_EQ(unknown.u0, question.u0);
  EXPECT_EQ(font->Advance(U'\U0001F600', 10), font->Advance(U'?', 10));
}

TEST(AtlasFontLoadTest, AMissingFontIsReported) {
  engine::LogCapture log;
  EXPECT_EQ(engine::AtlasFont::Load("/no/such/font.ttf"), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "cannot be read"), 1);
}

}  // namespace
