/*
 * Tests the events and the controls built on them: toggles and their groups, buttons, scroll areas
 * and state tints. Some tests call a control's own methods with a hand-made pointer event; others
 * send the pointer through the event system, so that the control under it has to be found first.
 * Listeners write to a log or a counter, which lets a test check the order and number of reports
 * as well as the final state.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

TEST(UiEvent, InvokesInAdditionOrderOverASnapshotAndCopiesEmpty) {
  Event<int> e;
  std::vector<std::string> log;
  ListenerId second = 0;
  e.AddListener([&](int v) {
    log.push_back("a" + std::to_string(v));
    // Each run of the first listener adds another one. An invocation works on the list as it was
    // when it began, so the one added during Invoke(1) first runs in Invoke(2), and the one added
    // there does not run at all.
    e.AddListener([&](int w) { log.push_back("late" + std::to_string(w)); });
  });
  second = e.AddListener([&](int v) { log.push_back("b" + std::to_string(v)); });
  e.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
  e.RemoveListener(second);
  log.clear();
  e.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "late2"}));
  // At this point e holds three listeners, the first one and two late ones, yet the copy starts
  // with none.
  const Event<int> copy = e;
  EXPECT_EQ(copy.ListenerCount(), 0);
  e.RemoveAllListeners();
  EXPECT_EQ(e.ListenerCount(), 0);
}

class ControlsTest : public UiFixture {
 protected:
  // A reference member has to be bound in the initialiser list; the canvas comes from the base
  // fixture, which is complete by then.
  ControlsTest() : canvas(MakeCanvas()) {}
  Canvas& canvas;
};

TEST_F(ControlsTest, ToggleGroupTurnsTheOldToggleOffBeforeTheNewOneReportsOn) {
  SceneObject& groupObject = world.CreateObject("Tabs", canvas.GetTransform());
  auto& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  Toggle* toggles[3];
  for (int i = 0; i < 3; ++i) {
    Graphic& g = MakeGraphic("Tab" + std::to_string(i), groupObject.GetTransform());
    Toggle& t = g.GetSceneObject().AddComponent<Toggle>();
    t.SetGroup(&group);
    // The index is captured by value because the loop variable changes and is gone when the
    // listener runs. The log is captured by reference so that all three toggles write into one
    // sequence.
    t.onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles[i] = &t;
  }
  toggles[0]->SetIsOn(true);
  // Toggle 0 has to report off first, so that a listener hearing "2 on" finds the old one already
  // off.
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(log, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
  EXPECT_FALSE(toggles[0]->IsOn());
  toggles[2]->SetIsOn(true);  // unchanged: nothing
  EXPECT_EQ(log.size(), 3u);

  // A click on the on toggle of a group that forbids all-off changes nothing; allowed, it turns off.
  PointerEvent click;
  toggles[2]->OnPointerClick(click);
  EXPECT_TRUE(toggles[2]->IsOn());
  group.allowSwitchOff = true;
  toggles[2]->OnPointerClick(click);
  EXPECT_FALSE(toggles[2]->IsOn());
  EXPECT_FALSE(group.AnyTogglesOn());
  // The state changes and the group sees it, but no listener is told, so the last entry is still
  // the one from the click.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(log.back(), "2 off");
  EXPECT_TRUE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, ToggleShowsItsOnGraphicOnlyWhileOn) {
  Graphic& box = MakeGraphic("Box", canvas.GetTransform());
  Graphic& check = MakeGraphic("Check", box.GetTransform());
  Toggle& t = box.GetSceneObject().AddComponent<Toggle>();
  t.graphic = &check;
  // Setting the state without notifying still has to update the graphic. It also gives the test a
  // known off state to begin from.
  t.SetIsOnWithoutNotify(false);
  EXPECT_EQ(check.RenderAlpha(), 0.0f);
  t.SetIsOn(true);
  EXPECT_EQ(check.RenderAlpha(), 1.0f);
  EXPECT_EQ(t.targetGraphic.Get(), &box);  // taken from its own object
}

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
  Graphic& g = MakeGraphic("Play", canvas.GetTransform());
  Button& b = g.GetSceneObject().AddComponent<Button>();
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  // Three clicks are sent and one counts: the second meets a disabled button and the third comes
  // from the right mouse button.
  PointerEvent e;
  b.OnPointerClick(e);
  b.SetInteractable(false);
  b.OnPointerClick(e);
  b.SetInteractable(true);
  e.button = PointerButton::RIGHT;
  b.OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ScrollAreaNormalisedPositions) {
  // A 200 × 100 viewport over a 600 × 300 content anchored at the viewport's top left.
  RectTransform& view = MakeRect("Viewport", canvas.GetTransform(), Vector2(0.0f), Vector2(200.0f, 100.0f));
  auto& scroll = view.GetSceneObject().AddComponent<ScrollArea>();
  RectTransform& content = MakeRect("Content", view.GetTransform(), Vector2(0.0f), Vector2(600.0f, 300.0f));
  content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  content.SetPivot(Vector2(0.0f, 1.0f));
  content.SetAnchoredPosition(Vector2(0.0f));
  scroll.content = &content;
  // Left edges meet: 0 across; the top edges meet: 1 up (counted from the bottom).
  EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
  // The content is 600 - 200 = 400 wider than the viewport, so half of that range moves it 200 to
  // the left.
  scroll.SetHorizontalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -200.0f);
  EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.5f);
  // The vertical range is 300 - 100 = 200, and 1 already means that the top edges meet. A value of
  // 1.5 therefore puts the content's top 100 below the viewport's top.
  scroll.SetVerticalNormalizedPosition(1.5f);  // not clamped: reads back what was set
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.5f);

  // A content not larger than the viewport reads 0 and does not move.
  content.SetSizeDelta(Vector2(150.0f, 100.0f));
  EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
  const Vector2 before = content.AnchoredPosition();
  scroll.SetHorizontalNormalizedPosition(0.7f);
  EXPECT_EQ(content.AnchoredPosition(), before);
}

TEST_F(ControlsTest, ControlsTintTheirTargetByStateAndTheDrawListShowsIt) {
  Graphic& g = MakeGraphic("Play", canvas.GetTransform());
  Button& b = g.GetSceneObject().AddComponent<Button>();
  // Presses the pointer over the button and keeps it there; the tint changes during the call,
  // before the world is stepped.
  events->ProcessPointer(kMousePointerId, false, Vector2(640.0f, 360.0f), true, false, true, Vector2(0.0f));
  EXPECT_EQ(g.RenderTint(), b.colors.pressedColor);
  world.Step();
  std::vector<DrawItem> items;
  world.GetSystem<CanvasSystem>()->CaptureDrawList(world, items);
  ASSERT_EQ(items.size(), 1u);
  // The tint is multiplied into the vertex colour: 255 × 0.784 is 200 for red, green and blue, and
  // alpha stays full.
  EXPECT_EQ(items[0].colors[0], Color32(200, 200, 200, 255));  // white × 0.784
  events->ProcessPointer(kMousePointerId, false, Vector2(640.0f, 360.0f), false, true, false, Vector2(0.0f));
  // The pointer was released but is still over the button, so the tint goes to highlighted and not
  // to normal.
  EXPECT_EQ(g.RenderTint(), b.colors.highlightedColor);
  b.SetInteractable(false);
  EXPECT_EQ(g.RenderTint(), b.colors.disabledColor);
  // Moves the pointer off the button while it is disabled, so that enabling it again leads to the
  // normal colour and not the highlighted one.
  events->ProcessPointer(kMousePointerId, false, Vector2(0.0f), false, false, false, Vector2(0.0f));
  b.SetInteractable(true);
  EXPECT_EQ(g.RenderTint(), b.colors.normalColor);
}

TEST_F(ControlsTest, TheWheelScrollsTheContentUnderThePointer) {
  RectTransform& view = MakeRect("Viewport", canvas.GetTransform(), Vector2(0.0f), Vector2(200.0f, 100.0f));
  auto& scroll = view.GetSceneObject().AddComponent<ScrollArea>();
  // The graphic gives the pointer something to hit in the viewport, as the content is a bare rect.
  view.GetSceneObject().AddComponent<Graphic>();
  RectTransform& content = MakeRect("Content", view.GetTransform(), Vector2(0.0f), Vector2(200.0f, 300.0f));
  scroll.content = &content;
  scroll.scrollSensitivity = 10.0f;
  scroll.horizontal = false;
  const float before = content.AnchoredPosition().y;
  // A wheel step of 2 times the sensitivity of 10 moves the content by 20, and a positive step
  // lowers it. The content is 200 taller than the viewport, so there is room to move.
  events->ProcessPointer(kMousePointerId, false, Vector2(640.0f, 360.0f), false, false, false, Vector2(0.0f, 2.0f));
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, before - 20.0f);
}

}  // namespace
}  // namespace engine::ui
