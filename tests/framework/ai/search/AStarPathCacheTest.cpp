#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "tests/framework/ai/search/TestGraph.h"

namespace {

using namespace search_test;

std::vector<int> Ids(const std::vector<Node*>& path) {
  std::vector<int> ids;
  for (const Node* n : path) ids.push_back(n->id);
  return ids;
}

// 0 - 1 - 2 - 3 - 4 in a row, every node in the cache.
class PathCacheLine : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 5; ++i) g.Add();
    for (int i = 0; i < 4; ++i) g.Link(i, i + 1);
    astar.ResetPathCache(g.Walkable());
  }
  Graph g;
  GraphAStar astar;
  std::vector<Node*> path;
};

TEST_F(PathCacheLine, AFoundWayIsKnownBetweenAnyTwoOfItsNodesBothWays) {
  ASSERT_EQ(astar.FindPath(g.At(0), g.At(4), path, 0), AStarResultCode::SUCCESS);
  for (int a = 0; a < 5; ++a) {
    for (int b = 0; b < 5; ++b) {
      std::vector<int> expected;  // the nodes after a, up to b
      for (int i = a; i != b;) {
        i += a < b ? 1 : -1;
        expected.push_back(i);
      }
      EXPECT_EQ(astar.InPathCache(g.At(a), g.At(b)), a != b) << a << " to " << b;
      EXPECT_EQ(astar.GetPathFromCache(g.At(a), g.At(b), path), a != b) << a << " to " << b;
      EXPECT_EQ(Ids(path), expected) << a << " to " << b;
    }
  }
}

