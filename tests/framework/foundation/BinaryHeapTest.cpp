/*
 * Checks the binary heap and the position table it uses to find its elements, first with small
 * cases whose array layout can be worked out by hand, then with seeded random operations. The
 * random tests apply each operation to a plain container as well and compare the two after every
 * step, so a failure names the step that broke them. Positions count from 1 at the top, and -1
 * stands for an absent element.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "framework/foundation/collection/BinaryHeap.h"
#include "framework/foundation/collection/HeapPositions.h"

namespace {

using Daruvex::Collection::MaxHeap;
using Daruvex::Collection::MinHeap;

// Compares rather than subtracts, since a difference of two far-apart ints could overflow. Both
// heap types take this same order; the type decides which end comes out first.
int CompareInts(const int& a, const int& b) { return a < b ? -1 : (b < a ? 1 : 0); }

template <class Heap>
std::vector<int> Drain(Heap& heap) {
  std::vector<int> tops;
  // Tests whether there is a value, not the value itself, so an element 0 does not end the loop.
  while (std::optional<int> top = heap.Peek()) {
    tops.push_back(*top);
    heap.Pop();
  }
  return tops;
}

TEST(BinaryHeap, MinAndMaxHeapsGiveTheirTopsInOrder) {
  MinHeap<int> min(CompareInts);
  MaxHeap<int> max(CompareInts);
  min.Add(std::vector<int>{5, 3, 8, 1});
  max.Add(std::vector<int>{5, 3, 8, 1});
  EXPECT_EQ(Drain(min), (std::vector<int>{1, 3, 5, 8}));
  EXPECT_EQ(Drain(max), (std::vector<int>{8, 5, 3, 1}));
}

TEST(BinaryHeap, RefusalsChangeNothing) {
  MinHeap<int> heap(CompareInts);
  EXPECT_FALSE(heap.Peek().has_value());
  heap.Pop();  // empty: nothing happens
  EXPECT_TRUE(heap.Empty());
  heap.Add(std::vector<int>{4, 2, 6});

  struct Case {
    const char* what;
    bool result;
  };
  // The calls run in the order listed, on the one heap of 2, 4 and 6, before any result is
  // checked. One that wrongly took effect would also show in the final count and drain.
  const Case cases[] = {
      {"Add of a held element", heap.Add(2)},
      {"Remove of an absent element", heap.Remove(7)},
      {"Replace with itself", heap.Replace(4, 4)},
      {"Replace of an absent element", heap.Replace(7, 9)},
      {"Replace with a held element", heap.Replace(4, 6)},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.result) << c.what;
  heap.OnChanged(7);  // absent: ignored
  EXPECT_EQ(heap.Count(), 3);
  EXPECT_EQ(Drain(heap), (std::vector<int>{2, 4, 6}));
}

TEST(BinaryHeap, FindGivesTheArrayIndexFromTheTop) {
  MinHeap<int> heap(CompareInts);
  // Added in ascending order, so no element has to rise and each one's index equals its value.
  heap.Add(std::vector<int>{1, 2, 3});
  EXPECT_EQ(heap.Find(1), 1);
  EXPECT_EQ(heap.Find(3), 3);
  EXPECT_EQ(heap.Find(9), -1);
  // The last element leaves without any re-ordering of the others.
  EXPECT_TRUE(heap.Remove(3));
  EXPECT_EQ(heap.Find(1), 1);
  EXPECT_EQ(heap.Find(2), 2);
  EXPECT_EQ(heap.Count(), 2);
}

// Elements are ids ordered by a key of their own, so ties are between distinct elements.
struct Keyed {
  // Indexed by id, so each id in the heap needs an entry here. The heaps read it through a
  // reference: a changed key counts at once, before the heap has re-ordered itself.
  std::vector<int> key;
  int Compare(int a, int b) const { return CompareInts(key[static_cast<std::size_t>(a)], key[static_cast<std::size_t>(b)]); }
};

TEST(BinaryHeap, OfTwoEqualChildrenTheRightOneRises) {
  Keyed keys{{0, 2, 2, 3}};  // top, left, right, last
  MinHeap<int> heap([&](const int& a, const int& b) { return keys.Compare(a, b); });
  heap.Add(std::vector<int>{0, 1, 2, 3});
  heap.Pop();  // 3 moves to the top, then sinks below the right child
  EXPECT_EQ(heap.Peek(), 2);
  // After the pop, 3 (key 3) sits above 1 and 2, both with key 2. The right child 2 rises to index
  // 1, 3 takes its place at index 3, and 1 stays at index 2.
  EXPECT_EQ(heap.Find(1), 2);
  EXPECT_EQ(heap.Find(3), 3);
}

TEST(BinaryHeap, EqualElementsKeepTheirPlaces) {
  Keyed keys{{1, 1, 1}};
  MinHeap<int> heap([&](const int& a, const int& b) { return keys.Compare(a, b); });
  // A child rises only past a parent that is strictly worse, so with equal keys the order of
  // adding remains.
  heap.Add(std::vector<int>{0, 1, 2});
  EXPECT_EQ(heap.Find(0), 1);
  EXPECT_EQ(heap.Find(1), 2);
  EXPECT_EQ(heap.Find(2), 3);
}

// Random operations against a plain list of the held ids: after each one the heap holds the
// same ids, and its top has the reference's best key.
void RunAgainstReference(bool ascending, std::uint64_t seed) {
  constexpr int kIds = 40;
  engine::Random random(seed);
  Keyed keys;
  for (int i = 0; i < kIds; ++i) keys.key.push_back(random.Range(0, 12));  // many ties
  auto order = [&](const int& a, const int& b) { return keys.Compare(a, b); };
  // The two heap types share a base but are built separately, so only the wanted one is
  // constructed and then used through the base pointer.
  std::optional<MinHeap<int>> min;
  std::optional<MaxHeap<int>> max;
  Daruvex::Collection::BinaryHeap<int>* heap = nullptr;
  if (ascending) heap = &min.emplace(order);
  else heap = &max.emplace(order);

  std::vector<int> held;
  auto holds = [&](int id) { return std::find(held.begin(), held.end(), id) != held.end(); };
  // Needs a non-empty list, as it reads the first element; the caller checks that.
  auto bestKey = [&] {
    int best = keys.key[static_cast<std::size_t>(held[0])];
    for (int id : held) {
      const int k = keys.key[static_cast<std::size_t>(id)];
      best = ascending ? std::min(best, k) : std::max(best, k);
    }
    return best;
  };

  for (int step = 0; step < 600; ++step) {
    const int id = random.Range(0, kIds);
    // Adding has two of the six cases, which helps to keep the heap filled against the removals.
    switch (random.Range(0, 6)) {
      case 0:
      case 1:
        ASSERT_EQ(heap->Add(id), !holds(id));
        if (!holds(id)) held.push_back(id);
        break;
      case 2:
        if (!held.empty()) {
          // With tied keys several ids may rightly be on top, so the list gives up the one the
          // heap names. Pop also runs when both are empty.
          const int top = *heap->Peek();
          ASSERT_TRUE(holds(top));
          held.erase(std::find(held.begin(), held.end(), top));
        }
        heap->Pop();
        break;
      case 3:
        ASSERT_EQ(heap->Remove(id), holds(id));
        if (holds(id)) held.erase(std::find(held.begin(), held.end(), id));
        break;
      case 4: {
        const int other = random.Range(0, kIds);
        const bool can = id != other && holds(id) && !holds(other);
        ASSERT_EQ(heap->Replace(id, other), can);
        if (can) *std::find(held.begin(), held.end(), id) = other;
        break;
      }
      case 5:
        if (holds(id)) {
          // The new key may break the heap's order, so OnChanged has to follow before any other
          // heap call.
          keys.key[static_cast<std::size_t>(id)] = random.Range(0, 12);
          heap->OnChanged(id);
        }
        break;
    }
    ASSERT_EQ(heap->Count(), static_cast<int>(held.size())) << "step " << step;
    if (!held.empty()) {
      ASSERT_EQ(keys.key[static_cast<std::size_t>(*heap->Peek())], bestKey()) << "step " << step;
    }
  }
  std::vector<int> drained;
  while (std::optional<int> top = heap->Peek()) {
    drained.push_back(*top);
    heap->Pop();
  }
  for (std::size_t i = 1; i < drained.size(); ++i) {
    const int prev = keys.key[static_cast<std::size_t>(drained[i - 1])];
    const int next = keys.key[static_cast<std::size_t>(drained[i])];
    EXPECT_TRUE(ascending ? prev <= next : prev >= next);
  }
  // Ties leave the drained order open, so both lists are sorted by id and compared as sets.
  std::sort(drained.begin(), drained.end());
  std::sort(held.begin(), held.end());
  EXPECT_EQ(drained, held);
}

TEST(BinaryHeap, RandomOperationsMatchAReferenceList) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    // A failed ASSERT leaves only the called function, so the remaining runs still take place.
    RunAgainstReference(true, seed);
    RunAgainstReference(false, seed);
  }
}

TEST(BinaryHeap, ClearedHeapStartsAfresh) {
  MinHeap<int> heap(CompareInts);
  heap.Add(std::vector<int>{3, 1, 2});
  heap.Clear();
  EXPECT_TRUE(heap.Empty());
  // Clearing has to empty the positions too, or the Add below would be refused as a duplicate.
  EXPECT_EQ(heap.Find(1), -1);
  EXPECT_TRUE(heap.Add(1));  // no longer counted as held
  EXPECT_EQ(Drain(heap), (std::vector<int>{1}));
}

// The position table under the heap, with enough keys to grow it and to make its probe runs
// collide, against a map.
TEST(HeapPositions, RandomOperationsMatchAMap) {
  engine::Random random(5);
  Daruvex::Collection::HeapPositions<int> table;
  std::map<int, int> reference;
  // Looks at absent keys as well. The stored values are step numbers from 0 up, so none can be
  // mistaken for -1.
  auto matchesEverywhere = [&] {
    for (int key = 0; key < 400; ++key) {
      auto it = reference.find(key);
      if (table.Find(key) != (it == reference.end() ? -1 : it->second)) return false;
    }
    return true;
  };
  for (int step = 0; step < 5000; ++step) {
    const int key = random.Range(0, 400);
    // Happens at steps 1999 and 3999, so the table is also filled again after a clear.
    if (step % 2000 == 1999) {
      table.Clear();
      reference.clear();
    } else if (random.Range(0, 2) == 0) {
      table.Set(key, step);
      reference[key] = step;
    } else {
      ASSERT_EQ(table.Erase(key), reference.erase(key) == 1) << "step " << step;
    }
    ASSERT_EQ(table.Count(), static_cast<int>(reference.size()));
    auto it = reference.find(key);
    ASSERT_EQ(table.Find(key), it == reference.end() ? -1 : it->second) << "step " << step;
    // The checks above see just the key in use. This sweep finds damage to other keys, such as an
    // erase that cuts a probe run they depend on.
    if (step % 100 == 0) {
      ASSERT_TRUE(matchesEverywhere()) << "step " << step;
    }
  }
  EXPECT_TRUE(matchesEverywhere());
}

}  // namespace
