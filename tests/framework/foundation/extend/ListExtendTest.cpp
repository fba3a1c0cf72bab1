#include "framework/foundation/extend/ListExtend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using Daruvex::Extend::ListExtend;

TEST(ListExtendShuffle, EmptyAndSingleListsStayAsTheyAre) {
  engine::Random random(7);
  std::vector<int> empty;
  ListExtend::Shuffle(empty, random);
  EXPECT_TRUE(empty.empty());
  std::vector<std::string> one = {"only"};
  ListExtend::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(ListExtendShuffle, EveryPermutationOfThreeOccursAndElementsAreKept) {
  engine::Random random(12345);
  std::set<std::array<int, 3>> seen;
  for (int run = 0; run < 300; ++run) {
    std::array<int, 3> list = {1, 2, 3};
    ListExtend::Shuffle(list, random);
    std::array<int, 3> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::array<int, 3>{1, 2, 3}));
    seen.insert(list);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(ListExtendShuffle, SameSeedSameOrderThroughTheSharedSource) {
  std::vector<int> a = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int> b = a;
  engine::Random::Shared().Seed(99);
  ListExtend::Shuffle(a);
  engine::Random::Shared().Seed(99);
  ListExtend::Shuffle(b);
  EXPECT_EQ(a, b);
  // One draw per index, from the last down: the order follows the engine's integer range.
  std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  engine::Random replay(99);
  for (int i = 9; i >= 0; --i) std::swap(expected[i], expected[replay.Range(0, i + 1)]);
  EXPECT_EQ(a, expected);
}

}  // namespace
