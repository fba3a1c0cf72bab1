// The arc view: cells on their slots, rotation by a drag on the hot spot, folding and popping by
// the switch button, and additions and removals deferred while either animation runs.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GestureFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ArcView.h"

namespace Daruvex::UI {
namespace {

using engine::SceneObject;
using engine::Vector2;
using FoldDirection = ArcView::FoldDirection;

void ExpectNear(Vector2 got, Vector2 want, float tolerance = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "x";
  EXPECT_NEAR(got.y, want.y, tolerance) << "y";
}

// A 500 x 500 panel `panelAt` from the screen's centre, its content in the middle (or `contentAt`
// from it), a 400 x 400 hot spot over it and a switch button beside it; cells of 60 x 60.
class ArcFixture : public GestureFixture {
 protected:
  ArcView& MakeArc(const std::vector<std::string>& names, FoldDirection dir = FoldDirection::TO_LEFT,
                   Vector2 panelAt = Vector2(0.0f), Vector2 contentAt = Vector2(0.0f), float switchSpeed = 2.0f) {
    engine::ui::RectTransform& panel = MakeRect("Panel", canvas.GetTransform(), panelAt, Vector2(500.0f));
    engine::ui::RectTransform& content = MakeRect("Content", panel.GetTransform(), contentAt, Vector2(10.0f));
    UIDragable& spot = MakeGraphic("HotSpot", panel.GetTransform(), Vector2(0.0f), Vector2(400.0f))
                           .GetSceneObject()
                           .AddComponent<UIDragable>();
    engine::ui::Button& button = MakeGraphic("Switch", canvas.GetTransform(), Vector2(500.0f, -300.0f), Vector2(80.0f))
                                     .GetSceneObject()
                                     .AddComponent<engine::ui::Button>();
    SceneObject& o = world.CreateObject("Arc");
    o.SetActive(false);  // its creation hook waits for the fields
    ArcView& view = o.AddComponent<ArcView>();
    view.panel = &panel;
    view.content = &content;
    view.hotSpot = &spot;
    view.btnSwitch = &button;
    view.foldDir = dir;
    view._switchSpeed = switchSpeed;
    for (const std::string& name : names) view.cells.emplace_back(&Cell(name));
    o.SetActive(true);
    return view;
  }
  SceneObject& Cell(const std::string& name) {
    return MakeGraphic<engine::ui::Image>(name, canvas.GetTransform(), Vector2(300.0f, 300.0f), Vector2(60.0f))
        .GetSceneObject();
  }
  static std::vector<std::string> Names(const ArcView& view) {
    std::vector<std::string> out;
    for (const auto& c : view.cells) out.push_back(c ? c->Name() : "(none)");
    return out;
  }
  static Vector2 Local(const SceneObject& cell) { return Vector2(cell.GetTransform().LocalPosition()); }
  static Vector2 Slot(int i) {
    static const Vector2 slots[] = {
        {0.0f, -185.0f}, {130.8148f, -130.8148f}, {185.0f, 0.0f}, {130.8148f, 130.8148f}, {0.0f, 185.0f}};
    return slots[i];
  }
  void Press(engine::ui::Button& button) { button.onClick.Invoke(); }
  void StepUntilIdle(const ArcView& view) {
    for (int i = 0; i < 256 && (view._rotating || view._switching); ++i) world.Step();
    EXPECT_FALSE(view._rotating || view._switching);
  }
};

TEST_F(ArcFixture, CellsSitOnTheirSlotsUnderTheContent) {
  ArcView& view = MakeArc({"A", "B", "C"});
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const SceneObject& cell = *view.cells[static_cast<std::size_t>(i)];
    EXPECT_EQ(cell.GetTransform().Parent(), &view.content->GetTransform());
    ExpectNear(Local(cell), Slot(i));
  }
  EXPECT_EQ(view._maxCellSize, 60.0f);
}

TEST_F(ArcFixture, SlotsCircleTheContentsOriginWhereverTheContentSits) {
  ArcView& view = MakeArc({"A", "B"}, FoldDirection::TO_LEFT, Vector2(0.0f), Vector2(40.0f, 30.0f));
  EXPECT_EQ(view._contentInitPos, Vector2(40.0f, 30.0f));
  ExpectNear(Local(*view.cells[0]), Slot(0));
  ExpectNear(Local(*view.cells[1]), Slot(1));
  // A cell added while folded lands on its slot too, not a fold's distance off it.
  view.FoldNow();
  view.Add(&Cell("C"));
  ExpectNear(Local(*view.cells[2]), Slot(2));
}

struct OffsetCase {
  int offset;
  std::vector<std::string> order;
};

TEST_F(ArcFixture, APendingRotationReordersTheListBeforeTheNextChange) {
  const OffsetCase cases[] = {
      {1, {"C", "A", "B", "D"}},  {-1, {"B", "C", "A", "D"}}, {3, {"A", "B", "C", "D"}},
      {-3, {"A", "B", "C", "D"}}, {4, {"C", "A", "B", "D"}},  {-5, {"C", "A", "B", "D"}},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.offset);
    ArcView& view = MakeArc({"A", "B", "C"});
    view._cellIdxOffset = c.offset;
    view.Add(&Cell("D"));
    EXPECT_EQ(Names(view), c.order);
    EXPECT_EQ(view._cellIdxOffset, 0);
    ExpectNear(Local(*view.cells[3]), Slot(3));
    world.DestroyImmediate(view.GetSceneObject());
  }
}

