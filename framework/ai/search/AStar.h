#pragma once
// The framework's one best-first (A*) search, over nodes of any type T derived from
// AStarNode<T>. A subclass says what a node's neighbours are, what stepping onto a node costs,
// how far a node is from the finish and when a node counts as arrived.
//
// The finish test runs when a node is opened, not when it is expanded: the way returned is the
// first one found to a node that Arrived accepts (the cheapest one when the estimate is
// consistent and the same at all of the finish's neighbours). A found path runs from the node
// after the start to the arrived node; a start that has already arrived gives [start].
//
// With ResetPathCache a subclass announces a fixed set of nodes; ways then found between them are
// remembered (PathCache.h), answer later searches between known nodes without searching, and
// shorten searches that peek at a node with a known way to the finish. Such a joined way begins
// with the start itself. Nodes outside that set are searched but never remembered.
//
// One search at a time; the buffers it works in are kept, so searches allocate nothing once they
// have met their largest size.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ai/search/AStarNode.h"
#include "framework/ai/search/PathCache.h"
#include "framework/foundation/collection/BinaryHeap.h"

namespace Daruvex::AI::SEARCH {

template <class T>
class AStar {
 public:
  AStar() : _openedNodes(ByF{}) {
    static_assert(std::derived_from<T, AStarNode<T>>, "A* nodes derive from AStarNode<T>");
  }
  virtual ~AStar() = default;
  AStar(const AStar&) = delete;
  AStar& operator=(const AStar&) = delete;

  // Start and finish of the current or last search.
  T* Start() const { return start_; }
  T* Finish() const { return finish_; }

  // Cost of stepping onto `node`.
  virtual float GetCost(T* /*node*/) { return 1.0f; }
  // Estimate from `node` to `finish` (which a subclass may leave null).
  virtual float GetH(T* node, T* finish) = 0;
  // Called for each node taken as the next to expand.
  virtual void OnNodePeek(T* /*node*/) {}
  virtual bool Arrived(T* node, T* finish) = 0;
  // Replaces the content of `list` with the neighbours of `node`.
  virtual void Neighbors(T* node, std::vector<T*>& list) = 0;
  // `node` got a cheaper way, through `cur`.
  virtual void OnOpenedNodeChanged(T* /*node*/, T* /*cur*/) {}
  // `node` was opened from `cur`; for the start both are the start.
  virtual void OnOpenedNodeAdded(T* /*node*/, T* /*cur*/) {}

  // Fills `path` (empty on failure). maxOverload >= 1 bounds how many nodes may be open at once.
  virtual AStarResultCode FindPath(T* start, T* finish, std::vector<T*>& path, int maxOverload) {
    path.clear();
    _openedNodes.Clear();
    _allNodes.clear();
    start_ = start;
    finish_ = finish;
    if (start == nullptr) {
      engine::Log::Error("AStar: FindPath without a start node");
      return AStarResultCode::FAIL_NO_WAY;
    }
    if (Arrived(start, finish)) {
      path.push_back(start);
      return AStarResultCode::SUCCESS;
    }
    if (GetPathFromCache(start, finish, path)) return AStarResultCode::SUCCESS;

    T* s = start;
    // A cost left from an earlier search would offset every cost of this one, and a large
    // offset swallows small steps in float.
    s->SetG(0.0f);
    s->h_ = GetH(s, finish);
    _openedNodes.Add(s);
    OnOpenedNodeAdded(s, s);
    _allNodes.push_back(s);
    for (;;) {
      Neighbors(s, neighbors_);
      for (T* n : neighbors_) {
        if (n == nullptr || n == s) continue;  // a node is never its own way on
        if (n->Status() == AStarNodeStatus::CLOSED) continue;
        const float g = s->G() + GetCost(n);
        if (n->Status() == AStarNodeStatus::OPENED) {
          if (n->G() > g) {
            n->SetParent(s);
            n->SetG(g);
            OnOpenedNodeChanged(n, s);
            _openedNodes.OnChanged(n);
          }
          continue;
        }
        n->SetStatus(AStarNodeStatus::OPENED);
        n->SetParent(s);
        n->SetG(g);
        n->h_ = GetH(n, finish);
        _openedNodes.Add(n);
        OnOpenedNodeAdded(n, s);
        _allNodes.push_back(n);
        if (Arrived(n, finish)) {
          FillPath(n, path);
          ResetAll();
          return AStarResultCode::SUCCESS;
        }
        if (maxOverload >= 1 && _openedNodes.Count() >= maxOverload) {
          ResetAll();
          return AStarResultCode::FAIL_OVERLOAD;
        }
      }
      s->SetStatus(AStarNodeStatus::CLOSED);
      // By identity: with an estimate that is not consistent a new neighbour may be on top.
      _openedNodes.Remove(s);
      if (_openedNodes.Empty()) {
        ResetAll();
        return AStarResultCode::FAIL_NO_WAY;
      }
      s = *_openedNodes.Peek();
      OnNodePeek(s);
      if (JoinKnownWay(s, path)) return AStarResultCode::SUCCESS;
    }
  }

