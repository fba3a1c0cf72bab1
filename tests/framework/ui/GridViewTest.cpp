// The grid container: rows at the content's width, the content's height fitted to them, cells
// added, removed and cleared.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/GridView.h"
#include "tests/engine/ui/UiFixture.h"

namespace Daruvex::UI {
namespace {

using engine::SceneObject;
using engine::Vector2;

// Builds a grid container on a test canvas and checks how its cells, their parents and the height
// of its content change together. MakeGrid sets up a root with the view and, under it, a content
// rect with the layout group; Cell makes loose objects on the canvas and Fill hands them to Add.
// The content's height is expected right after an add, remove or clear, while cell positions need
// a stepped frame for the layout pass.
class GridFixture : public engine::ui::UiFixture {
 protected:
  GridFixture() : canvas(MakeCanvas()) {}

  // A grid whose content (`width` wide, cells 100 x 50, padding top 5 and bottom 7) carries the
  // layout group, under the object that carries the view.
  GridView& MakeGrid(float width, int padLeft = 0, int padRight = 0, float cellWidth = 100.0f, float spacingX = 10.0f) {
    engine::ui::RectTransform& root = MakeRect("Grid", canvas.GetTransform(), Vector2(0.0f), Vector2(width, 300.0f));
    engine::ui::RectTransform& content =
        MakeRect("Content", root.GetTransform(), Vector2(0.0f), Vector2(width, 300.0f));
    auto& layout = content.GetSceneObject().AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = Vector2(cellWidth, 50.0f);
    layout.spacing = Vector2(spacingX, 4.0f);
    layout.padding = engine::ui::RectOffset(padLeft, padRight, 5, 7);
    GridView& grid = root.GetSceneObject().AddComponent<GridView>();
    grid.content = &content;
    world.Step();
    return grid;
  }
  SceneObject& Cell(const std::string& name) {
    return MakeGraphic<engine::ui::Image>(name, canvas.GetTransform(), Vector2(200.0f), Vector2(30.0f))
        .GetSceneObject();
  }
  void Fill(GridView& grid, int n) {
    for (int i = 0; i < n; ++i) grid.Add(&Cell("Cell" + std::to_string(i)));
  }
  static float Height(const GridView& grid) { return grid.content->Size().y; }
  // Every row counts one spacing, the last one too: 3 rows give 12 + 3 * 54 = 174, and no rows
  // leave just the padding, 12.
  static float HeightOfRows(int rows) { return 5.0f + 7.0f + static_cast<float>(rows) * (50.0f + 4.0f); }

