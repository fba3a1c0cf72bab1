#pragma once
// Binary heaps of distinct elements under a caller's comparison: the open list of the A* search.
//
// The array is 1-based (slot 0 holds a default element and is never used), so the parent of i
// is i / 2 and its children are 2i and 2i + 1. Equal elements are never swapped and, of two
// equal children, the right one moves up: the order of ties is part of what callers see.
// Membership goes by the position table (by default a hash table, HeapPositions.h), `Find` by
// element equality; give T an `==` and a hash that agree (pointers do). A caller with a cheaper
// way to compare or to remember positions (the A* search keeps them in its nodes) passes its own
// Compare and Positions types.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/foundation/collection/HeapPositions.h"

namespace Daruvex::Collection {

// Compare: negative when the first comes before the second in ascending order, zero when equal.
template <class T, class Compare = std::function<int(const T&, const T&)>, class Positions = HeapPositions<T>>
class BinaryHeap {
 public:
  using Comparison = Compare;

  BinaryHeap(const BinaryHeap&) = delete;
  BinaryHeap& operator=(const BinaryHeap&) = delete;

  // False when `t` is already held.
  bool Add(const T& t) {
    if (IndexOf(t) >= 0) return false;
    _values.push_back(t);
    _checkRepeat.Set(t, Count());
    SiftUp(Count());
    return true;
  }
  void Add(const std::vector<T>& valList) {
    for (const T& t : valList) Add(t);
  }

  int Count() const { return static_cast<int>(_values.size()) - 1; }
  bool Empty() const { return Count() == 0; }

  // The top element; empty when the heap is.
  std::optional<T> Peek() const {
    if (Empty()) return std::nullopt;
    return _values[1];
  }

  void Pop() {
    if (Empty()) return;
    _checkRepeat.Erase(_values[1]);
    TakeLastInto(1);
    SiftDown(1);
  }

  void Clear() {
    for (int i = 1; i <= Count(); ++i) _checkRepeat.Erase(At(i));
    _values.resize(1);
    _values[0] = T{};
    _checkRepeat.Clear();
  }

  // False when `t` is not held.
  bool Remove(const T& t) {
    const int i = IndexOf(t);
    if (i < 0) return false;
    _checkRepeat.Erase(t);
    TakeLastInto(i);
    Reorder(i);
    return true;
  }

  // Puts `newVal` where `oldVal` is. False, changing nothing, when the two are equal, when
  // `oldVal` is not held or when `newVal` already is.
  bool Replace(const T& oldVal, const T& newVal) {
    if (oldVal == newVal) return false;
    const int i = IndexOf(oldVal);
    if (i < 0 || IndexOf(newVal) >= 0) return false;
    _checkRepeat.Erase(oldVal);
    _values[static_cast<std::size_t>(i)] = newVal;
    _checkRepeat.Set(newVal, i);
    Reorder(i);
    return true;
  }

  // The caller changed the priority of `t`: restore the order around it.
  void OnChanged(const T& t) {
    const int i = IndexOf(t);
    if (i >= 0) Reorder(i);
  }

  // Index of the first element equal to `val`, scanning from the top; -1 when there is none.
  int Find(const T& val) const {
    for (int i = 1; i <= Count(); ++i) {
      if (_values[static_cast<std::size_t>(i)] == val) return i;
    }
    return -1;
  }

 protected:
  BinaryHeap(Compare comparison, bool ascentOrder)
      : _values(1), _comparison(std::move(comparison)), _ascentOrder(ascentOrder) {}
  ~BinaryHeap() = default;

 private:
  const T& At(int i) const { return _values[static_cast<std::size_t>(i)]; }
  // Where `t` is held, or -1; a position that does not hold `t` counts as absent.
  int IndexOf(const T& t) const {
    const int i = _checkRepeat.Find(t);
    return i >= 1 && i <= Count() && At(i) == t ? i : -1;
  }
  bool Before(int a, int b) const {
    const int c = _comparison(At(a), At(b));
    return _ascentOrder ? c < 0 : c > 0;
  }
  void Swap(int a, int b) {
    std::swap(_values[static_cast<std::size_t>(a)], _values[static_cast<std::size_t>(b)]);
    _checkRepeat.Set(At(a), a);
    _checkRepeat.Set(At(b), b);
  }
  // Moves the last element to index i (which leaves the array) and drops the last slot.
  void TakeLastInto(int i) {
    const int last = Count();
    if (i != last) {
      _values[static_cast<std::size_t>(i)] = std::move(_values[static_cast<std::size_t>(last)]);
      _checkRepeat.Set(At(i), i);
    }
    _values.pop_back();
  }

  bool SiftUp(int i) {
    if (i < 2 || i > Count()) return false;
    bool moved = false;
    for (;;) {
      const int p = i / 2;
      if (!Before(i, p)) return moved;
      Swap(i, p);
      moved = true;
      if (p == 1) return true;
      i = p;
    }
  }

  // The child of i to compare with it: 0 when i has none; the right one on a tie.
  int ChildToRaise(int i) const {
    const int c1 = 2 * i;
    const int c2 = c1 + 1;
    if (c2 > Count()) return c1 <= Count() ? c1 : 0;
    return Before(c1, c2) ? c1 : c2;
  }

  bool SiftDown(int i) {
    if (i < 1) return false;
    bool moved = false;
    while (i < Count()) {
      const int c = ChildToRaise(i);
      if (c == 0 || !Before(c, i)) break;
      Swap(c, i);
      moved = true;
      i = c;
    }
    return moved;
  }

  void Reorder(int i) {
    if (!SiftUp(i)) SiftDown(i);
  }

  std::vector<T> _values;
  Positions _checkRepeat;  // membership, and where each element sits
  Compare _comparison;
  bool _ascentOrder;
};

// Smallest element on top.
template <class T, class Compare = std::function<int(const T&, const T&)>, class Positions = HeapPositions<T>>
class MinHeap : public BinaryHeap<T, Compare, Positions> {
 public:
  explicit MinHeap(Compare comparison) : BinaryHeap<T, Compare, Positions>(std::move(comparison), true) {}
};

// Largest element on top.
template <class T, class Compare = std::function<int(const T&, const T&)>, class Positions = HeapPositions<T>>
class MaxHeap : public BinaryHeap<T, Compare, Positions> {
 public:
  explicit MaxHeap(Compare comparison) : BinaryHeap<T, Compare, Positions>(std::move(comparison), false) {}
};

}  // namespace Daruvex::Collection