TEST_F(ArcFixture, ADragOnTheHotSpotTurnsTheCellsOneSlotAlongTheArc) {
  ArcView& view = MakeArc({"A", "B", "C"});
  // Folding to the left, a drag upwards turns forward: each cell to the slot after it.
  Run("1 press 640 300\n1.0625 move 640 320\n1.125 move 640 400\n1.1875 release\n", 1.2f);
  ASSERT_TRUE(view._rotating);
  EXPECT_EQ(view._cellIdxOffset, 1);
  world.StepFrames(12);
  for (const auto& cell : view.cells) EXPECT_NEAR(engine::Magnitude(Local(*cell)), 185.0f, 0.01f) << cell->Name();
  StepUntilIdle(view);
  ExpectNear(Local(*view.cells[0]), Slot(1), 0.5f);                   // A
  ExpectNear(Local(*view.cells[1]), Slot(2), 0.5f);                   // B
  ExpectNear(Local(*view.cells[2]), Slot(0), 0.5f);                   // C
  EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "B", "C"}));  // reordered lazily
  view.Add(&Cell("D"));
  EXPECT_EQ(Names(view), (std::vector<std::string>{"C", "A", "B", "D"}));
  ExpectNear(Local(*view.cells[3]), Slot(3));
}

struct DirectionCase {
  FoldDirection dir;
  Vector2 start;
  Vector2 end;
  int offset;  // -1 backward, +1 forward
};

TEST_F(ArcFixture, TheFoldDirectionPicksTheDragAxisOfARotation) {
  const DirectionCase cases[] = {
      {FoldDirection::TO_TOP, {10, 0}, {0, 0}, -1},    {FoldDirection::TO_TOP, {0, 0}, {10, 0}, 1},
      {FoldDirection::TO_BOTTOM, {0, 0}, {10, 0}, -1}, {FoldDirection::TO_BOTTOM, {10, 0}, {0, 0}, 1},
      {FoldDirection::TO_LEFT, {0, 10}, {0, 0}, -1},   {FoldDirection::TO_LEFT, {0, 0}, {0, 10}, 1},
      {FoldDirection::TO_RIGHT, {0, 0}, {0, 10}, -1},  {FoldDirection::TO_RIGHT, {0, 10}, {0, 0}, 1},
      {FoldDirection::TO_LEFT, {0, 0}, {50, 0}, 1},  // along the other axis: forward
  };
  ArcView& view = MakeArc({"A", "B", "C"});
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(fmt::format("{} ({},{}) -> ({},{})", ToString(c.dir), c.start.x, c.start.y, c.end.x, c.end.y));
    view.foldDir = c.dir;
    view.OnBeginDrag(c.start);
    view.OnEndDrag(nullptr, c.end);
    EXPECT_TRUE(view._rotating);
    EXPECT_EQ(view._cellIdxOffset, c.offset);
    StepUntilIdle(view);
    view.Reset();  // applies the turn to the list
    EXPECT_EQ(view._cellIdxOffset, 0);
  }
}

