#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "tests/framework/ai/search/TestGraph.h"

namespace {

using namespace search_test;

// A graph of n nodes with costs 1..9 and random links; often in more than one piece.
Graph MakeRandomGraph(int n, engine::Random& random) {
  Graph g;
  for (int i = 0; i < n; ++i) g.Add(static_cast<float>(random.Range(1, 10)));
  const int links = n + random.Range(0, n);
  for (int k = 0; k < links; ++k) {
    const int a = random.Range(0, n);
    const int b = random.Range(0, n);
    if (a != b && !Adjacent(g.At(a), g.At(b))) g.Link(a, b);
  }
  return g;
}

// Steps from every node to `finish` (-1 where it cannot be reached).
std::vector<int> HopsTo(Graph& g, const Node* finish) {
  std::vector<int> hops(static_cast<std::size_t>(g.Count()), -1);
  std::queue<const Node*> open;
  hops[static_cast<std::size_t>(finish->id)] = 0;
  open.push(finish);
  while (!open.empty()) {
    const Node* n = open.front();
    open.pop();
    for (const Node* m : n->neighbors) {
      if (m->blocked || hops[static_cast<std::size_t>(m->id)] >= 0) continue;
      hops[static_cast<std::size_t>(m->id)] = hops[static_cast<std::size_t>(n->id)] + 1;
      open.push(m);
    }
  }
  return hops;
}

// Every search over the same nodes, with an estimate that never overrates and is the same at
// all of the finish's neighbours, so the first way found is a cheapest one: on grids the
// Manhattan distance (costs are at least 1), on graphs one step of least cost per step but the
// last, which costs what the finish does.
TEST(AStarAgainstDijkstra, TwoHundredRandomMaps) {
  engine::Random random(2024);
  GraphAStar astar;
  std::vector<Node*> path;
  for (int map = 0; map < 200; ++map) {
    const bool grid = map % 2 == 0;
    Graph g = grid ? MakeGrid(random.Range(3, 16), random.Range(3, 16), random.Range(0.0f, 0.4f),
                              map % 4 == 0 ? 1 : 6, random)
                   : MakeRandomGraph(random.Range(6, 40), random);
    std::vector<int> hops;
    if (grid) {
      astar.estimate = [](const Node& n, const Node& f) { return static_cast<float>(Manhattan(n, f)); };
    } else {
      astar.estimate = [&hops](const Node& n, const Node& f) {
        const int h = hops[static_cast<std::size_t>(n.id)];
        return &n == &f || h < 1 ? 0.0f : static_cast<float>(h - 1) + f.cost;
      };
    }
    const std::vector<Node*> walkable = g.Walkable();
    if (walkable.empty()) continue;
    for (int query = 0; query < 12; ++query) {
      Node* start = walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
      Node* finish = walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
      hops = HopsTo(g, finish);
      const std::string where = "map " + std::to_string(map) + " from " + std::to_string(start->id) + " to " +
                                std::to_string(finish->id);
      const std::optional<float> cheapest = Dijkstra(g, start, finish);
      const AStarResultCode result = astar.FindPath(start, finish, path, 0);
      ASSERT_TRUE(g.AllReset()) << where;
      if (start == finish) {
        ASSERT_EQ(result, AStarResultCode::SUCCESS) << where;
        ASSERT_EQ(path, std::vector<Node*>{start}) << where;
      } else if (!cheapest) {
        ASSERT_EQ(result, AStarResultCode::FAIL_NO_WAY) << where;
        ASSERT_TRUE(path.empty()) << where;
      } else {
        ASSERT_EQ(result, AStarResultCode::SUCCESS) << where;
        ASSERT_NE(path.front(), start) << where;
        ASSERT_EQ(PathFault(start, finish, path), "") << where;
        ASSERT_EQ(PathCost(start, path), *cheapest) << where;
      }
    }
  }
}

}  // namespace
