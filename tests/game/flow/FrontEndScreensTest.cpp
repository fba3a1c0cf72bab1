// The four front-end screens on their shipped templates: splash tweens, the stage selection's
// state and typed description, the loading percentage, the template check, and the labels of
// every screen's buttons centred in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "FlowWorld.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/StageData.h"
#include "game/flow/screens/ScreenTemplateCheck.h"
#include "game/flow/screens/ViewLoading.h"
#include "game/flow/screens/ViewSelectStage.h"

namespace flowtest {
namespace {

// Checks the screens one at a time in a world on the shipped content, mostly without playing
// through the scenes that lead to them. Restart seeds a record, starts a new world and steps one
// frame; the tests then open a view directly and read its elements by their path under the view's
// root. Time moves only while a test steps the world, so waits are written as RunUntil with a
// moment since start-up. Views and elements die with their world, so a pointer taken before a
// Restart must not be used after it.
class FrontEndScreens : public FlowWorld {
 protected:
  // A fresh run over a saved record, past its first frame.
  void Restart(int stageIdx, int reachable) {
    // Start assigns the new world over this pointer, which would construct it while the old one
    // still lived. Resetting first keeps the two from overlapping.
    world.reset();
    // The trace and its times belong to the fixture, not the world, so they would otherwise still
    // hold the scenes of the previous run.
    trace.clear();
    activatedAt.clear();
    // Rewrites the whole preferences file, which also drops any move the previous run saved there.
    SeedProgress(stageIdx, reachable);
    Start();
    world->Step();
  }
  template <class T>
  static T* Element(UIType id, const std::string& path) {
    // A path that leads nowhere and an object without a T both come back as null. The view itself
    // must already exist.
    engine::Transform* at = ViewOf(id)->UIRoot()->GetTransform().Find(path);
    return at != nullptr ? at->GetSceneObject().GetComponent<T>() : nullptr;
  }
  // Looked up afresh on each call, so that it follows a Restart to the new world's view.
  static ViewSelectStage& Select() { return *dynamic_cast<ViewSelectStage*>(ViewOf(UIType::VIEW_SELECT_STAGE)); }
  static engine::ui::Text& Desc() { return *Element<engine::ui::Text>(UIType::VIEW_SELECT_STAGE, "Stage/Desc"); }
  float Now() const { return engine::Time::TimeSinceStartup(); }
};

TEST_F(FrontEndScreens, TheSplashStampGrowsAndFadesInToItsAuthoredValues) {
  Restart(1, 1);
  auto* stamp = Element<engine::ui::RawImage>(UIType::VIEW_SPLASH, "Stamp");
  ASSERT_NE(stamp, nullptr);
  EXPECT_FLOAT_EQ(stamp->GetTransform().LocalScale().x, 3.0f);
  EXPECT_LT(stamp->material.color.a, 0.05f);
  // Half way through the 3 s stamp only the range between 1 and 3 is checked, so the test does not
  // depend on the easing curve.
  RunUntil(1.5f);
  EXPECT_GT(stamp->GetTransform().LocalScale().x, 1.0f);
  EXPECT_LT(stamp->GetTransform().LocalScale().x, 3.0f);
  RunUntil(3.1f);
  EXPECT_FLOAT_EQ(stamp->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(stamp->GetTransform().LocalScale().z, 1.0f);
  EXPECT_FLOAT_EQ(stamp->material.color.a, 1.0f);
  // The 2 s hold: still the splash until 5 s.
  RunUntil(4.95f);
  EXPECT_EQ(trace, std::vector<std::string>{"Startup"});
  ASSERT_TRUE(RunUntilScene("MainMenu", 0.5f));
  // Thirty more frames would show a second change of scene if the splash asked for one again.
  world->StepFrames(30);
  EXPECT_EQ(trace, (std::vector<std::string>{"Startup", "MainMenu"}));
}

// The first two fields seed the saved record, the rest are the expected states. Across the rows
// lock is idx > reachable, hintEnter its opposite, last is idx > 1 and next is idx < 13. Next
// ignores the lock: stage 2 with only 1 reachable still offers it.
struct SelectionRow {
  int idx, reachable;
  bool lock, hintEnter, last, next;
};

TEST_F(FrontEndScreens, TheSelectionShowsTheLockAndTheButtonsThatApply) {
  const SelectionRow rows[] = {
      {1, 1, false, true, false, true},   // first stage
      {2, 1, true, false, true, true},    // locked
      {5, 7, false, true, true, true},    // inside the unlocked range
      {13, 13, false, true, true, false}, // final stage
      {13, 12, true, false, true, false}, // final and locked
  };
  for (const SelectionRow& r : rows) {
    SCOPED_TRACE("stage " + std::to_string(r.idx) + " reachable " + std::to_string(r.reachable));
    Restart(r.idx, r.reachable);
    Select().Open(false);
    const UIType id = UIType::VIEW_SELECT_STAGE;
    EXPECT_EQ(ViewOf(id)->UIRoot()->GetTransform().Find("Lock")->GetSceneObject().ActiveSelf(), r.lock);
    EXPECT_EQ(Element<engine::ui::Button>(id, "Buttons/BtnHint")->Interactable(), r.hintEnter);
    EXPECT_EQ(Element<engine::ui::Button>(id, "Buttons/BtnEnter")->Interactable(), r.hintEnter);
    EXPECT_EQ(Element<engine::ui::Button>(id, "Buttons/BtnLast")->Interactable(), r.last);
    EXPECT_EQ(Element<engine::ui::Button>(id, "Buttons/BtnNext")->Interactable(), r.next);
    // The expected name and picture come from the data manager, so edits to the shipped stages
    // need no change here.
    const StageData* stage = AssetDataMgr::Instance()->GetStageData();
    EXPECT_EQ(Element<engine::ui::Text>(id, "Stage/Name/Text")->GetText(), stage->stageName);
    // Checked first because two null textures would compare equal below and hide a missing
    // picture.
    ASSERT_NE(stage->stagePicture.Get(), nullptr);
    EXPECT_EQ(Element<engine::ui::RawImage>(id, "Stage/Picture")->GetTexture(), stage->stagePicture.Get());
  }
}

TEST_F(FrontEndScreens, DescriptionEscapesBecomeCharactersAndTypingCountsUtf16Units) {
  struct Row {
    const char* raw;
    const char* shown;
    int units;
  };
  const Row rows[] = {
      {"a\\nb", "a\nb", 3},                 // the literal backslash-n
      {"a\nb", "a\nb", 3},                  // a real line break stays
      {"x\\u3000y", "x\u3000y", 3},         // one unit, though three UTF-8 bytes
      {"\\u00a0!", "\u00a0!", 2},
      {"\xF0\x9F\x8E\xAF", "\xF0\x9F\x8E\xAF", 2},  // beyond the basic plane: a surrogate pair
      {"", "", 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ViewSelectStage::ExpandEscapes(r.raw), r.shown) << r.raw;
    // The units are counted on the expanded text: the fourth row is seven characters as authored
    // but two once its escape has become a single character.
    EXPECT_EQ(ViewSelectStage::Utf16Length(ViewSelectStage::ExpandEscapes(r.raw)), r.units) << r.raw;
  }
}

TEST_F(FrontEndScreens, ADescriptionTypesAfterAPauseAndNextRestartsItFromEmpty) {
  Restart(1, 3);
  Select().Open(false);
  // Thirty characters are expected to take 3 s after a 0.2 s pause, about a tenth of a second
  // each. So 1.5 s of typing shows around 15, 2.9 s is still short of 30, and 3.05 s has them all.
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  const float start = Now();
  Select().PrintStageDesc(thirty);
  RunUntil(start + 0.15f);
  EXPECT_EQ(Desc().GetText(), "");
  RunUntil(start + 0.2f + 1.5f);
  EXPECT_GT(Desc().GetText().size(), 10u);
  EXPECT_LT(Desc().GetText().size(), 20u);
  RunUntil(start + 0.2f + 2.9f);
  EXPECT_LT(Desc().GetText().size(), 30u);
  RunUntil(start + 0.2f + 3.05f);
  EXPECT_EQ(Desc().GetText(), thirty);

  // Next while typing: the old typing stops, the next stage's text types from empty.
  Select().PrintStageDesc(thirty);
  // One second covers the pause and about eight characters, so the typing is under way when Next
  // comes.
  RunUntil(Now() + 1.0f);
  EXPECT_FALSE(Desc().GetText().empty());
  Select().OnClickNext();
  // No frame runs between the click and this check, so the click itself has to clear the text.
  EXPECT_EQ(Desc().GetText(), "");
  // Read after the click, so this is the new stage's description, expanded because that is the
  // form the screen shows.
  const std::string next = ViewSelectStage::ExpandEscapes(AssetDataMgr::Instance()->GetStageData()->stageDesc);
  ASSERT_FALSE(next.empty());
  // The shipped text may have any length, so the screen is asked for the duration; 0.2 s is the
  // pause and 0.05 s a margin for the last frame.
  RunUntil(Now() + 0.2f + Select().TypingDuration(next) + 0.05f);
  EXPECT_EQ(Desc().GetText(), next);

  // An empty description leaves the text empty and starts nothing.
  Select().PrintStageDesc("");
  EXPECT_EQ(Desc().GetText(), "");
  EXPECT_FALSE(Select().DescSequence().IsActive());
}

TEST_F(FrontEndScreens, TheLoadingPercentageFollowsTheSlowerOfLoadAndMinimumTime) {
  struct Row {
    float elapsed, progress;
    const char* text;
  };
  // The figure is the smaller of elapsed / 2 s and the load's progress, in whole percents. At 0.51
  // s the time gives 25, below the load's 30, so 25 is shown; at 3 s the time is past full and the
  // load's 85 wins. The extra hundredths keep the time clear of a percent boundary that frame
  // rounding could tip.
  const Row rows[] = {
      {1.01f, 1.0f, "50 %"},   // ready at once still waits for the time
      {0.51f, 0.3f, "25 %"},
      {3.0f, 0.85f, "85 %"},   // the load is the slower
      {2.05f, 0.89f, "89 %"},  // never 100 before the scene is ready
      {2.05f, 1.0f, "100%"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Restart(1, 1);
    auto& loading = *dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING));
    loading.Open(false);
    // Reported once, before time runs, so the screen has to keep the value and work out the figure
    // again as frames pass.
    loading.OnLoading(r.progress);
    RunUntil(Now() + r.elapsed);
    EXPECT_EQ(Element<engine::ui::Text>(UIType::VIEW_LOADING, "Progress")->GetText(), r.text);
  }
}

TEST_F(FrontEndScreens, EveryShippedTemplateHasWhatItsScreenLooksUp) {
  Restart(1, 1);
  auto* library = engine::ContentLibrary::Current();
  const std::pair<UIType, const char*> templates[] = {
      {UIType::VIEW_SPLASH, "ViewSplash"}, {UIType::VIEW_MAIN_MENU, "ViewMainMenu"},
      {UIType::VIEW_SELECT_STAGE, "ViewSelectStage"}, {UIType::VIEW_LOADING, "ViewLoading"},
      {UIType::VIEW_COMBAT, "ViewCombat"}, {UIType::VIEW_COMBAT_RESULT, "ViewCombatResult"},
      {UIType::VIEW_TASK, "ViewTask"}, {UIType::VIEW_HINT, "ViewHint"}, {UIType::VIEW_CG, "ViewCG"},
      {UIType::VIEW_GUIDE, "ViewGuide"}, {UIType::TASK_ITEM, "TaskItem"},
  };
  for (const auto& [id, name] : templates) {
    engine::SceneObject* root = library->TemplateObject(name);
    ASSERT_NE(root, nullptr) << name;
    // With an empty list of requirements the template check would pass without looking at
    // anything.
    EXPECT_FALSE(RequiredElements(id).empty()) << name;
    const std::vector<std::string> problems = CheckScreenTemplate(id, *root, name);
    EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems.front());
  }
}

// Where a label's laid-out words sit, in world space: the middle of the box from the first
// character's pen to the end of the widest line, the first line's top to the last one's foot.
engine::Vector3 LabelCentre(engine::ui::Text& label) {
  const engine::ui::TextLayout& layout = label.CachedLayout();
  // The limits start inverted so that the first character measured sets both.
  float left = 1e9f, right = -1e9f;
  for (int i = 0; i < layout.CharacterCount(); ++i) {
    const engine::ui::TextCharacter& c = layout.characterInfo[static_cast<std::size_t>(i)];
    // Spaces are left out so that one at the end of a line does not shift the middle: with pens at
    // 0, 10 and 20 and widths of 10, "Go " ends at 20, not 30.
    if (layout.characters[static_cast<std::size_t>(i)] == U' ') continue;
    left = std::min(left, c.cursorPos.x);
    right = std::max(right, c.cursorPos.x + c.charWidth);
  }
  // Needs at least one line, so callers pass labels that have text.
  const float top = layout.lines.front().topY;
  // Y grows upwards, so the foot is the top less the height: two lines of height 20 with tops at
  // 20 and 0 end at -20, and their middle is 0.
  const float bottom = layout.lines.back().topY - layout.lines.back().height;
  return label.GetTransform().TransformPoint(engine::Vector3((left + right) * 0.5f, (top + bottom) * 0.5f, 0.0f));
}

engine::Vector3 RectCentre(const engine::ui::RectTransform& rect) {
  engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  // Corners 0 and 2 have to be diagonal opposites; the average of two neighbours would be the
  // middle of an edge.
  return (corners[0] + corners[2]) * 0.5f;
}

TEST_F(FrontEndScreens, ButtonLabelsAndTheLoadingPercentageSitInTheMiddleOfTheirBoxes) {
  Restart(1, 1);
  const UIType screens[] = {UIType::VIEW_SELECT_STAGE, UIType::VIEW_COMBAT, UIType::VIEW_CG, UIType::VIEW_GUIDE,
                            UIType::VIEW_COMBAT_RESULT, UIType::VIEW_MAIN_MENU, UIType::VIEW_HINT, UIType::VIEW_TASK};
  bool sawEnter = false;  // the selection's labels, which sat in their buttons' top-left corners
  for (UIType id : screens) {
    std::vector<engine::ui::Button*> buttons;
    ViewOf(id)->UIRoot()->GetComponentsInChildren(buttons, true);
    for (engine::ui::Button* button : buttons) {
      std::vector<engine::ui::Text*> texts;
      button->GetSceneObject().GetComponentsInChildren(texts, true);
      for (engine::ui::Text* label : texts) {
        // An empty label has no characters to measure.
        if (label->GetText().empty()) continue;
        SCOPED_TRACE(button->GetSceneObject().Name() + " \"" + label->GetText() + "\"");
        sawEnter = sawEnter || label->GetText() == "Enter";
        const engine::Vector3 at = LabelCentre(*label);
        // Compared with the button's own rect, not the label's, so a label box that is itself off
        // centre fails too.
        const engine::Vector3 want = RectCentre(*button->GetSceneObject().GetComponent<engine::ui::RectTransform>());
        EXPECT_NEAR(at.x, want.x, 0.5f);
        EXPECT_NEAR(at.y, want.y, 0.5f);
      }
    }
  }
  // The loops above pass silently if they find no buttons or labels; having met "Enter" shows that
  // the selection's labels were really measured.
  EXPECT_TRUE(sawEnter);
  // The loading percentage in the middle of the screen, whatever it reads.
  auto& loading = *dynamic_cast<ViewLoading*>(ViewOf(UIType::VIEW_LOADING));
  loading.Open(false);
  RunUntil(Now() + 0.5f);
  auto* progress = Element<engine::ui::Text>(UIType::VIEW_LOADING, "Progress");
  const engine::Vector3 at = LabelCentre(*progress);
  // The root's rect stands for the whole screen, so the text is held to the screen's middle and
  // not just to that of its own box.
  const engine::Vector3 want = RectCentre(*ViewOf(UIType::VIEW_LOADING)->UIRoot()->GetComponent<engine::ui::RectTransform>());
  EXPECT_NEAR(at.x, want.x, 0.5f) << progress->GetText();
  EXPECT_NEAR(at.y, want.y, 0.5f) << progress->GetText();
}

TEST_F(FrontEndScreens, ATemplateWithoutAPathOrWithTheWrongWidgetIsReported) {
  Restart(1, 1);
  engine::SceneObject& root = world->CreateObject("Broken");
  root.AddComponent<engine::ui::RectTransform>();
  // "Stage/Desc" missing; "Buttons/BtnNext" there but not a button; the rest in place.
  for (const ElementRequirement& r : RequiredElements(UIType::VIEW_SELECT_STAGE)) {
    const std::string path = r.path;
    if (path.empty() || path == "Stage/Desc") continue;
    engine::Transform* parent = &root.GetTransform();
    std::size_t from = 0;
    // Walks the path part by part. For "Buttons/BtnNext" the slash is at 7, so "Buttons" is taken
    // first and the search goes on from 8; no further slash is found, the rest is the last part
    // and the loop ends.
    for (std::size_t slash = path.find('/'); ; slash = path.find('/', from)) {
      const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      engine::Transform* child = parent->FindChild(part);
      // An existing child is reused so that siblings share one parent. Otherwise each button would
      // get its own "Buttons" object, and a lookup by path could end in the wrong one.
      if (child == nullptr) child = &world->CreateObject(part, *parent).GetTransform();
      parent = child;
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    engine::SceneObject& at = parent->GetSceneObject();
    // The object now exists without its widget, which must be reported as the wrong kind and not
    // as a missing path.
    if (path == "Buttons/BtnNext") continue;
    if (r.kind == ElementKind::TEXT) at.AddComponent<engine::ui::Text>();
    if (r.kind == ElementKind::RAW_IMAGE) at.AddComponent<engine::ui::RawImage>();
    if (r.kind == ElementKind::BUTTON) at.AddComponent<engine::ui::Button>();
  }
  const std::vector<std::string> problems = CheckScreenTemplate(UIType::VIEW_SELECT_STAGE, root, "Broken");
  // Fatal on a mismatch, because the lines below index both entries. They also fix the order, with
  // "Stage/Desc" reported before "Buttons/BtnNext".
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("lacks 'Stage/Desc'"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("'Buttons/BtnNext' is no BUTTON"), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace flowtest