TEST_F(ArcFixture, ChangesDuringAnAnimationWaitForItsEndAndNewAnimationsAreIgnored) {
  ArcView& view = MakeArc({"A", "B", "C"});
  Press(*view.btnSwitch);
  ASSERT_TRUE(view._switching);
  EXPECT_TRUE(view._isFolded);
  const engine::Ref<SceneObject> a = view.cells[0];
  view.Add(&Cell("D"));
  view.Remove(a.Get());
  view.Add(&Cell("E"));
  EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "B", "C"}));
  Press(*view.btnSwitch);  // ignored while sliding
  EXPECT_TRUE(view._isFolded);
  view.OnBeginDrag(Vector2(0.0f, 0.0f));
  view.OnEndDrag(nullptr, Vector2(0.0f, 50.0f));  // ignored too
  EXPECT_FALSE(view._rotating);
  EXPECT_EQ(view._cellIdxOffset, 0);
  StepUntilIdle(view);
  // Additions first, in order, then the removal, whose gap closes.
  EXPECT_EQ(Names(view), (std::vector<std::string>{"B", "C", "D", "E"}));
  EXPECT_FALSE(a);
  for (int i = 0; i < 4; ++i) ExpectNear(Local(*view.cells[static_cast<std::size_t>(i)]), Slot(i));
  EXPECT_TRUE(view._toAdd.empty());
  EXPECT_TRUE(view._toRemove.empty());
}

TEST_F(ArcFixture, RemovingACellClosesTheGapAndDestroysItWhenAsked) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy);
    ArcView& view = MakeArc({"A", "B", "C"});
    view._destroyOnRemove = destroy;
    const engine::Ref<SceneObject> b = view.cells[1];
    view.Remove(b.Get());
    EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "C"}));
    ExpectNear(Local(*view.cells[1]), Slot(1));
    EXPECT_EQ(static_cast<bool>(b), !destroy);
    if (!destroy) {
      EXPECT_EQ(b->GetTransform().Parent(), nullptr);
    }
    view.Remove(&Cell("Stranger"));  // not a cell: nothing changes
    EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "C"}));
    world.DestroyImmediate(view.GetSceneObject());
  }
}

TEST_F(ArcFixture, AnEmptyMenuTurnsWithoutSlotsAndTakesItsFirstCellOnSlotZero) {
  ArcView& view = MakeArc({});
  view.OnBeginDrag(Vector2(0.0f, 0.0f));
  view.OnEndDrag(nullptr, Vector2(0.0f, 50.0f));
  StepUntilIdle(view);
  EXPECT_EQ(view._cellIdxOffset, 1);
  view.Add(&Cell("A"));
  EXPECT_EQ(view._cellIdxOffset, 0);
  ExpectNear(Local(*view.cells[0]), Slot(0));
  // The last cell removed with a turn pending leaves nothing to shift either.
  view.OnEndDrag(nullptr, Vector2(0.0f, 50.0f));
  StepUntilIdle(view);
  view.Remove(view.cells[0].Get());
  EXPECT_TRUE(view.cells.empty());
  EXPECT_EQ(view._cellIdxOffset, 0);
}

struct FoldCase {
  FoldDirection dir;
  float distance;
  Vector2 dest;
};

