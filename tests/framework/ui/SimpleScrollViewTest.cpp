// The scroll list: the content sized to its cells, the positions that centre each cell, the jump
// to a cell and the selection.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "framework/ui/SimpleScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace Daruvex::UI {
namespace {

using engine::SceneObject;
using engine::Vector2;
using Direction = SimpleScrollView::ScrollDirection;

class ScrollFixture : public engine::ui::UiFixture {
 protected:
  ScrollFixture() : canvas(MakeCanvas()) {}

  // A scroll area with a `viewSize` viewport over a content that carries the layout group of the
  // direction; the view lists `cells` cells of `cellSize` before its first frame.
  SimpleScrollView& MakeList(Direction dir, int cells, Vector2 cellSize, Vector2 viewSize, float spacing = 10.0f,
                             engine::ui::RectOffset padding = engine::ui::RectOffset()) {
    // The view's own object carries both the scroll area and the list, with the viewport as its
    // child and the content as the viewport's child. Everything must be wired before the step at
    // the end, because the list reads it on its first frame.
    SceneObject& root = MakeRect("Scroll", canvas.GetTransform(), Vector2(0.0f), viewSize).GetSceneObject();
    auto& area = root.AddComponent<engine::ui::ScrollArea>();
    engine::ui::Graphic& view = MakeGraphic("Viewport", root.GetTransform(), Vector2(0.0f), viewSize);
    view.GetSceneObject().AddComponent<engine::ui::Mask>();
    engine::ui::RectTransform& content = MakeRect("Content", view.GetTransform(), Vector2(0.0f), viewSize);
    // Held through the common base so that spacing and padding are set once for both directions.
    engine::ui::LinearLayoutGroup* layout = nullptr;
    if (dir == Direction::VERTICAL) {
      layout = &content.GetSceneObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    } else {
      layout = &content.GetSceneObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    }
    layout->spacing = spacing;
    layout->padding = padding;
    area.content = &content;
    area.viewport = &view.GetRectTransform();
    SimpleScrollView& list = root.AddComponent<SimpleScrollView>();
    list.scrollDirection = dir;
    list.viewPort = &view.GetRectTransform();
    list.content = &content;
    list.scrollRect = &area;
    list._cellSize = cellSize;
    // The cells are put straight into the list while still children of the canvas, bypassing
    // `Add`; the first frame has to move them under the content.
    for (int i = 0; i < cells; ++i) list._cells.emplace_back(&Cell(fmt::format("Cell{}", i)));
    world.Step();  // the first frame sets the list up; the layout pass places the cells
    return list;
  }
  // A cell starts under the canvas, 20 x 20 and off centre, so a test that finds it under the
  // content at the list's cell size knows the list did that.
  SceneObject& Cell(const std::string& name) {
    return MakeGraphic<engine::ui::Image>(name, canvas.GetTransform(), Vector2(300.0f), Vector2(20.0f))
        .GetSceneObject();
  }
  // The content's extent along the scroll direction: height for a vertical list, width for a
  // horizontal one.
  static float Length(const SimpleScrollView& list) {
    return list.content->Size()[list.scrollDirection == Direction::VERTICAL ? 1 : 0];
  }
  // The world centre of a rectangle.
  static Vector2 Centre(const engine::ui::RectTransform& r) {
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre.
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    return Vector2((corners[0] + corners[2]) * 0.5f);
  }

