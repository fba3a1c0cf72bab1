/*
 * Checks the mapping between layer names, indexes and mask bits, and which layers may be renamed.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"

namespace {

TEST(Layers, StandardNamesAndMasks) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Nope", -1}, {"", -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Layers::IndexOf(c.name), c.index) << c.name;
    if (c.index >= 0) {
      EXPECT_EQ(engine::Layers::NameOf(c.index), c.name);
    }
  }
  // The unknown name adds no bit, which leaves 1 + 32 = 33.
  EXPECT_EQ(engine::Layers::GetMask({"Default", "UI", "Nope"}), (1u << 0) | (1u << 5));
  // Layer 2, Ignore Raycast, is left out of the default raycast mask.
  EXPECT_EQ(engine::Layers::kDefaultRaycastLayers & (1u << 2), 0u);
  EXPECT_TRUE(engine::Layers::NameOf(40).empty());
}

TEST(Layers, UserLayersCanBeNamedButStandardOnesCannot) {
  EXPECT_TRUE(engine::Layers::SetName(9, "Character"));
  EXPECT_EQ(engine::Layers::IndexOf("Character"), 9);
  EXPECT_FALSE(engine::Layers::SetName(0, "Renamed"));
  EXPECT_EQ(engine::Layers::NameOf(0), "Default");
  // Index 32 lies one past the last bit of a 32-bit mask.
  EXPECT_FALSE(engine::Layers::SetName(32, "Out"));
}

}  // namespace
