// Path finding on a 256 x 256 grid of 4-connected cells, 30 % of them blocked: the framework's
// A* (Manhattan estimate) beside a plain Dijkstra over the same cells and queries, in one run.
// Each query joins two random cells of the largest open region.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "engine/math/Random.h"
#include "framework/ai/search/AStar.h"

namespace {

using Daruvex::AI::SEARCH::AStar;
using Daruvex::AI::SEARCH::AStarNode;
using Daruvex::AI::SEARCH::AStarResultCode;

constexpr int kSide = 256;
constexpr float kBlockedRate = 0.3f;
constexpr int kQueries = 64;

// Each cell keeps its own x and y because GridAStar's GetH and Neighbors are handed only pointers
// to cells. Its index in the grid is y * kSide + x, so x = 3, y = 2 is cell 515.
struct Cell : AStarNode<Cell> {
  int x = 0;
  int y = 0;
  bool blocked = false;
};

struct Grid {
  std::vector<Cell> cells;
  std::vector<std::pair<int, int>> queries;  // cell indices

  // The fixed seed gives the same walls and queries on each run. All cells must be marked before
  // LargestRegion walks them, and both ends of a query come from that one region, so a way between
  // them exists. Equal ends are drawn again, which needs a region of at least two cells.
  Grid() : cells(kSide * kSide) {
    engine::Random random(30);
    for (int i = 0; i < kSide * kSide; ++i) {
      cells[static_cast<std::size_t>(i)].x = i % kSide;
      cells[static_cast<std::size_t>(i)].y = i / kSide;
      cells[static_cast<std::size_t>(i)].blocked = random.Value() < kBlockedRate;
    }
    const std::vector<int> region = LargestRegion();
    while (queries.size() < kQueries) {
      const int a = region[static_cast<std::size_t>(random.Range(0, static_cast<int>(region.size())))];
      const int b = region[static_cast<std::size_t>(random.Range(0, static_cast<int>(region.size())))];
      if (a != b) queries.emplace_back(a, b);
    }
  }

  Cell& At(int i) { return cells[static_cast<std::size_t>(i)]; }
  // The bounds are tested before the index is formed: x = 256, y = 0 would otherwise read cell
  // 256, the first cell of the next row.
  bool Open(int x, int y) const {
    return x >= 0 && x < kSide && y >= 0 && y < kSide && !cells[static_cast<std::size_t>(y * kSide + x)].blocked;
  }
  // The open neighbours of cell i: right, down, left, up.
  template <class Fn>
  void ForEachNeighbor(int i, Fn&& fn) const {
    const int x = i % kSide;
    const int y = i / kSide;
    if (Open(x + 1, y)) fn(i + 1);
    if (Open(x, y + 1)) fn(i + kSide);
    if (Open(x - 1, y)) fn(i - 1);
    if (Open(x, y - 1)) fn(i - kSide);
  }

  // Flood fill from each open cell that has no label yet; a region's label is the index of its
  // first cell, and -1 marks cells not reached.
  std::vector<int> LargestRegion() const {
    std::vector<int> region(cells.size(), -1);
    std::vector<int> best;
    for (int start = 0; start < kSide * kSide; ++start) {
      if (cells[static_cast<std::size_t>(start)].blocked || region[static_cast<std::size_t>(start)] >= 0) continue;
      std::vector<int> members{start};
      region[static_cast<std::size_t>(start)] = start;
      // The member list is also the queue. It grows inside the loop, so it is walked by index; a
      // push_back may invalidate iterators.
      for (std::size_t k = 0; k < members.size(); ++k) {
        ForEachNeighbor(members[k], [&](int n) {
          if (region[static_cast<std::size_t>(n)] < 0) {
            region[static_cast<std::size_t>(n)] = start;
            members.push_back(n);
          }
        });
      }
      if (members.size() > best.size()) best = std::move(members);
    }
    return best;
  }
};

// Built on the first call and then shared, so both benchmarks search the same cells. They fetch it
// before their timed loops.
Grid& SharedGrid() {
  static Grid grid;
  return grid;
}

class GridAStar : public AStar<Cell> {
 public:
  explicit GridAStar(Grid& grid) : grid_(grid) {}
  // No route of single steps along the axes can be shorter than this: from (3, 4) to (10, 2) it
  // gives 7 + 2 = 9, and walls only lengthen the way.
  float GetH(Cell* node, Cell* finish) override {
    return static_cast<float>(std::abs(node->x - finish->x) + std::abs(node->y - finish->y));
  }
  bool Arrived(Cell* node, Cell* finish) override { return node == finish; }
  void OnNodePeek(Cell*) override { ++peeks; }
  int64_t peeks = 0;
  void Neighbors(Cell* node, std::vector<Cell*>& list) override {
    list.clear();
    grid_.ForEachNeighbor(node->y * kSide + node->x, [&](int n) { list.push_back(&grid_.At(n)); });
  }