  // Called for each node whose bookkeeping was reset after a search.
  virtual void OnNodeReset(T* /*node*/) {}

  // Creates the path cache for exactly these nodes; calling it again forgets all it learned.
  void ResetPathCache(const std::vector<T*>& nodes) {
    if (!_pathCache) _pathCache = std::make_unique<PathCache<T>>();
    _pathCache->Reset(nodes);
  }
  // False for a node and itself, and without a cache.
  bool InPathCache(const T* a, const T* b) const { return _pathCache && _pathCache->Knows(a, b); }
  // Replaces `path` with the cached way from a to b: the nodes after a, up to b.
  bool GetPathFromCache(const T* a, const T* b, std::vector<T*>& path) const {
    path.clear();
    return _pathCache && _pathCache->Read(a, b, path);
  }

  float GetF(T* node) { return node->G() + GetH(node, finish_); }

  // Every node touched by the search back to NONE with no parent; their G stays. The open heap
  // is emptied too, so that no search keeps a node past its end.
  void ResetAll() {
    _openedNodes.Clear();
    for (T* node : _allNodes) {
      node->SetStatus(AStarNodeStatus::NONE);
      node->SetParent(nullptr);
      OnNodeReset(node);
    }
  }

  // Puts the chain of parents from the node after the first parentless one up to `node` in
  // front of `path`, and remembers it (from that first node on) while a cache exists.
  void FillPath(T* node, std::vector<T*>& path) {
    T* root = PutChainInFront(node, path);
    if (!_pathCache || root == nullptr) return;
    way_.clear();
    way_.push_back(root);
    for (T* x = node; x != root; x = x->Parent()) way_.push_back(x);
    std::reverse(way_.begin() + 1, way_.end());
    _pathCache->Record(way_);
  }

 private:
  // The open heap's order: F = G + H, with H as taken when the node was opened (the finish does
  // not change during a search), so comparing costs no call.
  struct ByF {
    int operator()(T* const& a, T* const& b) const {
      const float fa = a->G() + a->h_;
      const float fb = b->G() + b->h_;
      return fa < fb ? -1 : (fb < fa ? 1 : 0);
    }
  };
  // The open heap keeps each node's place in the node itself.
  struct InNode {
    int Find(T* const& node) const { return node->heapIndex_; }
    void Set(T* const& node, int position) { node->heapIndex_ = position; }
    bool Erase(T* const& node) {
      const bool held = node->heapIndex_ >= 0;
      node->heapIndex_ = -1;
      return held;
    }
    void Clear() {}
  };

  // The chain from the node after the first parentless one up to `node`, put in front of `path`;
  // returns that parentless node.
  static T* PutChainInFront(T* node, std::vector<T*>& path) {
    std::size_t length = 0;
    T* root = node;
    for (; root != nullptr && root->Parent() != nullptr; root = root->Parent()) ++length;
    path.insert(path.begin(), length, nullptr);
    std::size_t i = length;
    for (T* x = node; x != root; x = x->Parent()) path[--i] = x;
    return root;
  }

  // When the cache knows a way on from the peeked node `s`, the search may end there: the
  // fresh chain to s, then the known rest. Not when the rest passes back through the chain (the
  // way would hold a node twice); the search goes on then.
  bool JoinKnownWay(T* s, std::vector<T*>& path) {
    if (!InPathCache(s, finish_)) return false;
    if (!_pathCache->Read(s, finish_, way_)) return false;
    for (T* x : way_) {
      if (x->Status() != AStarNodeStatus::NONE && OnChain(x, s)) return false;
    }
    PutChainInFront(s, path);
    path.insert(path.end(), way_.begin(), way_.end());
    ResetAll();
    path.insert(path.begin(), start_);
    // Remembered whole: pieces of it would leave older entries that lead back through it.
    _pathCache->Record(path);
    return true;
  }

  // Whether `node` is on the chain of parents from `s` back to the start.
  static bool OnChain(const T* node, const T* s) {
    for (const T* x = s; x != nullptr; x = x->Parent()) {
      if (x == node) return true;
    }
    return false;
  }

  T* start_ = nullptr;
  T* finish_ = nullptr;
  Collection::MinHeap<T*, ByF, InNode> _openedNodes;  // by F = G + H, smallest first
  std::vector<T*> _allNodes;             // every node the search touched, in that order
  std::unique_ptr<PathCache<T>> _pathCache;
  std::vector<T*> neighbors_;  // the one neighbour list of every search
  std::vector<T*> way_;        // scratch for cached and recorded ways
};

}  // namespace Daruvex::AI::SEARCH