  engine::ui::Canvas& canvas;
};

// The length is the cells, the gaps between them and the padding along the scroll direction. Three
// across give 3 * 100 + 2 * 10 = 320, and 332 with 5 and 7 of padding; three down give 3 * 40 + 2
// * 10 + 3 + 4 = 147. The 50s pad the other direction and must not count. An empty list keeps the
// length of one cell.
TEST_F(ScrollFixture, TheContentIsAsLongAsItsCells) {
  struct Case {
    const char* name;
    Direction dir;
    int cells;
    Vector2 cell;
    engine::ui::RectOffset padding;
    float length;
  };
  const Case cases[] = {
      {"three across", Direction::HORIZONTAL, 3, {100, 100}, {}, 320.0f},
      {"none across: one cell's room", Direction::HORIZONTAL, 0, {100, 100}, {}, 100.0f},
      {"padded left and right", Direction::HORIZONTAL, 3, {100, 100}, {5, 7, 50, 50}, 332.0f},
      {"three down, padded top and bottom", Direction::VERTICAL, 3, {100, 40}, {50, 50, 3, 4}, 147.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimpleScrollView& list = MakeList(c.dir, c.cells, c.cell, Vector2(200.0f, 100.0f), 10.0f, c.padding);
    EXPECT_EQ(Length(list), c.length);
    EXPECT_EQ(list.ContentChildrenCount(), c.cells);
    for (const auto& cell : list._cells) EXPECT_EQ(cell->GetComponent<engine::ui::RectTransform>()->Size(), c.cell);
    // Removes the list at once, so that the step inside the next `MakeList` runs without it.
    world.DestroyImmediate(list.GetSceneObject());
  }
}

// A position is the cell's centre less half the viewport, divided by the content's length beyond
// the viewport, and held to 0..1. Across, cell 1 is centred at 160, so (160 - 100) / (540 - 200) =
// 60 / 340; cell 0 would give -50 and stops at 0. Down, cell 1 is centred 70 below the top, 20 of
// the 140 travel, and as positions count from the bottom that is 120 / 140.
TEST_F(ScrollFixture, GoingToACellCentresItInTheViewport) {
  struct Case {
    const char* name;
    Direction dir;
    Vector2 cell;
    std::vector<float> positions;
  };
  // Five cells with spacing 10: across, 540 long in a 200 viewport; down, 240 long in a 100 one.
  // The first and last cells cannot be centred: the jump stops at the ends.
  const Case cases[] = {
      {"across", Direction::HORIZONTAL, {100, 50}, {0.0f, 60.0f / 340.0f, 0.5f, 280.0f / 340.0f, 1.0f}},
      {"down, counted from the bottom",
       Direction::VERTICAL,
       {50, 40},
       {1.0f, 120.0f / 140.0f, 0.5f, 20.0f / 140.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimpleScrollView& list = MakeList(c.dir, 5, c.cell, Vector2(200.0f, 100.0f));
    ASSERT_EQ(list._normalizedPosInScroll.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(list._normalizedPosInScroll[i], c.positions[i], 1e-5f) << i;
    for (int i = 0; i < 5; ++i) {
      list.GoToCell(i);
      EXPECT_NEAR(list.GetNormalizedPosition(), c.positions[static_cast<std::size_t>(i)], 1e-5f) << i;
    }
    // Starting from the middle makes a wrong index visible: if -1 or 5 were clamped to the nearest
    // cell, the position would jump to an end.
    list.GoToCell(2);
    const float before = list.GetNormalizedPosition();
    list.GoToCell(-1);
    list.GoToCell(5);
    EXPECT_EQ(list.GetNormalizedPosition(), before);
    world.Step();  // the layout pass
    // Checks the real rectangles, independently of the normalized numbers. Cell 2 is used because
    // it is far enough from both ends to be truly centred.
    const Vector2 cellCentre = Centre(*list._cells[2]->GetComponent<engine::ui::RectTransform>());
    const Vector2 viewCentre = Centre(*list.viewPort);
    EXPECT_NEAR(cellCentre.x, viewCentre.x, 1e-2f);
    EXPECT_NEAR(cellCentre.y, viewCentre.y, 1e-2f);
    world.DestroyImmediate(list.GetSceneObject());
  }
}

// A content of 100 in a viewport of 200 has no travel to divide by, so the one position must be a
// plain 0 and a jump must leave the content where it is.
TEST_F(ScrollFixture, AListShorterThanItsViewportStaysPut) {
  SimpleScrollView& list = MakeList(Direction::HORIZONTAL, 1, Vector2(100.0f, 50.0f), Vector2(200.0f, 100.0f));
  ASSERT_EQ(list._normalizedPosInScroll.size(), 1u);
  EXPECT_EQ(list._normalizedPosInScroll[0], 0.0f);
  const engine::Vector3 before = list.content->GetTransform().LocalPosition();
  list.GoToCell(0);
  EXPECT_EQ(list.content->GetTransform().LocalPosition(), before);
  EXPECT_FALSE(std::isnan(list.GetNormalizedPosition()));
}

TEST_F(ScrollFixture, SelectionChangesAreAnnouncedOnce) {
  SimpleScrollView& list = MakeList(Direction::HORIZONTAL, 3, Vector2(100.0f, 50.0f), Vector2(200.0f, 100.0f));
  std::vector<std::string> heard;
  // Either side may be null, when nothing was selected before or nothing is selected now. The
  // previous cell's name is read here, so a cell being deleted must still be readable when the
  // change is announced.
  list.onCellSelected.AddListener([&](SceneObject* previous, SceneObject* now) {
    heard.push_back(fmt::format("{} -> {}", previous ? previous->Name() : "none", now ? now->Name() : "none"));
  });
  SceneObject* a = list._cells[0].Get();
  SceneObject* b = list._cells[1].Get();
  // A `Ref` and not a raw pointer like the other two, because this cell gets destroyed and the
  // test must be able to ask whether it is gone.
  const engine::Ref<SceneObject> c = list._cells[2];
  list.SetCellSelected(a);
  list.SetCellSelected(a);  // the same: nothing
  list.SetCellSelected(b);
  // With this off, `Del` takes the cell out of the list and detaches it from its parent but leaves
  // the object alive.
  list._destroyOnRemove = false;
  list.Del(b);  // kept: the selection goes
  EXPECT_FALSE(b->IsDestroyed());
  EXPECT_EQ(b->GetTransform().Parent(), nullptr);
  list.SetCellSelected(c.Get());
  list._destroyOnRemove = true;
  list.Del(c.Get());  // destroyed: the selection still goes, and is announced
  EXPECT_FALSE(c);
  EXPECT_EQ(list.CellSelected(), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"none -> Cell0", "Cell0 -> Cell1", "Cell1 -> none", "none -> Cell2",
                                             "Cell2 -> none"}));
  // Something that is not a cell is left alone.
  engine::LogCapture log;
  // Made like any cell but never added, so `Del` must only log a message and change nothing.
  SceneObject& stranger = Cell("Stranger");
  list.Del(&stranger);
  EXPECT_FALSE(stranger.IsDestroyed());
  EXPECT_TRUE(log.Contains("'Stranger' is not one of its cells"));
  EXPECT_EQ(list._cells.size(), 1u);
  // Two of the three cells are gone, so the content has shrunk from 320 to one cell with no gaps.
  EXPECT_EQ(Length(list), 100.0f);
}

TEST_F(ScrollFixture, AddedCellsAreSizedShownAndCounted) {
  SimpleScrollView& list = MakeList(Direction::HORIZONTAL, 0, Vector2(80.0f, 40.0f), Vector2(200.0f, 100.0f));
  SceneObject& hidden = Cell("Hidden");
  hidden.SetActive(false);
  // The null entry is skipped, and the inactive cell is switched on as it is added.
  list.Add({&Cell("A"), &hidden, nullptr});
  EXPECT_EQ(list._cells.size(), 2u);
  EXPECT_TRUE(hidden.ActiveSelf());
  EXPECT_EQ(hidden.GetComponent<engine::ui::RectTransform>()->Size(), Vector2(80.0f, 40.0f));
  EXPECT_EQ(hidden.GetTransform().Parent(), &list.content->GetTransform());
  EXPECT_EQ(list.ContentChildrenCount(), 2);
  EXPECT_EQ(Length(list), 170.0f);
  // The cell is listed, but the content keeps its old length of 2 * 80 + 10 = 170 until a refresh.
  list.Add(&Cell("B"), false);  // no refresh yet
  EXPECT_EQ(Length(list), 170.0f);
  // This refresh also takes in the cell added without one: 4 * 80 + 3 * 10 = 350, with a position
  // for each of the four.
  list.Add(&Cell("C"), true);
  EXPECT_EQ(Length(list), 350.0f);
  EXPECT_EQ(list._normalizedPosInScroll.size(), 4u);
}

TEST_F(ScrollFixture, TheEditorRebuildPutsTheListedCellsBackShown) {
  SimpleScrollView& list = MakeList(Direction::HORIZONTAL, 2, Vector2(80.0f, 40.0f), Vector2(200.0f, 100.0f));
  SceneObject& cell = *list._cells[1];
  // The cell is taken out of the content and hidden while it stays in `_cells`, which is the list
  // the rebuild works from.
  cell.GetTransform().SetParent(&canvas.GetTransform(), true);
  cell.SetActive(false);
  list.InitCellsOnInspector();
  EXPECT_EQ(cell.GetTransform().Parent(), &list.content->GetTransform());
  EXPECT_TRUE(cell.ActiveSelf());
  // Still two: the cell that never left the content is not added a second time.
  EXPECT_EQ(list.ContentChildrenCount(), 2);
}

}  // namespace
}  // namespace Daruvex::UI
