#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/ai/search/TestGraph.h"

namespace {

using namespace search_test;

// S - A - B - C - F in a row, and D on its own.
class AStarLine : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 6; ++i) g.Add();
    for (int i = 0; i < 4; ++i) g.Link(i, i + 1);
  }
  Node* N(int id) { return g.At(id); }
  Graph g;
  GraphAStar astar;
  std::vector<Node*> path;
};

TEST_F(AStarLine, ResultsAndPaths) {
  struct Case {
    const char* what;
    int start, finish, maxOverload;
    AStarResultCode result;
    std::vector<int> path;
    int opened;  // nodes the search opened, the start among them
  };
  const Case cases[] = {
      {"start is the finish", 0, 0, 0, AStarResultCode::SUCCESS, {0}, 0},
      {"finish next to the start", 0, 1, 0, AStarResultCode::SUCCESS, {1}, 2},
      {"along the line", 0, 4, 0, AStarResultCode::SUCCESS, {1, 2, 3, 4}, 5},
      {"backwards", 4, 1, 0, AStarResultCode::SUCCESS, {3, 2, 1}, 4},
      {"unreachable", 0, 5, 0, AStarResultCode::FAIL_NO_WAY, {}, 5},
      {"overload 1: the start and one more", 0, 4, 1, AStarResultCode::FAIL_OVERLOAD, {}, 2},
      {"overload 2: the start still counts", 0, 4, 2, AStarResultCode::FAIL_OVERLOAD, {}, 2},
      {"overload 3 is not reached on a line", 0, 4, 3, AStarResultCode::SUCCESS, {1, 2, 3, 4}, 5},
      {"overload -1 is no bound", 0, 4, -1, AStarResultCode::SUCCESS, {1, 2, 3, 4}, 5},
  };
  for (const Case& c : cases) {
    astar.added = 0;
    EXPECT_EQ(astar.FindPath(N(c.start), N(c.finish), path, c.maxOverload), c.result) << c.what;
    std::vector<int> ids;
    for (Node* n : path) ids.push_back(n->id);
    EXPECT_EQ(ids, c.path) << c.what;
    EXPECT_EQ(astar.added, c.opened) << c.what;
    EXPECT_TRUE(g.AllReset()) << c.what;  // the nodes serve the next case
  }
}

TEST_F(AStarLine, OverloadCountsTheNodeBeingExpanded) {
  g.Link(2, 5);  // B gets two neighbours: C and D
  // 0 -> 1 -> 2: expanding B opens C beside B itself, then D: three open at once.
  EXPECT_EQ(astar.FindPath(N(0), N(4), path, 3), AStarResultCode::FAIL_OVERLOAD);
  EXPECT_EQ(astar.FindPath(N(0), N(4), path, 4), AStarResultCode::SUCCESS);
}

TEST(AStar, AWayFoundCheaperLaterTakesTheCheaperParent) {
  // S(0) -> B(1, cost 2) -> C(3); S -> A(2, cost 1) -> C; C -> F(4). A looks far, so B goes first.
  Graph g;
  g.Add();
  g.Add(2.0f);
  g.Add(1.0f);
  g.Add();
  g.Add();
  g.Link({{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}});
  GraphAStar astar;
  astar.estimate = [](const Node& n, const Node&) { return n.id == 2 ? 1.5f : 0.0f; };
  std::vector<Node*> path;
  ASSERT_EQ(astar.FindPath(g.At(0), g.At(4), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(path, (std::vector<Node*>{g.At(2), g.At(3), g.At(4)}));
  EXPECT_EQ(astar.changed, 1);
}

TEST(AStar, TheFinishEndsTheSearchWhenItIsOpened) {
  // S -> A(cost 2.5) -> F and S -> B -> D -> F, with D estimated 1 from F: A is expanded before
  // D and opens F, though the way through B and D is cheaper (3 against 3.5).
  Graph g;
  Node& s = g.Add();
  Node& a = g.Add(2.5f);
  Node& b = g.Add();
  Node& d = g.Add();
  Node& f = g.Add();
  g.Link({{s.id, a.id}, {s.id, b.id}, {a.id, f.id}, {b.id, d.id}, {d.id, f.id}});
  GraphAStar astar;
  astar.estimate = [&](const Node& n, const Node&) { return &n == &d ? 1.0f : 0.0f; };
  std::vector<Node*> path;
  ASSERT_EQ(astar.FindPath(&s, &f, path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(path, (std::vector<Node*>{&a, &f}));
  EXPECT_EQ(*Dijkstra(g, &s, &f), 3.0f);
}

TEST(AStar, TheExpandedNodeLeavesTheHeapEvenWhenANeighbourIsOnTop) {
  // S -> A -> X -> F with S estimated far: A, opened while S expands, is on top before S leaves.
  Graph g;
  for (int i = 0; i < 4; ++i) g.Add();
  for (int i = 0; i < 3; ++i) g.Link(i, i + 1);
  GraphAStar astar;
  astar.estimate = [](const Node& n, const Node&) { return n.id == 0 ? 10.0f : 0.0f; };
  std::vector<Node*> path;
  ASSERT_EQ(astar.FindPath(g.At(0), g.At(3), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(path, (std::vector<Node*>{g.At(1), g.At(2), g.At(3)}));
}

TEST(AStar, ACostLeftOnTheStartByAnEarlierSearchDoesNotCount) {
  // S -> A1 -> A2 -> F costs 61, S -> B -> F costs 41. A leftover G of 1e9 on S would round the
  // small steps away in float and make the longer way look cheaper.
  Graph g;
  Node& s = g.Add();
  Node& a1 = g.Add(30.0f);
  Node& a2 = g.Add(30.0f);
  Node& b = g.Add(40.0f);
  Node& f = g.Add(1.0f);
  g.Link({{s.id, a1.id}, {a1.id, a2.id}, {a2.id, f.id}, {s.id, b.id}, {b.id, f.id}});
  s.SetG(1e9f);
  GraphAStar astar;
  std::vector<Node*> path;
  ASSERT_EQ(astar.FindPath(&s, &f, path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(path, (std::vector<Node*>{&b, &f}));
}

TEST(AStar, BadNodesAreRefusedOrSkipped) {
  Graph g;
  for (int i = 0; i < 3; ++i) g.Add();
  g.Link(0, 1);
  g.Link(1, 2);
  g[0].neighbors.insert(g[0].neighbors.begin(), {nullptr, g.At(0)});  // a null and a self-loop
  GraphAStar astar;
  std::vector<Node*> path{g.At(2)};
  {
    engine::LogCapture log;
    EXPECT_EQ(astar.FindPath(nullptr, g.At(2), path, 0), AStarResultCode::FAIL_NO_WAY);
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
    EXPECT_TRUE(path.empty());
  }
  ASSERT_EQ(astar.FindPath(g.At(0), g.At(2), path, 0), AStarResultCode::SUCCESS);
  EXPECT_EQ(path, (std::vector<Node*>{g.At(1), g.At(2)}));
  EXPECT_TRUE(g.AllReset());
}

}  // namespace
