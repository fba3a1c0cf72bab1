#pragma once
// A concrete hex grid for the tests: tiles block or are occupied (not walkable, yet not
// blocking) by their coordinates; a flat hexagon mesh for tile templates; and a breadth-first
// search over coordinates to check the grid's answers against.
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Mesh.h"
#include "framework/ai/grid/HexGridComponent.h"
#include "framework/ai/search/AStarNode.h"

namespace grid_test {

using Daruvex::Grid::HexCoordinates;
using Daruvex::Grid::HexGridComponent;
using Daruvex::Grid::HexGridLayout;
using Daruvex::Grid::HexOrientation;
using Daruvex::Grid::HexTile;
using Daruvex::Grid::HexTileComponent;

struct TestTile : HexTileComponent, Daruvex::AI::SEARCH::AStarNode<TestTile> {};

class TestGrid : public HexGridComponent<TestTile> {
 public:
  std::unordered_set<HexCoordinates> blocked;
  std::unordered_set<HexCoordinates> occupied;  // a unit stands there: not walkable, not blocking
  std::vector<TestTile*> created;               // in OnTileCreated order

  bool IsBlock(const TestTile& t) const override { return blocked.contains(t.tile.Coords()); }
  bool IsWalkable(const TestTile& t) const override { return !IsBlock(t) && !occupied.contains(t.tile.Coords()); }
  void OnTileCreated(TestTile& t) override { created.push_back(&t); }

  const Daruvex::Grid::HexGrid* Grid() const { return _hexGrid.get(); }
  TestTile* At(int q, int r, int s) const { return TileCompFromCoords(HexCoordinates(q, r, s)); }
};

// A flat hexagon of outer radius `radius` facing up, as a fan around its centre.
inline std::shared_ptr<engine::Mesh> HexagonMesh(float radius, HexOrientation orientation) {
  const HexTile shape(HexCoordinates(0, 0, 0), radius, orientation, engine::Vector3(0.0f));
  std::vector<engine::Vector3> vertices{engine::Vector3(0.0f)};
  for (const engine::Vector3& c : shape.Corners()) vertices.push_back(c);
  std::vector<int> triangles;
  for (int k = 0; k < HexTile::CornerCount; ++k) {
    // Corners run from +x towards +z, so (centre, next, this) faces +y.
    triangles.insert(triangles.end(), {0, 1 + (k + 1) % HexTile::CornerCount, 1 + k});
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// Steps from `from` to every cell reachable over cells that `pass` lets through (`from` itself
// always counts as 0), moving between existing cells only.
template <class Pass>
std::unordered_map<HexCoordinates, int> Bfs(const std::unordered_set<HexCoordinates>& cells, const HexCoordinates& from,
                                            Pass pass) {
  std::unordered_map<HexCoordinates, int> steps{{from, 0}};
  std::deque<HexCoordinates> open{from};
  while (!open.empty()) {
    const HexCoordinates c = open.front();
    open.pop_front();
    for (const HexCoordinates& d : HexCoordinates::Directions()) {
      const HexCoordinates n = c + d;
      if (!cells.contains(n) || steps.contains(n) || !pass(n)) continue;
      steps.emplace(n, steps.at(c) + 1);
      open.push_back(n);
    }
  }
  return steps;
}

}  // namespace grid_test
