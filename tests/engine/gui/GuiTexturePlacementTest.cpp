/*
 * Checks PlaceTexture with a table: each row gives a target rect, a picture's aspect and a scale
 * mode, then the part of the rect that must be covered and the part of the picture, in uv, that
 * covers it.
 */
#include <gtest/gtest.h>

#include "engine/gui/GuiTexturePlacement.h"

namespace {

using engine::GuiScaleMode;
using engine::Rect;

TEST(GuiTexturePlacementTest, EachScaleModeCoversItsPartWithItsPartOfThePicture) {
  struct Row {
    const char* name;
    Rect rect;
    float aspect;
    GuiScaleMode mode;
    Rect covered;
    Rect uv;
  };
  const Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
  // A square picture cropped to 1280 x 720 shows 720 / 1280 = 0.5625 of its height, centred by (1
  // - 0.5625) / 2 = 0.21875. Fitted instead, it is 720 wide and leaves (1280 - 720) / 2 = 280 at
  // each side.
  const Row rows[] = {
      {"stretch", Rect(0, 0, 1280, 720), 1.0f, GuiScaleMode::STRETCH_TO_FILL, Rect(0, 0, 1280, 720), whole},
      {"a square fitted into a wide screen", Rect(0, 0, 1280, 720), 1.0f, GuiScaleMode::SCALE_TO_FIT,
       Rect(280, 0, 720, 720), whole},
      {"a wide picture fitted into a tall box", Rect(10, 20, 100, 200), 2.0f, GuiScaleMode::SCALE_TO_FIT,
       Rect(10, 95, 100, 50), whole},
      {"a square cropped to a wide screen", Rect(0, 0, 1280, 720), 1.0f, GuiScaleMode::SCALE_AND_CROP,
       Rect(0, 0, 1280, 720), Rect(0.0f, 0.21875f, 1.0f, 0.5625f)},
      {"a wide picture cropped to a square", Rect(0, 0, 100, 100), 2.0f, GuiScaleMode::SCALE_AND_CROP,
       Rect(0, 0, 100, 100), Rect(0.25f, 0.0f, 0.5f, 1.0f)},
      {"no aspect stretches", Rect(0, 0, 100, 50), 0.0f, GuiScaleMode::SCALE_TO_FIT, Rect(0, 0, 100, 50), whole},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const engine::GuiTexturePlacement p = engine::PlaceTexture(row.rect, row.aspect, row.mode);
    EXPECT_EQ(p.rect, row.covered);
    EXPECT_EQ(p.uv, row.uv);
  }
}

}  // namespace
