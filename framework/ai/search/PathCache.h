#pragma once
// All-pairs memory of ways found by an A* search over a fixed set of nodes.
//
// For nodes a and b, entry [a, b] names the node just before b on a known way from a to b, or b
// itself when b directly follows a; entry [a, a] is a. Reading a way walks these entries back
// from b. Ways are recorded whole and in both directions, so the search's neighbour relation must
// be symmetric. Recording a way overwrites older entries, but only with entries of that way,
// which keeps every row a tree rooted at its node: a read always ends, without a node twice.
#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Log.h"

namespace Daruvex::AI::SEARCH {

template <class T>
class PathCache {
 public:
  // Forgets everything; the given nodes get their indices in list order.
  void Reset(const std::vector<T*>& nodes) {
    nodes_ = nodes;
    n_ = static_cast<int>(nodes.size());
    before_.assign(static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_), kUnknown);
    for (int i = 0; i < n_; ++i) {
      T* node = nodes_[static_cast<std::size_t>(i)];
      if (node == nullptr) continue;
      node->SetPathCacheIdx(i);
      Entry(i, i) = i;
    }
  }

  // Whether the node is one this cache was made for.
  bool Holds(const T* node) const {
    if (node == nullptr) return false;
    const int i = node->PathCacheIdx();
    return i >= 0 && i < n_ && nodes_[static_cast<std::size_t>(i)] == node;
  }

  // A way from a to b is known; never for a node and itself.
  bool Knows(const T* a, const T* b) const {
    if (a == b || !Holds(a) || !Holds(b)) return false;
    return Entry(a->PathCacheIdx(), b->PathCacheIdx()) != kUnknown;
  }

  // Replaces `way` with the known way from a to b: the nodes after a, up to b.
  bool Read(const T* a, const T* b, std::vector<T*>& way) const {
    way.clear();
    if (!Knows(a, b)) return false;
    const int row = a->PathCacheIdx();
    int x = b->PathCacheIdx();
    // A way holds each node at most once; more steps than nodes means broken entries.
    for (int steps = 0; steps < n_; ++steps) {
      way.push_back(nodes_[static_cast<std::size_t>(x)]);
      const int y = Entry(row, x);
      if (y == x) {
        std::reverse(way.begin(), way.end());
        return true;
      }
      if (y == kUnknown) break;
      x = y;
    }
    way.clear();
    engine::Log::Error("PathCache: a cached way does not lead back to its first node; ignored");
    return false;
  }

  // Records both directions of every pair of nodes on `way`, a path without a node twice in
  // which each node is a neighbour of the one before. Nothing is recorded when one of its nodes
  // has no index here.
  bool Record(std::span<T* const> way) {
    for (const T* node : way) {
      if (!Holds(node)) return false;
    }
    const int length = static_cast<int>(way.size());
    for (int m = 1; m < length; ++m) {
      const int pm = way[static_cast<std::size_t>(m)]->PathCacheIdx();
      const int before = way[static_cast<std::size_t>(m - 1)]->PathCacheIdx();
      Entry(before, pm) = pm;
      Entry(pm, before) = before;
      for (int a = 0; a < m - 1; ++a) {
        const int pa = way[static_cast<std::size_t>(a)]->PathCacheIdx();
        Entry(pa, pm) = before;
        Entry(pm, pa) = way[static_cast<std::size_t>(a + 1)]->PathCacheIdx();
      }
    }
    return true;
  }

 private:
  static constexpr int kUnknown = -1;

  int& Entry(int a, int b) { return before_[static_cast<std::size_t>(a) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(b)]; }
  int Entry(int a, int b) const { return before_[static_cast<std::size_t>(a) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(b)]; }

  std::vector<T*> nodes_;
  std::vector<int> before_;  // n x n entries by row: indices of nodes, or kUnknown
  int n_ = 0;
};

}  // namespace Daruvex::AI::SEARCH