TEST_F(ArcFixture, FoldingSlidesTheContentBeyondItsScreenEdge) {
  // The panel's centre, and so the content's, at pixel (740, 410) of a 1280 x 720 screen; the
  // fold clears the circle (185) and the largest cell (60).
  const FoldCase cases[] = {
      {FoldDirection::TO_TOP, 245.0f + (720.0f - 410.0f), {0.0f, 555.0f}},
      {FoldDirection::TO_BOTTOM, 245.0f + 410.0f, {0.0f, -655.0f}},
      {FoldDirection::TO_LEFT, 245.0f + 740.0f, {-985.0f, 0.0f}},
      {FoldDirection::TO_RIGHT, 245.0f + (1280.0f - 740.0f), {785.0f, 0.0f}},
  };
  for (const FoldCase& c : cases) {
    SCOPED_TRACE(ToString(c.dir));
    ArcView& view = MakeArc({"A", "B"}, c.dir, Vector2(100.0f, 50.0f));
    engine::Transform& content = view.content->GetTransform();
    view.FoldNow();
    EXPECT_TRUE(view._isFolded);
    EXPECT_FALSE(view.hotSpot->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view._foldDistance, c.distance);
    ExpectNear(Vector2(content.LocalPosition()), c.dest);
    view.FoldNow();  // already folded: nothing moves
    ExpectNear(Vector2(content.LocalPosition()), c.dest);
    view.PopNow();
    EXPECT_TRUE(view.hotSpot->GetSceneObject().ActiveSelf());
    ExpectNear(Vector2(content.LocalPosition()), Vector2(0.0f));
    view.PopNow();
    EXPECT_FALSE(view._isFolded);
    engine::SceneObject& panel = view.panel->GetSceneObject();
    world.DestroyImmediate(view.GetSceneObject());
    world.DestroyImmediate(panel);
  }
}

TEST_F(ArcFixture, ASwitchSpeedOfZeroSlidesInOneSecondAndTheHotSpotReturnsWithThePop) {
  ArcView& view = MakeArc({"A"}, FoldDirection::TO_LEFT, Vector2(0.0f), Vector2(0.0f), 0.0f);
  EXPECT_EQ(view._switchSpeed, 1.0f);
  Run("1 tap 1140 60\n", 1.02f);  // the switch button
  ASSERT_TRUE(view._switching);
  EXPECT_FALSE(view.hotSpot->GetSceneObject().ActiveSelf());
  world.StepFrames(62);
  EXPECT_TRUE(view._switching);
  world.Step();  // one second of ends of frames
  EXPECT_FALSE(view._switching);
  const float dest = -(245.0f + 640.0f);
  EXPECT_NEAR(view.content->GetTransform().LocalPosition().x, dest, 1.0f);  // near, not snapped
  Press(*view.btnSwitch);
  StepUntilIdle(view);
  EXPECT_TRUE(view.hotSpot->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(view.content->GetTransform().LocalPosition().x, 0.0f, 1.0f);
}

TEST_F(ArcFixture, ResetKeepsTheCellsOnTheSlotsTheyTurnedTo) {
  ArcView& view = MakeArc({"A", "B", "C"});
  view.OnBeginDrag(Vector2(0.0f, 0.0f));
  view.OnEndDrag(nullptr, Vector2(0.0f, 50.0f));  // forward
  world.StepFrames(8);
  view.Reset();  // mid-turn: the turn is done at once
  EXPECT_FALSE(view._rotating);
  EXPECT_EQ(Names(view), (std::vector<std::string>{"C", "A", "B"}));
  for (int i = 0; i < 3; ++i) ExpectNear(Local(*view.cells[static_cast<std::size_t>(i)]), Slot(i));
  world.StepFrames(40);  // the stopped routine moves nothing
  for (int i = 0; i < 3; ++i) ExpectNear(Local(*view.cells[static_cast<std::size_t>(i)]), Slot(i));
  view.Remove(view.cells[1].Get());  // A: B closes the gap
  EXPECT_EQ(Names(view), (std::vector<std::string>{"C", "B"}));
  ExpectNear(Local(*view.cells[1]), Slot(1));
}

}  // namespace
}  // namespace Daruvex::UI
