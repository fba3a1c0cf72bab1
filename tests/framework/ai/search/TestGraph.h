#pragma once
// Explicit graphs for the A* tests: nodes with a cost of stepping onto them, coordinates for the
// estimates, and neighbour lists in a fixed order; a search over them; a plain Dijkstra to check
// it against; and the checks every found path must pass.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "framework/ai/search/AStar.h"

namespace search_test {

using Daruvex::AI::SEARCH::AStar;
using Daruvex::AI::SEARCH::AStarNode;
using Daruvex::AI::SEARCH::AStarNodeStatus;
using Daruvex::AI::SEARCH::AStarResultCode;

struct Node : AStarNode<Node> {
  int id = 0;
  float cost = 1.0f;  // of stepping onto the node
  int q = 0, r = 0, s = 0;
  bool blocked = false;  // left out of every neighbour list
  std::vector<Node*> neighbors;
};

class Graph {
 public:
  Node& Add(float cost = 1.0f) {
    Node& n = nodes_.emplace_back();
    n.id = static_cast<int>(nodes_.size()) - 1;
    n.cost = cost;
    return n;
  }
  Node& operator[](int id) { return nodes_[static_cast<std::size_t>(id)]; }
  Node* At(int id) { return &nodes_[static_cast<std::size_t>(id)]; }
  int Count() const { return static_cast<int>(nodes_.size()); }
  // Both ways, each appended to the end of the other's list.
  void Link(int a, int b) {
    At(a)->neighbors.push_back(At(b));
    At(b)->neighbors.push_back(At(a));
  }
  void Link(std::initializer_list<std::pair<int, int>> links) {
    for (const auto& [a, b] : links) Link(a, b);
  }
  std::vector<Node*> Walkable() {
    std::vector<Node*> out;
    for (Node& n : nodes_) {
      if (!n.blocked) out.push_back(&n);
    }
    return out;
  }
  // No node is left open or with a parent after a search.
  bool AllReset() const {
    for (const Node& n : nodes_) {
      if (n.Status() != AStarNodeStatus::NONE || n.Parent() != nullptr) return false;
    }
    return true;
  }

 private:
  std::deque<Node> nodes_;  // stable addresses
};

class GraphAStar : public AStar<Node> {
 public:
  std::function<float(const Node&, const Node&)> estimate;  // none: 0
  int added = 0;
  int changed = 0;

  float GetCost(Node* node) override { return node->cost; }
  float GetH(Node* node, Node* finish) override { return estimate ? estimate(*node, *finish) : 0.0f; }
  bool Arrived(Node* node, Node* finish) override { return node == finish; }
  void Neighbors(Node* node, std::vector<Node*>& list) override {
    list.clear();
    for (Node* n : node->neighbors) {
      if (n == nullptr || !n->blocked) list.push_back(n);  // a null is passed on, to be skipped
    }
  }
  void OnOpenedNodeAdded(Node*, Node*) override { ++added; }
  void OnOpenedNodeChanged(Node*, Node*) override { ++changed; }
};

inline int Manhattan(const Node& a, const Node& b) { return std::abs(a.q - b.q) + std::abs(a.r - b.r); }
inline int HexDistance(const Node& a, const Node& b) {
  return (std::abs(a.q - b.q) + std::abs(a.r - b.r) + std::abs(a.s - b.s)) / 2;
}

// Cheapest cost from `from` to `to` over unblocked nodes; none when unreachable.
inline std::optional<float> Dijkstra(Graph& graph, const Node* from, const Node* to) {
  std::vector<float> dist(static_cast<std::size_t>(graph.Count()), -1.0f);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[static_cast<std::size_t>(from->id)] = 0.0f;
  open.push({0.0f, from->id});
  while (!open.empty()) {
    auto [d, id] = open.top();
    open.pop();
    if (id == to->id) return d;
    if (d > dist[static_cast<std::size_t>(id)]) continue;
    for (const Node* n : graph[id].neighbors) {
      if (n->blocked) continue;
      const float nd = d + n->cost;
      float& known = dist[static_cast<std::size_t>(n->id)];
      if (known < 0.0f || nd < known) {
        known = nd;
        open.push({nd, n->id});
      }
    }
  }
  return std::nullopt;
}

inline bool Adjacent(const Node* a, const Node* b) {
  for (const Node* n : a->neighbors) {
    if (n == b && !n->blocked) return true;
  }
  return false;
}

// What is wrong with a path found from start to finish, or "" when nothing is. The path may begin
// with the start (a way joined from the cache) or after it.
inline std::string PathFault(const Node* start, const Node* finish, const std::vector<Node*>& path) {
  if (path.empty()) return "empty path";
  if (path.back() != finish) return "does not end at the finish";
  std::set<const Node*> seen;
  const Node* prev = start;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Node* n = path[i];
    if (!seen.insert(n).second) return "node " + std::to_string(n->id) + " twice";
    if (i == 0 && n == start) continue;
    if (!Adjacent(prev, n)) return "gap before node " + std::to_string(n->id);
    prev = n;
  }
  return "";
}

// Cost of the steps of a path that starts after `start` (a leading start costs nothing).
inline float PathCost(const Node* start, const std::vector<Node*>& path) {
  float cost = 0.0f;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i == 0 && path[i] == start) continue;
    cost += path[i]->cost;
  }
  return cost;
}

// A w x h grid of 4-connected cells (q = column, r = row); `blockedRate` of them blocked and
// costs drawn from 1..maxCost. Neighbours in the order right, down, left, up.
inline Graph MakeGrid(int w, int h, float blockedRate, int maxCost, engine::Random& random) {
  Graph g;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Node& n = g.Add(static_cast<float>(random.Range(1, maxCost + 1)));
      n.q = x;
      n.r = y;
      n.blocked = random.Value() < blockedRate;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Node& n = g[y * w + x];
      const int dx[] = {1, 0, -1, 0};
      const int dy[] = {0, 1, 0, -1};
      for (int d = 0; d < 4; ++d) {
        const int nx = x + dx[d];
        const int ny = y + dy[d];
        if (nx >= 0 && nx < w && ny >= 0 && ny < h) n.neighbors.push_back(g.At(ny * w + nx));
      }
    }
  }
  return g;
}

// The hexagon of radius n in cube coordinates, tiles in the order q = -n..n, then s; neighbours
// in the six directions' order.
inline Graph MakeHexagon(int n) {
  Graph g;
  for (int q = -n; q <= n; ++q) {
    for (int s = std::max(-n, -q - n); s <= std::min(n, -q + n); ++s) {
      Node& t = g.Add();
      t.q = q;
      t.r = -q - s;
      t.s = s;
    }
  }
  const int directions[6][3] = {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}};
  for (int i = 0; i < g.Count(); ++i) {
    Node& t = g[i];
    for (const auto& d : directions) {
      for (int j = 0; j < g.Count(); ++j) {
        Node& o = g[j];
        if (o.q == t.q + d[0] && o.r == t.r + d[1] && o.s == t.s + d[2]) t.neighbors.push_back(&o);
      }
    }
  }
  return g;
}

inline Node* HexTile(Graph& g, int q, int r, int s) {
  for (int i = 0; i < g.Count(); ++i) {
    if (g[i].q == q && g[i].r == r && g[i].s == s) return g.At(i);
  }
  return nullptr;
}

}  // namespace search_test
