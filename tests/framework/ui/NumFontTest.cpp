// Numbers as rows of digit images: which children a value gives, the length limit, and the
// digit objects shared by every number font through one pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/ui/NumFont.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Daruvex::UI::NumFont;
using Daruvex::UI::NumFontAsset;
using Strings = std::vector<std::string>;

class NumFontTest : public engine::ui::UiFixture {
 protected:
  NumFontTest() : canvas(MakeCanvas()) {
    auto asset = std::make_shared<NumFontAsset>();
    for (int d = 0; d < NumFontAsset::kDigits; ++d) {
      sprites.push_back(std::make_shared<engine::Sprite>());
      asset->numSprites[static_cast<std::size_t>(d)] = engine::AssetRef<engine::Sprite>(sprites.back());
    }
    digits = engine::AssetRef<NumFontAsset>(asset);
  }

  NumFont& Font(int fixedNumLength = 0, bool paddingByZero = false) {
    engine::SceneObject& o = MakeRect("Score", canvas.GetTransform()).GetSceneObject();
    o.SetLayer(5);
    NumFont& f = o.AddComponent<NumFont>();
    f._numFontAsset = digits;
    f.fixedNumLength = fixedNumLength;
    f.paddingByZero = paddingByZero;
    return f;
  }

  // Each child as the digit its sprite shows, "ph" for an invisible placeholder (showing the
  // zero), "?" for anything else.
  Strings Row(const NumFont& f) const {
    Strings out;
    const engine::Transform& t = f.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
      const engine::SceneObject& child = t.GetChild(i)->GetSceneObject();
      const auto* image = child.GetComponent<engine::ui::Image>();
      EXPECT_EQ(child.Name(), "Num");
      EXPECT_EQ(child.Layer(), 5);
      EXPECT_TRUE(child.ActiveSelf());
      std::string s = "?";
      for (int d = 0; d < NumFontAsset::kDigits; ++d) {
        if (image != nullptr && image->GetSprite() == sprites[static_cast<std::size_t>(d)].get()) s = std::to_string(d);
      }
      if (image != nullptr && image->GetColor().a == 0.0f) s = s == "0" ? "ph" : "?";
      out.push_back(s);
    }
    return out;
  }
  static Strings DigitsOf(const std::string& number) {
    Strings out;
    for (char c : number) out.emplace_back(1, c);
    return out;
  }
  // Pooled digit objects waiting in the scene: inactive roots named "Num".
  int WaitingDigits() {
    int n = 0;
    world.ForEachRoot([&](engine::SceneObject& o) { n += o.Name() == "Num" && !o.IsDestroyed() && !o.ActiveSelf(); });
    return n;
  }

  engine::ui::Canvas& canvas;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::AssetRef<NumFontAsset> digits;
};

TEST_F(NumFontTest, ValuesBecomeRowsOfDigits) {
  const struct {
    std::uint64_t value;
    int fixed;
    bool zeros;
    Strings row;
  } cases[] = {
      {0, 0, false, {"0"}},
      {1205, 0, false, {"1", "2", "0", "5"}},
      {42, 5, false, {"ph", "ph", "ph", "4", "2"}},
      {42, 5, true, {"0", "0", "0", "4", "2"}},
      {1205, 4, false, {"1", "2", "0", "5"}},
      {99'999'999, 8, false, DigitsOf("99999999")},  // fits exactly, whatever a float would say
      {UINT64_MAX, 0, false, DigitsOf("18446744073709551615")},
      {UINT64_MAX, 20, true, DigitsOf("18446744073709551615")},
      {1'000'000'000'000'000'000ull, 19, false, DigitsOf("1000000000000000000")},
  };
  for (const auto& c : cases) {
    NumFont& f = Font(c.fixed, c.zeros);
    f._val = c.value;
    f.OnFirstFrame();
    EXPECT_EQ(Row(f), c.row) << c.value << " in " << c.fixed << " places";
  }
}

