// The tab container: the current tab follows the toggles of its group, tab changes are announced
// in the group's order, and tabs are added, found, removed and rebuilt.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GestureFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/TabView.h"

namespace Daruvex::UI {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::Toggle;

// Three 100 x 40 tabs A, B, C side by side in a 300 x 40 strip at the screen's centre; `on` names
// the tab whose toggle is on before the first frame ('\0' for none).
class TabFixture : public GestureFixture {
 protected:
  // The root carries the ToggleGroup and the TabView, and its Contents child holds the tabs. Each
  // tab is an off-image with the Toggle on it and an on-image as its child. The tabs go straight
  // into _tabs rather than through AddTab, as if they had been set up in advance.
  TabView& MakeTabs(char on = 'A', bool allowSwitchOff = false) {
    engine::ui::RectTransform& root = MakeRect("Tabs", canvas.GetTransform(), Vector2(0.0f), Vector2(300.0f, 40.0f));
    auto& group = root.GetSceneObject().AddComponent<engine::ui::ToggleGroup>();
    group.allowSwitchOff = allowSwitchOff;
    engine::ui::RectTransform& contents =
        MakeRect("Contents", root.GetTransform(), Vector2(0.0f), Vector2(300.0f, 40.0f));
    contents.GetSceneObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    TabView& tabs = root.GetSceneObject().AddComponent<TabView>();
    tabs.contents = &contents;
    for (const char name : {'A', 'B', 'C'}) {
      engine::ui::Image& off = MakeGraphic<engine::ui::Image>(std::string(1, name), contents.GetTransform(),
                                                              Vector2(0.0f), Vector2(100.0f, 40.0f));
      engine::ui::Image& onImage = MakeGraphic<engine::ui::Image>(TabView::kSwitchOnName, off.GetTransform());
      // The on-image lies over the tab, so it is taken out of hit testing and a tap lands on the
      // off-image, the object that has the Toggle.
      onImage.raycastTarget = false;
      Toggle& toggle = off.GetSceneObject().AddComponent<Toggle>();
      toggle.targetGraphic = &off;
      toggle.graphic = &onImage;
      // The state is set silently and before the toggle joins the group, so setting up the tabs
      // raises no toggle event.
      toggle.SetIsOnWithoutNotify(name == on);
      toggle.SetGroup(&group);
      tabs._tabs.emplace_back(&off.GetSceneObject());
    }
    // The listener is in place before the first frame. Tests that then expect an exact list
    // therefore also prove that finding the first current tab announces nothing.
    tabs.onTabChanged.AddListener(
        [this](int idx, const std::string& name) { heard.push_back(fmt::format("{} {}", idx, name)); });
    world.Step();  // the first frame finds the group and the current tab
    return tabs;
  }
  // The index is the position in _tabs at the time of the call, so after a removal the same number
  // can mean another tab.
  static Toggle& ToggleOf(const TabView& tabs, int i) {
    return *tabs._tabs[static_cast<std::size_t>(i)]->GetComponent<Toggle>();
  }
  static std::string Current(const TabView& tabs) { return tabs.CurTab() ? tabs.CurTab()->Name() : "none"; }

  std::vector<std::string> heard;
};

TEST_F(TabFixture, SwitchingTabsAnnouncesTheOldTabGoingOffThenTheNewOne) {
  TabView& tabs = MakeTabs('A');
  EXPECT_EQ(Current(tabs), "A");
  ToggleOf(tabs, 1).SetIsOn(true);
  // One switch gives two announcements, each with the index and name of the tab whose toggle
  // changed: A going off, then B going on. A listener can't take each call to mean a newly chosen
  // tab.
  EXPECT_EQ(heard, (std::vector<std::string>{"0 A", "1 B"}));
  EXPECT_EQ(Current(tabs), "B");
  EXPECT_FALSE(ToggleOf(tabs, 0).IsOn());
  // By a tap on C, through the group.
  heard.clear();
  // The tabs are 100 wide and C's centre lies 100 to the right of the strip's, so on a 1280 x 720
  // screen the tap goes to 640 + 100 = 740, at half the height.
  Run("1 tap 740 360\n", 1.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"1 B", "2 C"}));
  EXPECT_EQ(Current(tabs), "C");
  EXPECT_EQ(ToggleOf(tabs, 2).graphic->RenderAlpha(), 1.0f);
  EXPECT_EQ(ToggleOf(tabs, 1).graphic->RenderAlpha(), 0.0f);
}

TEST_F(TabFixture, TurningTheCurrentTabOffAnnouncesItAgainAndKeepsIt) {
  // The group must allow switching off here, or its last toggle that is on could not be turned
  // off.
  TabView& tabs = MakeTabs('B', true);
  ToggleOf(tabs, 1).SetIsOn(false);
  // B is announced for going off, and no second entry follows because no other tab comes on. The
  // current tab is left as it was until RefreshTabs reads the toggles again.
  EXPECT_EQ(heard, (std::vector<std::string>{"1 B"}));
  EXPECT_EQ(Current(tabs), "B");
  tabs.RefreshTabs();  // until the tabs are looked at again
  EXPECT_EQ(Current(tabs), "none");
  EXPECT_EQ(tabs._curTabIdx, -1);
}

TEST_F(TabFixture, WithNoTabOnThereIsNoCurrentTab) {
  // No tab has this name, so all three toggles start off.
  TabView& tabs = MakeTabs('\0', true);
  EXPECT_EQ(tabs._curTabIdx, -1);
  EXPECT_EQ(tabs.CurTab(), nullptr);
  ToggleOf(tabs, 2).SetIsOn(true);
  // There is a single entry, since no other tab had to go off first.
  EXPECT_EQ(heard, (std::vector<std::string>{"2 C"}));
}

