#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

class TextTest : public UiFixture {
 protected:
  TextTest() {
    Canvas& canvas = MakeCanvas();
    // 200 × 100, pivot at the centre: the rect spans x −100..100, y −50..50.
    text = &MakeGraphic<Text>("Label", canvas.GetTransform(), Vector2(0.0f), Vector2(200.0f, 100.0f));
    text->SetFontSize(20);  // advance 10, ascent 16, line height 20
  }
  Text* text = nullptr;
};

TEST_F(TextTest, FourVerticesPerCharacterWithFixedMetricsAndZeroAreaSpaces) {
  text->SetText("ab c");
  text->Rebuild();
  const VertexBuffer& m = text->Mesh();
  ASSERT_EQ(m.VertexCount(), 16);
  // 'a': top-left, top-right, bottom-right, bottom-left from the rect's top-left.
  EXPECT_EQ(m.GetVertex(0).position, Vector3(-100.0f, 50.0f, 0.0f));
  EXPECT_EQ(m.GetVertex(1).position, Vector3(-90.0f, 50.0f, 0.0f));
  EXPECT_EQ(m.GetVertex(2).position, Vector3(-90.0f, 30.0f, 0.0f));
  EXPECT_EQ(m.GetVertex(3).position, Vector3(-100.0f, 30.0f, 0.0f));
  // The space collapses onto the pen position on the baseline (top − ascent).
  for (int i = 8; i < 12; ++i) EXPECT_EQ(m.GetVertex(i).position, Vector3(-80.0f, 34.0f, 0.0f)) << i;
  EXPECT_EQ(m.GetVertex(12).position.x, -70.0f);
}

TEST_F(TextTest, RichTextTagsAreStrippedAndColourTheirCharacters) {
  text->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
  text->SetText("a<color=#FF0000>bc</color>d\ne");
  const TextLayout& layout = text->CachedLayout();
  EXPECT_EQ(layout.characters, U"abcd\ne");
  ASSERT_EQ(layout.LineCount(), 2);
  EXPECT_EQ(layout.lines[0].startCharIdx, 0);
  EXPECT_EQ(layout.lines[1].startCharIdx, 5);  // in the stripped text
  EXPECT_FLOAT_EQ(layout.lines[0].topY, 50.0f);
  EXPECT_FLOAT_EQ(layout.lines[1].topY, 30.0f);
  EXPECT_FLOAT_EQ(layout.lines[1].height, 20.0f);
  EXPECT_EQ(layout.characterCountVisible, 6);
  text->Rebuild();
  ASSERT_EQ(text->Mesh().VertexCount(), 24);
  EXPECT_EQ(text->Mesh().GetVertex(0).color, Color32(255, 255, 255, 128));
  EXPECT_EQ(text->Mesh().GetVertex(4).color, Color32(255, 0, 0, 128));  // tag colour, text alpha
  EXPECT_EQ(text->Mesh().GetVertex(12).color, Color32(255, 255, 255, 128));

  // With rich text off, or a tag that is not one, the tags are characters.
  text->SetSupportRichText(false);
  EXPECT_EQ(text->CachedLayout().CharacterCount(), 29);
  text->SetSupportRichText(true);
  text->SetText("<color=#GG0000>x</color>");
  EXPECT_EQ(text->CachedLayout().characters, U"<color=#GG0000>x</color>");
}

TEST_F(TextTest, WrapsAtSpacesAlignsAndMeasures) {
  struct Case {
    const char* name;
    TextAnchor anchor;
    float firstX, firstTop;
  };
  // "hello world" wraps after the space in 200 px (11 × 10 = 110 fits; use 12 chars per line).
  text->GetRectTransform().SetSizeDelta(Vector2(100.0f, 100.0f));  // 10 characters per line
  text->SetText("hello world again");
  const Case cases[] = {
      {"upper left", TextAnchor::UPPER_LEFT, -50.0f, 50.0f},
      {"middle centre", TextAnchor::MIDDLE_CENTER, -25.0f, 30.0f},  // "hello" 50 wide; 3 lines of 60
      {"lower right", TextAnchor::LOWER_RIGHT, 0.0f, 10.0f},
  };
  for (const Case& c : cases) {
    text->SetAlignment(c.anchor);
    const TextLayout& layout = text->CachedLayout();
    ASSERT_EQ(layout.LineCount(), 3) << c.name;
    EXPECT_EQ(layout.lines[1].startCharIdx, 6) << c.name;   // "world "
    EXPECT_EQ(layout.lines[2].startCharIdx, 12) << c.name;  // "again"
    EXPECT_FLOAT_EQ(layout.characterInfo[0].cursorPos.x, c.firstX) << c.name;
    EXPECT_FLOAT_EQ(layout.lines[0].topY, c.firstTop) << c.name;
  }
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 170.0f);  // unwrapped
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 60.0f);
  // A word longer than a line breaks inside.
  text->SetText("abcdefghijklmno");
  EXPECT_EQ(text->CachedLayout().LineCount(), 2);
  EXPECT_EQ(text->CachedLayout().lines[1].startCharIdx, 10);
  // Without wrapping only line breaks start lines; resizing lays out again.
  text->SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
  EXPECT_EQ(text->CachedLayout().LineCount(), 1);
}

TEST_F(TextTest, TypingGrowsTheMeshCharacterByCharacterAndCountsCodePoints) {
  // A typing effect writes whole tags and one more character each step.
  const char* steps[] = {"Z", "Zo", "Zo\xC3\xAB", "Zo\xC3\xAB ", "Zo\xC3\xAB <color=#00FF00>o</color>",
                         "Zo\xC3\xAB <color=#00FF00>ok</color>"};
  int expected = 4;
  for (const char* step : steps) {
    text->SetText(step);
    text->Rebuild();
    EXPECT_EQ(text->Mesh().VertexCount(), expected) << step;
    expected += 4;
  }
  EXPECT_EQ(text->CachedLayout().characters, U"Zo\u00EB ok");
  // A cut UTF-8 sequence is one replacement character, not a crash.
  text->SetText("Zo\xC3");
  EXPECT_EQ(text->CachedLayout().characters, U"Zo\uFFFD");
}

TEST_F(TextTest, WideCharactersMeasureAWholeSizeHeadless) {
  // The distance label: two digits at half a size, "米" a whole one; the style keeps the metrics.
  text->SetText("12\u7C73");
  text->SetFontStyle(FontStyle::BOLD);
  text->SetHorizontalOverflow(HorizontalWrapMode::OVERFLOW);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 40.0f);
  for (const char32_t wide : {U'\u7C73', U'\u5BFB', U'\uFF01', U'\u3002', U'\uAC00'}) {
    EXPECT_TRUE(IsWideCharacter(wide)) << static_cast<unsigned>(wide);
    EXPECT_FLOAT_EQ(GlyphAdvance(nullptr, wide, 20), 20.0f);
  }
  for (const char32_t narrow : {U'a', U'\u00D7', U'\u00EB', U'\u2014'}) {
    EXPECT_FALSE(IsWideCharacter(narrow)) << static_cast<unsigned>(narrow);
    EXPECT_FLOAT_EQ(GlyphAdvance(nullptr, narrow, 20), 10.0f);
  }
}

}  // namespace
}  // namespace engine::ui
