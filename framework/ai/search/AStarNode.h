#pragma once
// The bookkeeping every A* search node carries, and the search's two enumerations.
//
// A node type T derives from AStarNode<T>; the search reads and writes these four values and
// compares nodes by identity. Between searches every node is NONE with no parent.

namespace Daruvex::AI::SEARCH {

enum class AStarNodeStatus : int {
  NONE = 0,    // untouched by the current search
  OPENED = 1,  // in the open heap
  CLOSED = 2,  // expanded
};

enum class AStarResultCode : int {
  NONE = 0,
  SUCCESS = 1,
  FAIL_NO_WAY = 2,
  FAIL_OVERLOAD = 3,  // more nodes open at once than the search allowed
};

const char* ToString(AStarNodeStatus status);
const char* ToString(AStarResultCode code);

template <class T>
class AStar;

template <class T>
class AStarNode {
 public:
  // The node this one was reached from; null when none.
  T* Parent() const { return parent_; }
  void SetParent(T* parent) { parent_ = parent; }
  AStarNodeStatus Status() const { return status_; }
  void SetStatus(AStarNodeStatus status) { status_ = status; }
  // Cost from the start of the search that last reached this node.
  float G() const { return g_; }
  void SetG(float g) { g_ = g; }
  // Row and column in the path cache; -1 when the node has none.
  int PathCacheIdx() const { return pathCacheIdx_; }
  void SetPathCacheIdx(int idx) { pathCacheIdx_ = idx; }

 protected:
  AStarNode() = default;
  ~AStarNode() = default;

 private:
  friend class AStar<T>;

  T* parent_ = nullptr;
  AStarNodeStatus status_ = AStarNodeStatus::NONE;
  float g_ = 0.0f;
  int pathCacheIdx_ = -1;
  // The search's own: the estimate to its finish, taken once when the node is opened, and the
  // node's place in the open heap (-1 when not in it).
  float h_ = 0.0f;
  int heapIndex_ = -1;
};

}  // namespace Daruvex::AI::SEARCH
