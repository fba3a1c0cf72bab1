// The window's font keeps the layout interface: advances grow with the size and differ per
// glyph; characters the main face lacks come from the wide fallback as they are first used, so
// every character of the game's texts has a glyph; the bold font is heavier, its fallback
// glyphs too; unknown glyphs fall back to '?', and a missing font file is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/TextLayout.h"
#include "engine/window/AtlasFont.h"

namespace {

using engine::AtlasFont;

// The distance label's unit, the zoom sign, and the characters of the planner's and the hex
// grid's diagnostics, which the log window shows.
const char32_t kGameText[] = U"\u00D7\u7C73寻路失败！在寻找的路径时列表元素个数超过上限。无法获得结果：";

int Coverage(const AtlasFont& font, char32_t c) {
  const AtlasFont::GlyphCell& cell = font.Cell(c);
  const int size = AtlasFont::kAtlasSize;
  int covered = 0;
  for (int y = static_cast<int>(cell.v0 * size); y < static_cast<int>(cell.v1 * size); ++y) {
    for (int x = static_cast<int>(cell.u0 * size); x < static_cast<int>(cell.u1 * size); ++x) {
      covered += font.Pixels()[static_cast<std::size_t>(y) * size + x] > 128 ? 1 : 0;
    }
  }
  return covered;
}

class AtlasFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {AtlasFont::kDefaultFile, AtlasFont::kBoldFile, AtlasFont::kWideFile}) {
      if (!std::filesystem::exists(f)) GTEST_SKIP() << f << " is not installed (scripts/install-deps)";
    }
    font = AtlasFont::LoadRegular();
    bold = AtlasFont::LoadBold();
    ASSERT_NE(font, nullptr);
    ASSERT_NE(bold, nullptr);
  }
  std::unique_ptr<AtlasFont> font;
  std::unique_ptr<AtlasFont> bold;
};

TEST_F(AtlasFontTest, MetricsScaleWithSizeAndDifferPerGlyph) {
  EXPECT_GT(font->Advance(U'W', 20), font->Advance(U'i', 20));
  EXPECT_NEAR(font->Advance(U'W', 40), 2.0f * font->Advance(U'W', 20), 1e-4f);
  EXPECT_GT(font->Ascent(20), 0.0f);
  EXPECT_LT(font->Ascent(20), font->LineHeight(20));
  EXPECT_GE(font->LineHeight(20), 20.0f);
}

TEST_F(AtlasFontTest, CellsHoldTheirGlyphsAndUnknownGlyphsUseQuestionMark) {
  const AtlasFont::GlyphCell& a = font->Cell(U'A');
  EXPECT_LT(a.u0, a.u1);
  EXPECT_LT(a.v0, a.v1);
  EXPECT_GT(Coverage(*font, U'A'), 50);
  EXPECT_FALSE(font->HasGlyph(U'\u0378'));
  const AtlasFont::GlyphCell& unknown = font->Cell(U'\u0378');
  const AtlasFont::GlyphCell& question = font->Cell(U'?');
  EXPECT_EQ(unknown.u0, question.u0);
  EXPECT_EQ(font->Advance(U'\u0378', 10), font->Advance(U'?', 10));
}

TEST_F(AtlasFontTest, WideCharactersJoinTheAtlasOnFirstUse) {
  const std::uint32_t before = font->Version();
  const float advance = font->Advance(U'\u7C73', 20);  // "米", measured by a layout
  EXPECT_GT(font->Version(), before);
  EXPECT_GT(advance, 1.5f * font->Advance(U'1', 20));
  EXPECT_NE(font->Cell(U'\u7C73').u0, font->Cell(U'?').u0);
  EXPECT_GT(Coverage(*font, U'\u7C73'), 200);
  // Once in, it stays: no new version for a second use.
  const std::uint32_t after = font->Version();
  font->Cell(U'\u7C73');
  EXPECT_EQ(font->Version(), after);
}

TEST_F(AtlasFontTest, EveryCharacterOfTheGamesTextsHasAGlyph) {
  std::u32string all(kGameText);
  // The texts the content shows: every JSON document under content/.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(VORLAT_SOURCE_DIR) + "/content")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all += engine::ui::DecodeUtf8(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  for (const char32_t c : all) {
    if (c < 32) continue;
    EXPECT_TRUE(font->HasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_TRUE(bold->HasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

TEST_F(AtlasFontTest, TheBoldFontIsHeavierInEveryScript) {
  EXPECT_TRUE(bold->IsBold());
  EXPECT_FALSE(font->IsBold());
  for (const char32_t c : {U'H', U'8', U'\u7C73'}) {
    EXPECT_GT(Coverage(*bold, c), Coverage(*font, c) * 11 / 10) << static_cast<unsigned>(c);
  }
}

TEST(AtlasFontLoadTest, MissingFontsAreReported) {
  engine::LogCapture log;
  EXPECT_EQ(AtlasFont::Load("/no/such/font.ttf"), nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "cannot be read"), 1);
  if (!std::filesystem::exists(AtlasFont::kDefaultFile)) GTEST_SKIP() << "DejaVu Sans is not installed";
  // A missing fallback leaves the font usable; what only it had shows as '?'.
  auto font = AtlasFont::Load(AtlasFont::kDefaultFile, {"/no/such/wide.ttc"});
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "wide.ttc"), 1);
  EXPECT_FALSE(font->HasGlyph(U'\u7C73'));
  EXPECT_EQ(font->Cell(U'\u7C73').u0, font->Cell(U'?').u0);
}

}  // namespace
