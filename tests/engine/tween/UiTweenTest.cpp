/*
 * Tests tweens on interface elements: anchored position, colour and material alpha, and typed
 * text. The fixture sets up the interface and one canvas in a world that steps 0.05 s, so twenty
 * frames make a second. Each test puts an element on the canvas, starts a tween on it, steps the
 * world and reads the element's own properties back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSetup.h"

namespace {

using engine::Ease;
using engine::LoopMode;
using engine::UiTweens;
using engine::Vector2;
namespace ui = engine::ui;

class UiTweening : public ::testing::Test {
 protected:
  // The interface is installed before the first canvas component is made, and the canvas has to
  // exist before Element can hang anything under it.
  UiTweening() {
    ui::InstallUi(world);
    world.SetFrameDelta(0.05f);
    auto& c = world.CreateObject("Canvas").AddComponent<ui::Canvas>();
    canvas = &c.GetTransform();
  }

  // Builds a named child of the canvas with a rect of the given position, then adds the wanted
  // component and returns it. The object belongs to the world, so the reference is good until that
  // object is destroyed.
  template <class T>
  T& Element(const std::string& name, Vector2 position) {
    auto& o = world.CreateObject(name, *canvas);
    auto& r = o.AddComponent<ui::RectTransform>();
    r.SetSizeDelta(Vector2(100.0f));
    r.SetAnchoredPosition(position);
    return o.AddComponent<T>();
  }

  engine::World world;
  engine::Transform* canvas = nullptr;
};

TEST_F(UiTweening, ATitleSlidesInFromFiveHundredUnitsLeftWithTheFlashEase) {
  auto& title = Element<ui::RawImage>("WordsFront", Vector2(40.0f, 10.0f));
  ui::RectTransform& r = title.GetRectTransform();
  // The argument is worked out before From() moves the rect: 40 - 500 = -460 becomes the start and
  // the present 40 the end. Only x is driven, so y must stay at 10 throughout.
  UiTweens::AnchorPosX(r, r.AnchoredPosition().x - 500.0f, 0.3f).From().SetEase(Ease::FLASH);
  EXPECT_FLOAT_EQ(r.AnchoredPosition().x, -460.0f);
  EXPECT_FLOAT_EQ(r.AnchoredPosition().y, 10.0f);
  // Seven frames are 0.35 s, one more than the 0.3 s needs, so rounding in the summed frame times
  // cannot leave the tween short of its end.
  world.StepFrames(7);
  EXPECT_FLOAT_EQ(r.AnchoredPosition().x, 40.0f);
  EXPECT_FLOAT_EQ(r.AnchoredPosition().y, 10.0f);
}

TEST_F(UiTweening, ABoardDropsInFromAboveWithTheInElasticEase) {
  auto& board = Element<ui::Graphic>("Blackboard", Vector2(0.0f, 0.0f));
  ui::RectTransform& r = board.GetRectTransform();
  // With both options set, 500 is an offset from the present y and also the start, so the board
  // runs from 0 + 500 down to 0.
  UiTweens::AnchorPosY(r, 500.0f, 0.2f).SetRelative().From().SetEase(Ease::IN_ELASTIC);
  EXPECT_FLOAT_EQ(r.AnchoredPosition().y, 500.0f);
  world.StepFrames(5);
  EXPECT_FLOAT_EQ(r.AnchoredPosition().y, 0.0f);
}

TEST_F(UiTweening, APromptFadesBackAndForthForever) {
  auto& prompt = Element<ui::RawImage>("PressAnyKey", Vector2(0.0f));
  UiTweens::Fade(prompt, 0.0f, 2.0f).SetLoops(-1, LoopMode::YOYO);
  world.StepFrames(60);  // 3 s: half-way back up, the default ease played backwards
  // The fade runs from 1 to 0, and at 3 s it is met at position 0.5 on the way back: 1 - 0.75 =
  // 0.25. Red is checked because a fade may change alpha only.
  EXPECT_NEAR(prompt.GetColor().a, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(prompt.GetColor().r, 1.0f);
}

TEST_F(UiTweening, ColourAndMaterialAlphaTweens) {
  auto& stamp = Element<ui::RawImage>("Stamp", Vector2(0.0f));
  // The alpha of the material and that of the graphic's colour are separate values, so two tweens
  // can run on one element without disturbing each other. Halfway, the material has reached half
  // of 0.9.
  stamp.material.color.a = 0.9f;
  UiTweens::FadeMaterial(stamp, 0.0f, 1.0f).From().SetEase(Ease::LINEAR);
  EXPECT_FLOAT_EQ(stamp.material.color.a, 0.0f);
  UiTweens::Color(stamp, engine::Color(1.0f, 0.0f, 0.0f, 0.5f), 1.0f).SetEase(Ease::LINEAR);
  world.StepFrames(10);
  EXPECT_NEAR(stamp.material.color.a, 0.45f, 1e-5f);
  EXPECT_NEAR(stamp.GetColor().g, 0.5f, 1e-5f);
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(stamp.material.color.a, 0.9f);
  EXPECT_EQ(stamp.GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
}

TEST_F(UiTweening, ATitleFadesInHoldsAndFadesOutInOneSequence) {
  auto& name = Element<ui::RawImage>("StageName", Vector2(0.0f));
  bool done = false;
  auto seq = engine::Tweens::Sequence();
  // The From() inside the sequence already applies while the sequence is being built, so the title
  // is invisible before the first frame. The parts then take 0 to 1 s, 1 to 4 s and 4 to 6 s.
  seq.Append(UiTweens::Fade(name, 0.0f, 1.0f).From())
      .AppendInterval(3.0f)
      .Append(UiTweens::Fade(name, 0.0f, 2.0f))
      .OnComplete([&] { done = true; });
  EXPECT_FLOAT_EQ(name.GetColor().a, 0.0f);
  world.StepFrames(40);  // 2 s: faded in, holding
  EXPECT_FLOAT_EQ(name.GetColor().a, 1.0f);
  world.StepFrames(81);  // 6 s and a frame
  EXPECT_FLOAT_EQ(name.GetColor().a, 0.0f);
  EXPECT_TRUE(done);
  // Fading out changes alpha only; the object itself stays active.
  EXPECT_TRUE(name.GetSceneObject().ActiveSelf());
}

TEST_F(UiTweening, TypingIntoATextEndsWithTheWholeRichText) {
  auto& desc = Element<ui::Text>("Desc", Vector2(0.0f));
  const std::string words = "Save <color=#FF0000>Henry</color>";
  UiTweens::Type(desc, words, 1.0f);
  world.StepFrames(12);  // six of the ten characters
  EXPECT_EQ(desc.GetText(), "Save <color=#FF0000>H</color>");
  world.StepFrames(9);
  EXPECT_EQ(desc.GetText(), words);
}

TEST_F(UiTweening, DestroyingATextWhileItIsTypedEndsTheTypingQuietly) {
  engine::LogCapture log;
  auto& desc = Element<ui::Text>("Desc", Vector2(0.0f));
  auto h = UiTweens::Type(desc, "a long description", 1.0f);
  // Only a quarter of the typing is done when the text is destroyed, and the later frames run past
  // its planned end, where a surviving tween would still be writing.
  world.StepFrames(5);
  world.Destroy(desc.GetSceneObject());
  world.StepFrames(30);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
  EXPECT_EQ(log.Count(engine::LogKind::EXCEPTION), 0);
}

}  // namespace
