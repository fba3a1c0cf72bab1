// Vertical text moves each character's quad of a text element into columns read top to bottom.
// Headless glyphs are 0.5 × the font size wide and one font size high.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "framework/ui/VerticalText.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Daruvex::UI::VerticalText;
using engine::Vector2;
using engine::Vector3;

// Lifts every vertex to z = 5 and drops the last character's quad, as a mesh that is not four
// vertices for every character would.
class DropLastQuad : public engine::CopyableComponent<DropLastQuad>, public engine::ui::MeshModifier {
 public:
  void ModifyMesh(engine::ui::VertexBuffer& vb) override {
    std::vector<engine::ui::UIVertex> v = vb.Vertices();
    v.resize(v.size() >= 4 ? v.size() - 4 : 0);
    for (auto& x : v) x.position.z = 5.0f;
    vb.ReplaceWithQuads(v);
  }
};

class VerticalTextTest : public engine::ui::UiFixture {
 protected:
  engine::ui::Text& MakeText(const std::string& s, int fontSize, VerticalText::VerticalTextDirection direction,
                             float lineSpacing = 1.0f, bool dropLast = false) {
    engine::ui::Canvas& canvas = MakeCanvas();
    engine::ui::Text& t = MakeGraphic<engine::ui::Text>("Text", canvas.GetTransform(), Vector2(0.0f), Vector2(200, 100));
    t.GetRectTransform().SetPivot(Vector2(0.0f, 1.0f));
    t.SetFontSize(fontSize);
    t.SetLineSpacing(lineSpacing);
    t.SetText(s);
    if (dropLast) t.GetSceneObject().AddComponent<DropLastQuad>();
    t.GetSceneObject().AddComponent<VerticalText>().textDirection = direction;
    t.Rebuild();
    return t;
  }
  // The centre of character k's quad.
  static Vector2 Centre(const engine::ui::Text& t, int k) {
    const Vector3 c = (t.Mesh().GetVertex(4 * k).position + t.Mesh().GetVertex(4 * k + 2).position) * 0.5f;
    return Vector2(c.x, c.y);
  }
};

TEST_F(VerticalTextTest, CharactersRunDownColumnsFromTheRight) {
  engine::ui::Text& t = MakeText("AB\nC", 20, VerticalText::VerticalTextDirection::RIGHT_LEFT, 1.5f);
  EXPECT_EQ(t.GetRectTransform().Pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(Centre(t, 0), Vector2(90.0f, 40.0f));
  EXPECT_EQ(Centre(t, 1), Vector2(90.0f, 20.0f));
  EXPECT_EQ(Centre(t, 3), Vector2(90.0f - 20.0f * 1.5f, 40.0f));
  // The quads keep their size.
  EXPECT_EQ(t.Mesh().GetVertex(0).position.x - t.Mesh().GetVertex(2).position.x, -10.0f);
}

TEST_F(VerticalTextTest, LeftToRightStartsHalfAWholeFontSizeInFromTheLeft) {
  engine::ui::Text& t = MakeText("AB\nC", 21, VerticalText::VerticalTextDirection::LEFT_RIGHT);
  EXPECT_EQ(Centre(t, 0), Vector2(-90.0f, 40.0f));  // 21 / 2 is 10 in whole numbers
  EXPECT_EQ(Centre(t, 1), Vector2(-90.0f, 19.0f));
  EXPECT_EQ(Centre(t, 3), Vector2(-90.0f + 21.0f, 40.0f));
}

TEST_F(VerticalTextTest, LineBreaksStayAndAWrappedLineKeepsItsLastCharacter) {
  // An empty first line places nothing: its break stays where the layout put it.
  engine::ui::Text& lines = MakeText("\nA", 20, VerticalText::VerticalTextDirection::RIGHT_LEFT);
  ASSERT_EQ(lines.CachedLayout().LineCount(), 2);
  EXPECT_EQ(Centre(lines, 1), Vector2(70.0f, 40.0f));

  // 25 letters of width 10 wrap inside the word after 20 in a 200-wide rectangle.
  engine::ui::Text& wrapped = MakeText("ABCDEFGHIJKLMNOPQRSTUVWXY", 20, VerticalText::VerticalTextDirection::RIGHT_LEFT);
  ASSERT_EQ(wrapped.CachedLayout().LineCount(), 2);
  ASSERT_EQ(wrapped.CachedLayout().lines[1].startCharIdx, 20);
  EXPECT_EQ(Centre(wrapped, 19), Vector2(90.0f, 40.0f - 19.0f * 20.0f));
  EXPECT_EQ(Centre(wrapped, 20), Vector2(70.0f, 40.0f));
}

TEST_F(VerticalTextTest, AShortMeshIsPlacedAsFarAsItGoesAndDepthIsKept) {
  engine::ui::Text& t = MakeText("ABC", 20, VerticalText::VerticalTextDirection::RIGHT_LEFT, 1.0f, true);
  ASSERT_EQ(t.Mesh().VertexCount(), 8);
  EXPECT_EQ(Centre(t, 1), Vector2(90.0f, 20.0f));
  EXPECT_EQ(t.Mesh().GetVertex(4).position.z, 5.0f);
}

TEST_F(VerticalTextTest, InactiveItLeavesTheLayoutAlone) {
  engine::ui::Canvas& canvas = MakeCanvas();
  engine::ui::Text& t = MakeGraphic<engine::ui::Text>("Text", canvas.GetTransform(), Vector2(0.0f), Vector2(200, 100));
  t.SetFontSize(20);
  t.SetText("AB");
  auto& vertical = t.GetSceneObject().AddComponent<VerticalText>();
  world.Step();
  EXPECT_EQ(Centre(t, 1), Vector2(90.0f, 20.0f));
  vertical.SetEnabled(false);  // the text is rebuilt as it lays out on its own
  world.Step();
  EXPECT_EQ(Centre(t, 1), Vector2(-100.0f + 15.0f, 40.0f));
}

}  // namespace
