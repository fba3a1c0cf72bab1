#pragma once
// The A* search over the tiles of a hex grid component: a step onto a walkable neighbour costs
// 1, the estimate is the hex distance, and a search arrives at the finish tile itself.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ai/search/AStar.h"

namespace Daruvex::Grid {

template <class T>
class HexGridComponent;

template <class T>
class HexGridAStar : public AI::SEARCH::AStar<T> {
 public:
  explicit HexGridAStar(HexGridComponent<T>& grid) : _grid(&grid) {}

  bool Arrived(T* node, T* finish) override { return node == finish; }
  float GetCost(T* /*node*/) override { return 1.0f; }
  void Neighbors(T* node, std::vector<T*>& list) override {
    if (HexGridComponent<T>* grid = _grid.Get()) {
      grid->WalkableNeighbors(node, list);
    } else {
      list.clear();
    }
  }
  float GetH(T* node, T* finish) override {
    HexGridComponent<T>* grid = _grid.Get();
    if (grid == nullptr || node == nullptr || finish == nullptr) return 0.0f;
    return static_cast<float>(grid->Distance(*node, *finish));
  }

 private:
  engine::Ref<HexGridComponent<T>> _grid;  // the owner
};

}  // namespace Daruvex::Grid
