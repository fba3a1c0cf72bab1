// The immediate-mode GUI's fonts hold the game's characters in both styles, built headless into
// an ImGui atlas.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/window/AtlasFont.h"
#include "engine/window/GuiFonts.h"

namespace {

TEST(GuiFontsTest, BothStylesHoldTheGamesCharacters) {
  for (const char* f : {engine::AtlasFont::kDefaultFile, engine::AtlasFont::kBoldFile, engine::AtlasFont::kWideFile}) {
    if (!std::filesystem::exists(f)) GTEST_SKIP() << f << " is not installed (scripts/install-deps)";
  }
  ImFontAtlas atlas;
  engine::GuiFonts fonts;
  fonts.AddTo(atlas);
  ASSERT_TRUE(atlas.Build());
  ASSERT_NE(fonts.Regular(), nullptr);
  ASSERT_NE(fonts.Bold(), nullptr);
  EXPECT_EQ(atlas.Fonts[0], fonts.Regular());  // ImGui's default
  // The zoom and distance labels, and the planner's diagnostics in the log window.
  for (const char32_t c : std::u32string(U"A9%\u00D7\u7C73寻路失败！在寻找的路径时列表元素个数超过上限。无法获得结果：")) {
    for (ImFont* font : {fonts.Regular(), fonts.Bold()}) {
      EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << "U+" << std::hex
                                                                             << static_cast<unsigned>(c);
    }
  }
  // Bold is wider, Latin and merged Chinese alike.
  for (const ImWchar c : {ImWchar('H'), ImWchar(0x7C73)}) {
    EXPECT_GT(fonts.Bold()->FindGlyphNoFallback(c)->AdvanceX, fonts.Regular()->FindGlyphNoFallback(c)->AdvanceX - 0.01f);
  }
}

}  // namespace