TEST_F(NumFontTest, AValueTooLongForItsPlacesIsIgnoredAndTheNextOneShows) {
  NumFont& f = Font(3);
  world.Step();
  EXPECT_EQ(Row(f), (Strings{"ph", "ph", "0"}));
  f.SetValue(1000);
  EXPECT_EQ(f.Value(), 0u);
  EXPECT_EQ(Row(f), (Strings{"ph", "ph", "0"}));
  f.SetValue(999);
  EXPECT_EQ(Row(f), (Strings{"9", "9", "9"}));
  NumFont& eight = Font(8);
  eight.SetValue(100'000'000);  // nine places
  EXPECT_EQ(eight.Value(), 0u);

  // The value already shown changes nothing: the same objects stay.
  const engine::SceneObject* first = &f.GetTransform().GetChild(0)->GetSceneObject();
  f.SetValue(999);
  EXPECT_EQ(&f.GetTransform().GetChild(0)->GetSceneObject(), first);

  // A stored value too long for the places builds nothing before the first frame.
  NumFont& stored = Font(3);
  stored._val = 1000;
  world.Step();
  EXPECT_EQ(stored.GetTransform().ChildCount(), 0);
  stored.SetValue(7);
  EXPECT_EQ(Row(stored), (Strings{"ph", "ph", "7"}));
}

TEST_F(NumFontTest, ADigitWithoutAPictureAddsNothing) {
  digits->numSprites[3] = engine::AssetRef<engine::Sprite>();
  NumFont& f = Font();
  f.SetValue(1305);
  EXPECT_EQ(Row(f), (Strings{"1", "0", "5"}));
  NumFont& padded = Font(4);
  padded.SetValue(1305);  // the missing place is padded
  EXPECT_EQ(Row(padded), (Strings{"ph", "1", "0", "5"}));
  NumFont& none = Font();
  none._numFontAsset = engine::AssetRef<NumFontAsset>();
  none.SetValue(12);
  EXPECT_EQ(none.GetTransform().ChildCount(), 0);
}

TEST_F(NumFontTest, ThePoolKeepsTenDigitsAndTheRestGo) {
  NumFont& f = Font();
  world.Step();  // the first frame shows the 0
  f.SetValue(123'456'789'012ull);
  ASSERT_EQ(f.GetTransform().ChildCount(), 12);
  f.SetValue(5);
  // Ten went to the pool and one came back for the 5; two were destroyed.
  EXPECT_EQ(Row(f), (Strings{"5"}));
  EXPECT_EQ(WaitingDigits(), 9);
  world.Step();
  EXPECT_EQ(WaitingDigits(), 9);
}

// An invisible placeholder of one font, reused as a padding zero of another, must be seen.
TEST_F(NumFontTest, APaddingZeroIsVisibleWhateverItsObjectWasBefore) {
  NumFont& a = Font(4);
  a.SetValue(7);  // three placeholders and the 7
  a.fixedNumLength = 0;
  a.SetValue(9);  // the four go to the pool; the 9 takes the first placeholder back
  NumFont& b = Font(3, true);
  b.SetValue(5);  // the 5 and the first padding zero take placeholders from the pool
  EXPECT_EQ(Row(b), (Strings{"0", "0", "5"}));
}

TEST_F(NumFontTest, DigitsThatDiedWithTheirSceneAreNeverHandedOut) {
  engine::Scene& level = world.CreateScene("Level");
  world.SetActiveScene(level);
  NumFont& f = Font();
  f.SetValue(12345);
  f.SetValue(6);  // four digits wait in the pool, in the level
  world.UnloadScene(level);
  engine::Scene& next = world.CreateScene("Next");
  world.SetActiveScene(next);
  engine::ui::Canvas& c = MakeCanvas("Canvas2");
  engine::SceneObject& o = MakeRect("Score", c.GetTransform()).GetSceneObject();
  NumFont& g = o.AddComponent<NumFont>();
  g._numFontAsset = digits;
  g.SetValue(77);
  ASSERT_EQ(g.GetTransform().ChildCount(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(g.GetTransform().GetChild(i)->GetSceneObject().IsDestroyed());
  world.Step();
}

TEST_F(NumFontTest, DocumentsGiveTheValueAndANegativeOneReadsAsZero) {
  NumFont& f = Font();
  EXPECT_TRUE(engine::ReadJsonText(R"({"_val": 1205, "fixedNumLength": 6, "paddingByZero": true})", f).Ok());
  EXPECT_EQ(f.Value(), 1205u);
  EXPECT_EQ(f.fixedNumLength, 6);
  EXPECT_TRUE(f.paddingByZero);
  engine::LogCapture log;
  EXPECT_TRUE(engine::ReadJsonText(R"({"_val": -5})", f).Ok());
  EXPECT_EQ(f.Value(), 0u);
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 1);
  world.Step();
  EXPECT_EQ(Row(f), (Strings{"0", "0", "0", "0", "0", "0"}));
}

}  // namespace
