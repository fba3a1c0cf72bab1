#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

class LayoutTest : public UiFixture {
 protected:
  LayoutTest() {
    Canvas& canvas = MakeCanvas();
    // 500 × 300 with the pivot at the top left: child insets read directly as local x and −y.
    panel = &MakeRect("Panel", canvas.GetTransform(), Vector2(0.0f), Vector2(500.0f, 300.0f));
    panel->SetPivot(Vector2(0.0f, 1.0f));
  }
  RectTransform& Child(const std::string& name, Vector2 size) {
    RectTransform& r = MakeRect(name, panel->GetTransform(), Vector2(0.0f), size);
    r.SetPivot(Vector2(0.0f, 1.0f));
    return r;
  }
  // Top-left corner of a child in the panel's space.
  static Vector2 TopLeft(const RectTransform& r) {
    Vector3 corners[4];
    r.GetLocalCorners(corners);
    const Vector3 p = r.GetTransform().LocalPosition() + corners[1];
    return Vector2(p.x, p.y);
  }
  RectTransform* panel = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesActiveChildrenInSiblingOrder) {
  auto& group = panel->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
  group.padding = RectOffset(10, 10, 5, 5);
  group.spacing = 20.0f;
  group.childForceExpandWidth = false;
  RectTransform& a = Child("A", Vector2(100.0f, 50.0f));
  RectTransform& hidden = Child("Hidden", Vector2(100.0f, 50.0f));
  RectTransform& b = Child("B", Vector2(60.0f, 40.0f));
  hidden.GetSceneObject().SetActive(false);
  world.Step();
  EXPECT_EQ(TopLeft(a), Vector2(10.0f, -5.0f));
  EXPECT_EQ(TopLeft(b), Vector2(130.0f, -5.0f));
  EXPECT_EQ(b.Size(), Vector2(60.0f, 40.0f));  // sizes kept: control-child-size is off

  // Middle-right alignment moves the block: 480 free − 180 used.
  group.childAlignment = TextAnchor::MIDDLE_RIGHT;
  group.SetLayoutDirty();
  world.Step();
  EXPECT_EQ(TopLeft(a), Vector2(310.0f, -125.0f));
  EXPECT_EQ(TopLeft(b), Vector2(430.0f, -130.0f));

  // Activating a child is seen without a dirty mark.
  hidden.GetSceneObject().SetActive(true);
  world.Step();
  EXPECT_EQ(TopLeft(hidden).x, TopLeft(a).x + 120.0f);
}

TEST_F(LayoutTest, VerticalGroupForceExpandSpreadsAndControlSizes) {
  auto& group = panel->GetSceneObject().AddComponent<VerticalLayoutGroup>();
  group.childControlWidth = true;
  group.childControlHeight = true;
  RectTransform& a = Child("A", Vector2(100.0f, 50.0f));
  RectTransform& b = Child("B", Vector2(100.0f, 50.0f));
  world.Step();
  // 300 high, 100 used: each child gets 100 more and is sized to its slot and to the width.
  EXPECT_EQ(a.Size(), Vector2(500.0f, 150.0f));
  EXPECT_EQ(TopLeft(b), Vector2(0.0f, -150.0f));
}

TEST_F(LayoutTest, GridColumnCount) {
  struct Case {
    float width;
    int left, right;
    float cell, spacing;
    int columns;
  };
  const Case cases[] = {
      {500.0f, 0, 0, 100.0f, 10.0f, 4},   // (500 + 10) / 110 = 4.6
      {430.0f, 0, 0, 100.0f, 10.0f, 4},   // exactly 4: the last spacing is left out
      {429.0f, 0, 0, 100.0f, 10.0f, 3},
      {500.0f, 30, 30, 100.0f, 0.0f, 4},  // 440 / 100
      {50.0f, 0, 0, 100.0f, 10.0f, 1},    // never fewer than one
      {500.0f, 0, 0, 0.0f, 0.0f, 1},      // no cell width: one column, no division by zero
  };
  auto& grid = panel->GetSceneObject().AddComponent<GridLayoutGroup>();
  for (const Case& c : cases) {
    panel->SetSizeDelta(Vector2(c.width, 300.0f));
    grid.padding = RectOffset(c.left, c.right, 0, 0);
    grid.cellSize = Vector2(c.cell, 50.0f);
    grid.spacing = Vector2(c.spacing, 5.0f);
    EXPECT_EQ(grid.ColumnCount(), c.columns) << c.width << " " << c.left;
  }
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeftAndSizesToTheCell) {
  auto& grid = panel->GetSceneObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = Vector2(100.0f, 50.0f);
  grid.spacing = Vector2(10.0f, 5.0f);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(&Child("Cell" + std::to_string(i), Vector2(10.0f)));
  world.Step();
  EXPECT_EQ(grid.ColumnCount(), 4);
  EXPECT_EQ(TopLeft(*cells[0]), Vector2(0.0f, 0.0f));
  EXPECT_EQ(TopLeft(*cells[3]), Vector2(330.0f, 0.0f));
  EXPECT_EQ(TopLeft(*cells[4]), Vector2(0.0f, -55.0f));
  EXPECT_EQ(cells[5]->Size(), Vector2(100.0f, 50.0f));
}

}  // namespace
}  // namespace engine::ui