  engine::ui::Canvas& canvas;
};

// n columns need n * 100 + (n - 1) * 10 of the width inside the padding. At 500 four take 430 and
// a fifth would need 540; with 40 off each side 420 is left, so three fit and 12 cells make 4
// rows.
TEST_F(GridFixture, TheContentIsAsHighAsTheRowsItsWidthMakes) {
  struct Case {
    const char* name;
    float width;
    int padLeft, padRight;
    int cells, rows;
  };
  const Case cases[] = {
      {"4 per row: 500 - 100 = 400, 290, 180, 70", 500.0f, 0, 0, 12, 3},
      {"9 cells at 4 per row", 500.0f, 0, 0, 9, 3},
      {"1 per row, exactly one cell wide", 100.0f, 0, 0, 12, 12},
      {"3 per row inside the padding", 500.0f, 40, 40, 12, 4},
      // Narrower than a cell: none fits across, and the layout group still puts one in each row.
      {"none fits", 90.0f, 0, 0, 12, 12},
      {"no width yet", 0.0f, 0, 0, 3, 3},
      {"no cells", 500.0f, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridView& grid = MakeGrid(c.width, c.padLeft, c.padRight);
    Fill(grid, c.cells);
    const float h = Height(grid);
    EXPECT_TRUE(std::isfinite(h));
    // With no cells Add never runs, so the content keeps the 300 it was made with until Clear fits
    // it.
    EXPECT_EQ(h, c.cells == 0 ? 300.0f : HeightOfRows(c.rows));
    grid.Clear();  // an empty grid is only its padding
    EXPECT_EQ(Height(grid), HeightOfRows(0));
  }
}

TEST_F(GridFixture, AddedCellsGoUnderTheContentAndTheLayoutGroupPlacesThemInRows) {
  GridView& grid = MakeGrid(500.0f);
  SceneObject& first = Cell("First");
  // Add must reset the depth and the scale set here, or the cell would stay off the content's
  // plane at twice its size.
  first.GetTransform().SetLocalPosition(engine::Vector3(200.0f, 200.0f, -30.0f));
  first.GetTransform().SetLocalScale(engine::Vector3(2.0f));
  grid.Add(&first);
  EXPECT_EQ(first.GetTransform().Parent(), &grid.content->GetTransform());
  EXPECT_EQ(first.GetTransform().LocalPosition().z, 0.0f);
  EXPECT_EQ(first.GetTransform().LocalScale(), engine::Vector3(1.0f));
  Fill(grid, 4);
  grid.Add(nullptr);  // ignored
  EXPECT_EQ(grid._cells.size(), 5u);
  world.Step();  // the layout pass
  const engine::Vector3 a = grid.GetCell(0)->GetTransform().LocalPosition();
  const engine::Vector3 e = grid.GetCell(4)->GetTransform().LocalPosition();
  EXPECT_EQ(e.x, a.x);          // the fifth cell starts the second row
  EXPECT_EQ(a.y - e.y, 54.0f);  // one cell and one spacing lower
  // First holds index 0, so Fill's Cell0 to Cell3 sit at 1 to 4 and Cell2 is at 3.
  EXPECT_EQ(grid.GetCell("Cell2"), grid.GetCell(3));
  EXPECT_EQ(grid.GetCell("Nobody"), nullptr);
  EXPECT_EQ(grid.GetCell(5), nullptr);
  EXPECT_EQ(grid.GetCell(-1), nullptr);
}

TEST_F(GridFixture, RemoveDestroysOnlyTheGridsOwnCells) {
  GridView& grid = MakeGrid(500.0f);
  Fill(grid, 5);
  EXPECT_EQ(Height(grid), HeightOfRows(2));
  // The Ref turns false once its object is destroyed, so it can be tested after Remove, where a
  // raw pointer would dangle.
  const engine::Ref<SceneObject> cell = grid.GetCell(4);
  grid.Remove(cell.Get());
  EXPECT_FALSE(cell);
  // Four cells fill one row exactly, so the height drops from 120 to 66 with no frame in between.
  EXPECT_EQ(Height(grid), HeightOfRows(1));
  SceneObject& stranger = Cell("Stranger");
  engine::LogCapture log;
  grid.Remove(&stranger);
  grid.Remove(nullptr);
  EXPECT_FALSE(stranger.IsDestroyed());
  EXPECT_EQ(stranger.GetTransform().Parent(), &canvas.GetTransform());
  EXPECT_TRUE(log.Contains("'Stranger' is not one of its cells"));
  EXPECT_EQ(grid._cells.size(), 4u);
}

TEST_F(GridFixture, ClearDetachesEveryChildAndDestroysTheCells) {
  GridView& grid = MakeGrid(500.0f);
  Fill(grid, 3);
  SceneObject& other = Cell("Other");
  // Put under the content without Add, it is a child but not in _cells: Clear detaches it, leaving
  // it without a parent, and does not destroy it.
  other.GetTransform().SetParent(&grid.content->GetTransform(), true);
  const engine::Ref<SceneObject> cell = grid.GetCell(0);
  grid.Clear();
  EXPECT_FALSE(cell);
  EXPECT_TRUE(grid._cells.empty());
  EXPECT_EQ(grid.content->GetTransform().ChildCount(), 0);
  EXPECT_FALSE(other.IsDestroyed());
  EXPECT_EQ(other.GetTransform().Parent(), nullptr);
}

TEST_F(GridFixture, TheEditorRebuildPutsTheListedCellsBackOnlyWhileEnabled) {
  GridView& grid = MakeGrid(500.0f);
  SceneObject& a = Cell("A");
  SceneObject& b = Cell("B");
  // The list is written directly, since Add would already move the cells; the null entry must be
  // skipped.
  grid._cells = {&a, nullptr, &b};
  grid.SetEnabled(false);
  grid.InitCellsOnInspector();
  EXPECT_EQ(a.GetTransform().Parent(), &canvas.GetTransform());
  grid.SetEnabled(true);
  grid.InitCellsOnInspector();
  EXPECT_EQ(a.GetTransform().Parent(), &grid.content->GetTransform());
  EXPECT_EQ(b.GetTransform().Parent(), &grid.content->GetTransform());
  EXPECT_EQ(Height(grid), HeightOfRows(1));
}

}  // namespace
}  // namespace Daruvex::UI
