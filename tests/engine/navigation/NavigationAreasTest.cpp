/*
 * Checks the area table: the index each name maps to, the limits on new entries and costs, and the
 * version number that grows when an area is set. Lookups through Navigation take no world
 * argument, so they depend on a World being alive.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAreas.h"

namespace engine::test {
namespace {

struct NameCase {
  const char* name;
  int index;
};

class AreaNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AreaNames, IndexByName) {
  // Not used by name, yet needed: with no World alive the lookup of "Walkable" gives -1, as the
  // last test shows.
  World world;
  EXPECT_EQ(Navigation::AreaFromName(GetParam().name), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Table, AreaNames,
                         ::testing::Values(NameCase{"Walkable", 0}, NameCase{"Not Walkable", 1}, NameCase{"Jump", 2},
                                           NameCase{"Ladder", 3}, NameCase{"BigJump", 4}, NameCase{"Bigjump", -1},
                                           NameCase{"Swim", -1}, NameCase{"", -1}));

TEST(NavigationAreas, NewAreasAndCostsAreCheckedAndVersioned) {
  LogCapture log;
  NavigationAreas areas;
  const uint32_t v = areas.Version();
  EXPECT_TRUE(areas.SetArea(7, "Water", 3.0f));
  EXPECT_EQ(areas.AreaFromName("Water"), 7);
  EXPECT_EQ(areas.AreaCost(7), 3.0f);
  EXPECT_GT(areas.Version(), v);

  EXPECT_FALSE(areas.SetArea(8, "Ladder", 1.0f));       // name taken
  EXPECT_FALSE(areas.SetArea(NavigationAreas::kMaxAreas, "Far", 1.0f));
  EXPECT_FALSE(areas.SetArea(-1, "Neg", 1.0f));
  EXPECT_FALSE(areas.SetAreaCost(2, 0.5f));             // below the distance
  EXPECT_EQ(areas.AreaCost(2), 2.0f);
  // Each of the four refusals logs one error, and the refused cost of 0.5 leaves area 2 at 2.
  EXPECT_EQ(log.Count(LogKind::ERROR), 4);
  EXPECT_TRUE(areas.AreaName(9).empty());
  EXPECT_EQ(areas.AreaName(3), "Ladder");
}

TEST(NavigationAreas, NoWorldMeansNoAreas) { EXPECT_EQ(Navigation::AreaFromName("Walkable"), -1); }

}  // namespace
}  // namespace engine::test