TEST_F(PathCacheLine, AKnownWayIsAnsweredWithoutSearching) {
  ASSERT_EQ(astar.FindPath(g.At(0), g.At(4), path, 0), AStarResultCode::SUCCESS);
  astar.added = 0;
  ASSERT_EQ(astar.FindPath(g.At(3), g.At(1), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(Ids(path), (std::vector<int>{2, 1}));  // without the start
  EXPECT_EQ(astar.added, 0);
}

TEST_F(PathCacheLine, ASearchThatReachesAKnownWayJoinsItAndBeginsWithTheStart) {
  ASSERT_EQ(astar.FindPath(g.At(1), g.At(4), path, 0), AStarResultCode::SUCCESS);
  ASSERT_FALSE(astar.InPathCache(g.At(0), g.At(4)));
  astar.added = 0;
  ASSERT_EQ(astar.FindPath(g.At(0), g.At(4), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(Ids(path), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(astar.added, 2);  // the start and node 1, where the known way begins
  EXPECT_TRUE(g.AllReset());
  // The joined way is remembered whole.
  ASSERT_TRUE(astar.GetPathFromCache(g.At(4), g.At(0), path));
  EXPECT_EQ(Ids(path), (std::vector<int>{3, 2, 1, 0}));
}

TEST(PathCache, AKnownWayThatLeadsBackThroughTheSearchIsNotJoined) {
  // S(0) - C(1) - A(2) - X(3) - F(4), and C - X.
  Graph g;
  for (int i = 0; i < 5; ++i) g.Add();
  g[3].cost = 5.0f;
  g.Link({{0, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 4}});
  GraphAStar astar;
  astar.ResetPathCache(g.Walkable());
  // Known ways A, X, F and then A, C, X: from A the cache leads to F through C; C knows no F.
  std::vector<Node*> scratch;
  auto record = [&](std::vector<int> way) {
    for (std::size_t i = 1; i < way.size(); ++i) g[way[i]].SetParent(g.At(way[i - 1]));
    scratch.clear();
    astar.FillPath(g.At(way.back()), scratch);
    for (int id : way) g[id].SetParent(nullptr);
  };
  record({2, 3, 4});
  record({2, 1, 3});
  std::vector<Node*> path;
  ASSERT_TRUE(astar.GetPathFromCache(g.At(2), g.At(4), path));
  ASSERT_EQ(Ids(path), (std::vector<int>{1, 3, 4}));
  ASSERT_FALSE(astar.InPathCache(g.At(1), g.At(4)));

  // From S the search peeks C, then A, whose known way passes C again: it goes on to X instead.
  ASSERT_EQ(astar.FindPath(g.At(0), g.At(4), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(Ids(path), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(PathFault(g.At(0), g.At(4), path), "");
}

TEST(PathCache, TheCacheKeepsOldWaysUntilItIsReset) {
  engine::Random random(3);
  Graph g = MakeGrid(5, 3, 0.0f, 1, random);  // 5 x 3, all open
  GraphAStar astar;
  astar.estimate = [](const Node& n, const Node& f) { return static_cast<float>(Manhattan(n, f)); };
  astar.ResetPathCache(g.Walkable());
  std::vector<Node*> path;
  ASSERT_EQ(astar.FindPath(g.At(5), g.At(9), path, 0), AStarResultCode::SUCCESS);  // along the middle row
  ASSERT_EQ(Ids(path), (std::vector<int>{6, 7, 8, 9}));

  g[7].blocked = true;
  ASSERT_EQ(astar.FindPath(g.At(5), g.At(9), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(Ids(path), (std::vector<int>{6, 7, 8, 9}));  // what was open when it was learned

  astar.ResetPathCache(g.Walkable());
  EXPECT_FALSE(astar.InPathCache(g.At(5), g.At(9)));
  ASSERT_EQ(astar.FindPath(g.At(5), g.At(9), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(PathFault(g.At(5), g.At(9), path), "");
  EXPECT_EQ(path.size(), 6u);  // around the blocked cell
}

TEST(PathCache, WaysThroughNodesOutsideTheCacheAreFoundButNotRemembered) {
  Graph g;
  for (int i = 0; i < 4; ++i) g.Add();
  for (int i = 0; i < 3; ++i) g.Link(i, i + 1);
  GraphAStar astar;
  astar.ResetPathCache({g.At(0), g.At(1), g.At(3)});  // node 2 has no index
  std::vector<Node*> path;
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(astar.FindPath(g.At(0), g.At(3), path, 0), AStarResultCode::SUCCESS);
    EXPECT_EQ(Ids(path), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(astar.InPathCache(g.At(0), g.At(3)));
  }
  EXPECT_FALSE(astar.InPathCache(g.At(0), g.At(2)));
}

// Runs a sequence of queries on one hexagon grid with the cache on; returns the first fault of
// a found path or of a cached way, or "".
struct HexQuery {
  std::array<int, 3> from, to;
};

std::string RunHexQueries(Graph& g, const std::vector<HexQuery>& queries) {
  GraphAStar astar;
  astar.estimate = [](const Node& n, const Node& f) { return static_cast<float>(HexDistance(n, f)); };
  astar.ResetPathCache(g.Walkable());
  std::vector<Node*> path;
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const HexQuery& q = queries[i];
    Node* from = HexTile(g, q.from[0], q.from[1], q.from[2]);
    Node* to = HexTile(g, q.to[0], q.to[1], q.to[2]);
    const std::string where = "query " + std::to_string(i) + ": ";
    const AStarResultCode result = astar.FindPath(from, to, path, 0);
    if (!g.AllReset()) return where + "nodes left touched";
    const bool reachable = Dijkstra(g, from, to).has_value();
    if ((result == AStarResultCode::SUCCESS) != reachable) return where + "wrong result";
    if (reachable && from != to) {
      const std::string fault = PathFault(from, to, path);
      if (!fault.empty()) return where + fault;
    }
  }
  for (Node* a : g.Walkable()) {
    for (Node* b : g.Walkable()) {
      if (!astar.InPathCache(a, b)) continue;
      if (!astar.GetPathFromCache(a, b, path)) return "a known way cannot be read";
      const std::string fault = PathFault(a, b, path);
      if (!fault.empty() || path.front() == a) return "cached way " + std::to_string(a->id) + " to " + std::to_string(b->id) + ": " + fault;
    }
  }
  return "";
}

Graph HexagonWithBlocks(int n, const std::vector<std::array<int, 3>>& blocked) {
  Graph g = MakeHexagon(n);
  for (const auto& c : blocked) HexTile(g, c[0], c[1], c[2])->blocked = true;
  return g;
}

TEST(PathCache, QueriesThatOnceGaveANodeTwiceOrAnEndlessWay) {
  engine::LogCapture log;
  struct Case {
    const char* what;
    std::vector<std::array<int, 3>> blocked;
    std::vector<HexQuery> queries;
  };
  const Case cases[] = {
      {"a node twice",
       {{0, -2, 2}, {0, -1, 1}, {1, -3, 2}},
       {{{0, -3, 3}, {2, 1, -3}},
        {{2, -1, -1}, {0, -3, 3}},
        {{2, -3, 1}, {-1, -2, 3}},
        {{0, 1, -1}, {3, -3, 0}},
        {{1, -1, 0}, {-1, -2, 3}}}},
      {"an endless way",
       {{-1, 0, 1}, {0, -1, 1}, {1, -2, 1}, {1, 0, -1}, {2, -3, 1}, {2, 0, -2}, {3, 0, -3}},
       {{{3, -2, -1}, {0, -3, 3}},
        {{3, -1, -2}, {1, 1, -2}},
        {{0, -2, 2}, {3, -1, -2}},
        {{3, -1, -2}, {-3, 3, 0}},
        {{-1, 3, -2}, {0, -3, 3}},
        {{-2, 0, 2}, {0, 2, -2}}}},
  };
  for (const Case& c : cases) {
    Graph g = HexagonWithBlocks(3, c.blocked);
    EXPECT_EQ(RunHexQueries(g, c.queries), "") << c.what;
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

// Random hexagon grids and long runs of random queries, the cache on: every found path is whole,
// ends at its finish and holds no node twice, and every known way reads back the same way.
// (Joining known ways carelessly goes wrong about once in 20 000 queries, hence so many.)
TEST(PathCache, RandomHexGridsKeepEveryWayWhole) {
  engine::LogCapture log;
  engine::Random random(77);
  for (int grid = 0; grid < 300; ++grid) {
    const int n = random.Range(2, 5);
    Graph g = MakeHexagon(n);
    const float blockedRate = random.Range(0.0f, 0.25f);
    for (int i = 0; i < g.Count(); ++i) g[i].blocked = random.Value() < blockedRate;
    const std::vector<Node*> walkable = g.Walkable();
    if (walkable.size() < 2) continue;
    std::vector<HexQuery> queries;
    for (int k = 0; k < 200; ++k) {
      const Node* a = walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
      const Node* b = walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
      queries.push_back({{a->q, a->r, a->s}, {b->q, b->r, b->s}});
    }
    ASSERT_EQ(RunHexQueries(g, queries), "") << "grid " << grid;
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

}  // namespace