TEST_F(TabFixture, AnAddedTabIsFoundByNameGroupedAndBecomesCurrentWhenOn) {
  TabView& tabs = MakeTabs('A');
  const auto off = std::make_shared<engine::Sprite>();
  const auto on = std::make_shared<engine::Sprite>();
  // The new tab is appended after A, B and C, which gives it index 3. It starts off, so A stays
  // current until the toggle is switched below.
  SceneObject& x = tabs.AddTab("X", off.get(), on.get());
  EXPECT_EQ(tabs.GetTab("X"), &x);
  EXPECT_EQ(tabs.GetTab("Y"), nullptr);
  EXPECT_EQ(x.GetTransform().Parent(), &tabs.contents->GetTransform());
  const auto& rect = *x.GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(rect.Pivot(), Vector2(0.5f));
  EXPECT_EQ(rect.AnchorMin(), Vector2(0.0f));
  EXPECT_EQ(rect.AnchorMax(), Vector2(1.0f));
  EXPECT_EQ(rect.OffsetMin(), Vector2(0.0f));
  EXPECT_EQ(rect.OffsetMax(), Vector2(1.0f));
  Toggle& toggle = *x.GetComponent<Toggle>();
  EXPECT_EQ(x.GetComponent<engine::ui::Image>()->GetSprite(), off.get());
  ASSERT_NE(toggle.graphic.Get(), nullptr);
  EXPECT_EQ(toggle.graphic->GetSceneObject().Name(), "SwitchOn");
  // The toggle holds its graphic as a base type. The cast is valid because AddTab puts an Image
  // there.
  EXPECT_EQ(static_cast<engine::ui::Image*>(toggle.graphic.Get())->GetSprite(), on.get());
  EXPECT_EQ(toggle.graphic->RenderAlpha(), 0.0f);
  toggle.SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"0 A", "3 X"}));
  EXPECT_EQ(Current(tabs), "X");
  // A went off without being touched here, which shows that the new toggle joined the same group.
  EXPECT_FALSE(ToggleOf(tabs, 0).IsOn());
  EXPECT_EQ(toggle.graphic->RenderAlpha(), 1.0f);
}

TEST_F(TabFixture, RemovingATabRaisesNothingAndLeavesStrangersAlone) {
  TabView& tabs = MakeTabs('B', true);
  // The reference is copied before the removal because the list entry goes away with the tab. It
  // reads as empty afterwards, since removing a tab destroys its object by default.
  const engine::Ref<SceneObject> b = tabs._tabs[1];
  tabs.RemoveTab(b.Get());
  EXPECT_FALSE(b);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(tabs._tabs.size(), 2u);
  // B was the current tab. Removing it leaves none, and no neighbour is chosen in its place.
  EXPECT_EQ(Current(tabs), "none");
  ToggleOf(tabs, 0).SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"0 A"}));

  engine::LogCapture log;
  SceneObject& stranger = world.CreateObject("Stranger", canvas.GetTransform());
  tabs.RemoveTab(&stranger);
  EXPECT_FALSE(stranger.IsDestroyed());
  EXPECT_TRUE(log.Contains("'Stranger' is not one of its tabs"));
  // A tab taken out without being destroyed no longer drives the view.
  tabs._destroyOnRemove = false;
  // With B gone the list is A, C, so index 1 is now C.
  SceneObject& c = *tabs._tabs[1];
  tabs.RemoveTab(&c);
  EXPECT_FALSE(c.IsDestroyed());
  // Turning A off raises an announcement of its own, so the list is cleared after it. Whatever is
  // heard from then on could come only from C.
  ToggleOf(tabs, 0).SetIsOn(false);
  heard.clear();
  c.GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_TRUE(heard.empty());
}

TEST_F(TabFixture, TheEditorRebuildMakesNewTabsForMissingAndRepeatedEntries) {
  TabView& tabs = MakeTabs('A');
  SceneObject* a = tabs._tabs[0].Get();
  SceneObject* c = tabs._tabs[2].Get();
  // The list names A three times, holds one empty entry and leaves B out. The first A keeps its
  // object, and the two repeats and the empty entry each become a new tab.
  tabs._tabs = {a, a, a, nullptr, c};
  tabs.InitTabsOnInspetor();
  ASSERT_EQ(tabs._tabs.size(), 5u);
  std::vector<std::string> names;
  for (const auto& t : tabs._tabs) names.push_back(t->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "New Tab", "New Tab", "New Tab", "C"}));
  const engine::Transform& contents = tabs.contents->GetTransform();
  // Five children are A, three new tabs and C, so B, which the list no longer names, has left the
  // contents. The children also follow the order of the list.
  ASSERT_EQ(contents.ChildCount(), 5);
  EXPECT_EQ(&contents.GetChild(0)->GetSceneObject(), a);
  EXPECT_EQ(&contents.GetChild(4)->GetSceneObject(), c);
  // A new tab's on-image covers it; the tab itself keeps its own rectangle.
  const SceneObject& fresh = *tabs._tabs[1];
  const auto& onRect =
      *fresh.GetTransform().FindChild("SwitchOn")->GetSceneObject().GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(onRect.AnchorMax(), Vector2(1.0f));
  // With the anchors on the tab's corners, an upper offset of 1 makes the on-image one unit wider
  // and higher than the tab.
  EXPECT_EQ(onRect.OffsetMax(), Vector2(1.0f));
  fresh.GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_EQ(Current(tabs), "New Tab");
  // The three new tabs share a name, so the index is what tells them apart. The toggle works
  // without a step after the rebuild, so the rebuild itself connects it.
  EXPECT_EQ(heard.back(), "1 New Tab");
}

}  // namespace
}  // namespace Daruvex::UI