 private:
  Grid& grid_;
};

// Textbook Dijkstra on cell indices with a binary heap of (distance, cell) and lazy deletion;
// its buffers are kept between queries, as the A*'s are. Returns the cost, -1 when unreachable.
class PlainDijkstra {
 public:
  explicit PlainDijkstra(const Grid& grid) : grid_(grid), dist_(grid.cells.size()) {}
  int Cost(int from, int to) {
    // -1 stands for a cell not reached yet, so every query resets the whole table.
    std::fill(dist_.begin(), dist_.end(), -1);
    heap_.clear();
    dist_[static_cast<std::size_t>(from)] = 0;
    Push(0, from);
    while (!heap_.empty()) {
      // With std::greater the heap yields the smallest pair, compared by distance first and by
      // cell index on a tie. Push must use the same comparison.
      std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
      const auto [d, i] = heap_.back();
      heap_.pop_back();
      // Nearer entries have already been popped, so the target's distance is final here. The
      // target itself is not counted as expanded.
      if (i == to) return d;
      if (d > dist_[static_cast<std::size_t>(i)]) continue;
      ++expanded;
      grid_.ForEachNeighbor(i, [&](int n) {
        int& known = dist_[static_cast<std::size_t>(n)];
        if (known < 0 || d + 1 < known) {
          known = d + 1;
          Push(d + 1, n);
        }
      });
    }
    return -1;
  }

 int64_t expanded = 0;
 private:
  void Push(int d, int i) {
    heap_.emplace_back(d, i);
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
  }
  const Grid& grid_;
  std::vector<int> dist_;
  std::vector<std::pair<int, int>> heap_;
};

void BM_AStarGrid256(benchmark::State& state) {
  Grid& grid = SharedGrid();
  GridAStar astar(grid);
  std::vector<Cell*> path;
  path.reserve(kSide * kSide);
  auto query = [&](std::size_t q) {
    const auto [a, b] = grid.queries[q];
    return astar.FindPath(&grid.At(a), &grid.At(b), path, 0);
  };
  // This untimed round comes before the allocation count is first read, but it does add to peeks.
  for (std::size_t q = 0; q < grid.queries.size(); ++q) query(q);  // the buffers reach their size
  std::size_t q = 0;
  int64_t steps = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    if (query(q) != AStarResultCode::SUCCESS) state.SkipWithError("no way");
    steps += static_cast<int64_t>(path.size());
    q = (q + 1) % grid.queries.size();
  }
  // Read before the counters below are filled in, as storing them may allocate too.
  const uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_search"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  // Peeks include the warming round, so its 64 queries join the divisor: 1,000 iterations divide
  // by 1,064.
  state.counters["expanded"] =
      static_cast<double>(astar.peeks) / static_cast<double>(state.iterations() + grid.queries.size());
  state.counters["path_length"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AStarGrid256)->Unit(benchmark::kMicrosecond);

void BM_DijkstraGrid256(benchmark::State& state) {
  Grid& grid = SharedGrid();
  PlainDijkstra dijkstra(grid);
  std::size_t q = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    const auto [a, b] = grid.queries[q];
    // The cost is the number of steps, while the A* benchmark adds up the entries of its path.
    const int cost = dijkstra.Cost(a, b);
    if (cost < 0) state.SkipWithError("no way");
    steps += cost;
    q = (q + 1) % grid.queries.size();
  }
  state.counters["path_length"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["expanded"] = static_cast<double>(dijkstra.expanded) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DijkstraGrid256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
