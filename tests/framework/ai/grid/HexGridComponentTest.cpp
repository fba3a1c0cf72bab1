// The hex grid component: its tile objects, breadth-first reach and regions, random picks, and
// path finding (with and without the path memory) checked against a breadth-first search on
// random maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "tests/framework/ai/grid/GridTestTypes.h"

namespace grid_test {
namespace {

using Daruvex::AI::SEARCH::AStarNodeStatus;
using List = std::vector<TestTile*>;

// Sets up a world with a tagged, moved board, a tile template and an empty grid; each test picks
// the shape through Build. The references below point at objects owned by `world`, so they hold
// for the length of one test.
class HexGridComponentTest : public ::testing::Test {
 protected:
  HexGridComponentTest() {
    // The grid finds its parent by this tag when it is built. A test that takes the tag away gets
    // tiles without a parent, around the origin.
    parent.SetTag("TilesParent");
    // Off the origin, so that a grid that ignored its parent's position would show up in the tile
    // centres.
    parent.GetTransform().SetPosition(engine::Vector3(5.0f, 1.0f, -3.0f));
    // Kept under an inactive holder, as loaded templates are, so that the original runs nothing.
    holder.SetActive(false);
    tileTemplate.GetTransform().SetParent(&holder.GetTransform());
    grid.gridParams.tileTemplate = &tileTemplate;
  }

  // A grid of the given shape with side length 1.
  void Build(HexGridLayout shape, int h, int v, HexOrientation o = HexOrientation::POINTY) {
    grid.gridParams.gridShape = shape;
    grid.gridParams.horizontalTilesCount = h;
    grid.gridParams.verticalTilesCount = v;
    grid.gridParams.tileOrientation = o;
    grid.gridParams.sideLength = 1.0f;
    // OnTileCreated only appends, so without this the list would keep pointers to the tiles of the
    // build before.
    grid.created.clear();
    grid.CreateGrid();
  }
  std::vector<HexCoordinates> CoordsOf(const List& list) const {
    std::vector<HexCoordinates> out;
    for (const TestTile* t : list) out.push_back(t->tile.Coords());
    return out;
  }
  // No search or breadth-first query left a mark.
  bool AllUnmarked() const {
    // Both fields are checked, since a search writes a status and a parent link into the tiles
    // themselves and the next search starts from what it finds there.
    for (const TestTile* t : grid.Tiles()) {
      if (t->Status() != AStarNodeStatus::NONE || t->Parent() != nullptr) return false;
    }
    return true;
  }

  // Members are built in this order and destroyed in reverse: the capture is there before the
  // world and outlasts it, and the world exists before the objects made from it.
  engine::LogCapture log;
  engine::World world;
  engine::SceneObject& parent = world.CreateObject("Board");
  engine::SceneObject& holder = world.CreateObject("Templates");
  engine::SceneObject& tileTemplate = world.CreateObject("HexTile");
  TestGrid& grid = world.CreateObject("Grid").AddComponent<TestGrid>();
};

TEST_F(HexGridComponentTest, TileObjectsAreNamedPlacedAndParented) {
  // The layer needs its name before Build, which looks it up by `tileLayerName`.
  engine::Layers::SetName(9, "HexTiles");
  grid.gridParams.tileLayerName = "HexTiles";
  Build(HexGridLayout::HEXAGON, 2, 2);
  const List tiles = grid.Tiles();
  // A hexagon of radius 2 holds 1 + 6 + 12 tiles.
  ASSERT_EQ(tiles.size(), 19u);
  // The hook runs once for each tile, in the order in which Tiles() lists them.
  EXPECT_EQ(grid.created, tiles);
  EXPECT_EQ(grid.gridParams.basePos, engine::Vector3(5.0f, 1.0f, -3.0f));
  for (TestTile* t : tiles) {
    const engine::SceneObject& o = t->GetSceneObject();
    EXPECT_EQ(o.Name(), "Tile" + t->tile.Coords().ToString());
    EXPECT_EQ(o.Layer(), 9);
    // The template sits under an inactive holder, but its copies hang on the active board and so
    // are active.
    EXPECT_TRUE(o.ActiveInHierarchy());
    EXPECT_EQ(o.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_LT(glm::distance(o.GetTransform().Position(), t->tile.Center()), 1e-5f);
    EXPECT_NE(o.GetComponent<engine::MeshCollider>(), nullptr);
    // Going from a tile to its centre and back by position must give the same tile.
    EXPECT_EQ(grid.TileCompFromPosition(t->tile.Center()), t);
  }
  TestTile* origin = grid.At(0, 0, 0);
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->GetSceneObject().Name(), "TileHexCoords(0,0,0)");
  EXPECT_EQ(origin->tile.Center(), engine::Vector3(5.0f, 1.0f, -3.0f));
  EXPECT_EQ(grid.TileCompFromCoords(HexCoordinates(5, -5, 0)), nullptr);  // no tile there: no throw
  EXPECT_EQ(grid.TileCompFromPosition(engine::Vector3(500.0f, 0.0f, 0.0f)), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

TEST_F(HexGridComponentTest, ARebuildDestroysTheOldTilesAndWithoutAParentTheGridStandsAtZero) {
  Build(HexGridLayout::TRIANGLE, 2, 2);
  // Refs rather than raw pointers: they turn false once their object is destroyed, so they can be
  // tested after the rebuild.
  std::vector<engine::Ref<engine::SceneObject>> old;
  for (TestTile* t : grid.Tiles()) old.emplace_back(t->GetSceneObject());
  // A triangle of size 2 has rows of 1, 2 and 3 tiles; size 1, built below, has 1 + 2 = 3.
  ASSERT_EQ(old.size(), 6u);
  // With the tag gone the next build finds no parent and falls back to a base position of zero.
  parent.SetTag("Untagged");
  Build(HexGridLayout::TRIANGLE, 1, 1);
  for (const auto& o : old) EXPECT_FALSE(o) << "an old tile object survived the rebuild";
  EXPECT_EQ(grid.Tiles().size(), 3u);
  EXPECT_EQ(grid.gridParams.basePos, engine::Vector3(0.0f));
  EXPECT_EQ(grid.At(0, 0, 0)->GetTransform().Parent(), nullptr);
  grid.CleraGrid();
  // Clearing leaves a grid that can still be asked: a random pick from no tiles gives null.
  EXPECT_TRUE(grid.Tiles().empty());
  EXPECT_EQ(grid.RandomTile(), nullptr);
}

TEST_F(HexGridComponentTest, BadSettingsAreReportedAndLeaveNoHalfBuiltTiles) {
  // An unknown layer is only reported. The build goes on and the tiles keep the template's layer.
  grid.gridParams.tileLayerName = "NoSuchLayer";
  Build(HexGridLayout::HEXAGON, 1, 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "NoSuchLayer"), 1);
  EXPECT_EQ(grid.At(0, 0, 0)->GetSceneObject().Layer(), tileTemplate.Layer());
  // Without a template nothing can be built, and the tiles of the build before must be gone as
  // well.
  grid.gridParams.tileTemplate = nullptr;
  Build(HexGridLayout::HEXAGON, 1, 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no tile template"), 1);
  EXPECT_TRUE(grid.Tiles().empty());
  List path;
  // Null ends are reported as an error and return false.
  EXPECT_FALSE(grid.FindPath(nullptr, nullptr, path));
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "FindPath needs a start and a finish"), 1);
}

// A tile's collider takes the template's mesh, so a ray from above picks the tile under it.
TEST_F(HexGridComponentTest, TileCollidersTakeTheTemplatesMeshForPicking) {
  // The radius of 0.95 is a little under the side length of 1, so neighbouring tiles don't touch
  // and a hit belongs to one tile.
  tileTemplate.AddComponent<engine::MeshFilter>().SetSharedMesh(HexagonMesh(0.95f, HexOrientation::FLAT));
  Build(HexGridLayout::PARRALLELOGRAM, 2, 2, HexOrientation::FLAT);
  for (TestTile* t : grid.Tiles()) {
    // The ray lands about 0.22 from the centre, well inside the hexagon but off the middle vertex
    // where its six triangles meet.
    const auto hit = engine::Physics::RayCast(t->tile.Center() + engine::Vector3(0.1f, 10.0f, 0.2f),
                                              engine::Vector3(0.0f, -1.0f, 0.0f));
    ASSERT_TRUE(hit.has_value()) << t->tile.Coords().ToString();
    EXPECT_EQ(&hit->GetCollider()->GetSceneObject(), &t->GetSceneObject());
  }
}

// The reach of a tile, by table: (blocked, occupied, start, range) and the list in order.
TEST_F(HexGridComponentTest, ReachableTilesSpreadBreadthFirstOverWalkableTiles) {
  Build(HexGridLayout::HEXAGON, 2, 2);
  // Every neighbour of the centre blocks but (1, 0, -1), which leads on to two tiles only.
  const std::unordered_set<HexCoordinates> corridor{{1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}, {1, 1, -2}};
  struct Case {
    const char* what;
    std::unordered_set<HexCoordinates> blocked, occupied;
    int range;
    std::vector<HexCoordinates> expected;
  };
  // The six neighbours in direction order. Results are compared as lists, so the order in which
  // tiles are found counts.
  const std::vector<HexCoordinates> ring = {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}};
  // In the last row (2, 0, -2) is occupied, so the way bends round the rim: (1, 0, -1) at step 1,
  // (2, -1, -1) at 2, (2, -2, 0) at 3 and (1, -2, 1) at 4. The start tile is not listed, which is
  // why ranges of 0 and below give nothing.
  const Case cases[] = {
      {"corridor, 2 steps", corridor, {}, 2, {{1, 0, -1}, {2, 0, -2}, {2, -1, -1}}},
      {"corridor, 1 step", corridor, {}, 1, {{1, 0, -1}}},
      {"open, 1 step", {}, {}, 1, ring},
      {"open, 0 steps", {}, {}, 0, {}},
      {"open, negative", {}, {}, -2, {}},
      {"an occupied tile is not walked", corridor, {{2, 0, -2}}, 4, {{1, 0, -1}, {2, -1, -1}, {2, -2, 0}, {1, -2, 1}}},
  };
  for (const Case& c : cases) {
    grid.blocked = c.blocked;
    grid.occupied = c.occupied;
    List list;
    EXPECT_EQ(grid.ReachableTilesInRange(grid.At(0, 0, 0), c.range, list), static_cast<int>(c.expected.size())) << c.what;
    EXPECT_EQ(CoordsOf(list), c.expected) << c.what;
    // Checked after each case, because the same tiles serve the next one.
    EXPECT_TRUE(AllUnmarked()) << c.what;
  }
}

TEST_F(HexGridComponentTest, ConnectedRegionsAndTheSplitCheck) {
  Build(HexGridLayout::HEXAGON, 2, 2);
  List list;
  EXPECT_FALSE(grid.CheckUnreachableButNonblockTiles());  // all open
  // The other 18 of 19 tiles: the start is left out of its own region.
  EXPECT_EQ(grid.ConnectedTiles(grid.At(0, 0, 0), list), 18);
  grid.blocked = {{1, 0, -1}};
  EXPECT_FALSE(grid.CheckUnreachableButNonblockTiles());  // one block splits nothing
  EXPECT_EQ(grid.ConnectedTiles(grid.At(1, 0, -1), list), 0);  // from a blocked tile
  // A wall around the centre cuts it off; occupied tiles still belong to a region.
  grid.blocked = {{1, 0, -1}, {1, -1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}};
  grid.occupied = {{2, 0, -2}};
  EXPECT_TRUE(grid.CheckUnreachableButNonblockTiles());
  // The centre is open but has no open neighbour, and it doesn't count itself.
  EXPECT_EQ(grid.ConnectedTiles(grid.At(0, 0, 0), list), 0);
  // The rim's 12 tiles less the start. The start is occupied, which doesn't matter here: only
  // blocking ends a region.
  EXPECT_EQ(grid.ConnectedTiles(grid.At(2, 0, -2), list), 11);
  EXPECT_EQ(list.front()->tile.Coords(), HexCoordinates(2, -1, -1));  // breadth first, direction order
  for (TestTile* t : grid.Tiles()) grid.blocked.insert(t->tile.Coords());
  EXPECT_FALSE(grid.CheckUnreachableButNonblockTiles());  // nothing open
  EXPECT_TRUE(AllUnmarked());
}

TEST_F(HexGridComponentTest, RangesStartAtOneAndRandomPicksAreDistinct) {
  Build(HexGridLayout::HEXAGON, 3, 3);
  TestTile* centre = grid.At(0, 0, 0);
  List list;
  // The range counts the centre as its first step only from 1 upwards: 0 gives nothing, 1 gives
  // the centre and its six neighbours.
  EXPECT_EQ(grid.TilesInRange(centre, 0, list), 0);  // unlike the plain grid
  EXPECT_EQ(grid.TilesInRange(centre, 1, list), 7);
  // The lower bound is left out: 19 tiles within 2 less the 7 within 1. Bounds in the wrong order
  // give an empty result, not an error.
  EXPECT_EQ(grid.TilesInRange(centre, 1, 2, list), 12);
  EXPECT_EQ(grid.TilesInRange(centre, 2, 1, list), 0);
  EXPECT_EQ(grid.TilesInRange(centre, -3, 0, list), 0);
  grid.blocked = {{1, 0, -1}, {2, 0, -2}};
  // The line covers four tiles with both ends. The two in the middle block and are skipped without
  // ending the walk, so the ends remain.
  EXPECT_EQ(grid.ReachableTilesInLine(centre, grid.At(3, 0, -3), list), 2);  // past the blocks
  // Six neighbours less the blocked (1, 0, -1).
  EXPECT_EQ(grid.WalkableNeighbors(centre, list), 5);

  // A fixed seed makes the shuffle repeatable, so the check below that the order changed can't
  // fail by chance on some runs.
  engine::Random::Shared().Seed(3);
  const int total = static_cast<int>(grid.Tiles().size());
  // Asking for more tiles than there are gives none, not as many as possible.
  EXPECT_EQ(grid.RandomTiles(list, total + 1), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(grid.RandomTiles(list, total), total);
  // A set drops repeats, so equal sizes mean that no tile was picked twice.
  EXPECT_EQ(std::set<TestTile*>(list.begin(), list.end()).size(), static_cast<std::size_t>(total));
  EXPECT_NE(list, grid.Tiles());  // shuffled
  // Radius 3 has 37 tiles, of which 2 block. That leaves 35 for the 36 asked for, so the pick
  // fails as a whole.
  EXPECT_EQ(grid.RandomUnblockTiles(list, total - 1), 0);
  EXPECT_EQ(grid.RandomUnblockTiles(list, 10), 10);
  for (TestTile* t : list) EXPECT_FALSE(grid.IsBlock(*t));
  EXPECT_EQ(std::set<TestTile*>(list.begin(), list.end()).size(), 10u);
  // One draw could miss a blocked tile by luck; many draws make a wrong pick likely to show.
  for (int i = 0; i < 50; ++i) {
    TestTile* t = grid.RandomUnblockTile();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(grid.IsBlock(*t));
  }
  // With the whole board blocked the unblocked pick has nothing to offer, while the plain pick
  // ignores blocking.
  for (TestTile* t : grid.Tiles()) grid.blocked.insert(t->tile.Coords());
  EXPECT_EQ(grid.RandomUnblockTile(), nullptr);
  EXPECT_NE(grid.RandomTile(), nullptr);
}

TEST_F(HexGridComponentTest, FindPathLogsItsResultAndFailsWithAnEmptyPath) {
  Build(HexGridLayout::HEXAGON, 2, 2);
  List path;
  TestTile* a = grid.At(-2, 0, 2);
  EXPECT_TRUE(grid.FindPath(a, a, path));
  // A way from a tile to itself succeeds and holds that one tile.
  EXPECT_EQ(path, List{a});
  EXPECT_TRUE(grid.FindPath(a, grid.At(2, 0, -2), path));
  // The ends are 4 steps apart, and the path lists the tiles stepped onto: the finish is in it,
  // the start is not.
  EXPECT_EQ(path.size(), 4u);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "寻路结果：SUCCESS"), 2);
  // The corner tile has three neighbours on the board, (2, -1, -1), (1, 0, -1) and (1, 1, -2), and
  // all of them are in this set.
  grid.blocked = {{1, 0, -1}, {1, -1, 0}, {2, -1, -1}, {1, 1, -2}, {2, -2, 0}};  // walls in (2, 0, -2)'s corner
  EXPECT_FALSE(grid.FindPath(a, grid.At(2, 0, -2), path));
  // The path still held four tiles from the search before, so a failure has to clear it.
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "寻路结果：FAIL_NO_WAY"), 1);
  EXPECT_TRUE(AllUnmarked());
}

// With the path memory on, ways may start or end on tiles that were not walkable when it was
// built, and walkability may change between searches: every path must still be whole and cross
// only tiles walkable now.
TEST_F(HexGridComponentTest, RememberedWaysFollowWalkabilityChanges) {
  grid.useFindPathCache = true;
  // Set before Build, so that the start tile is not walkable from the outset.
  grid.occupied = {{-2, 0, 2}};  // a unit's own tile
  Build(HexGridLayout::HEXAGON, 2, 2);
  List path;
  TestTile* from = grid.At(-2, 0, 2);
  TestTile* to = grid.At(2, 0, -2);
  // Returns an empty text for a whole path, else what is wrong with it, so that a failing check
  // prints the reason. The path may or may not begin with the start tile. If it does, that entry
  // is skipped, because a unit may stand there and make it unwalkable.
  const auto whole = [&](TestTile* start, TestTile* end) -> std::string {
    if (path.empty() || path.back() != end) return "does not end at the finish";
    const TestTile* prev = start;
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i == 0 && path[i] == start) continue;
      if (grid.Distance(*prev, *path[i]) != 1) return "gap before " + path[i]->tile.Coords().ToString();
      if (!grid.IsWalkable(*path[i])) return "crosses " + path[i]->tile.Coords().ToString();
      prev = path[i];
    }
    return "";
  };
  ASSERT_TRUE(grid.FindPath(from, to, path));
  EXPECT_EQ(whole(from, to), "");
  ASSERT_TRUE(grid.FindPath(to, grid.At(-1, 0, 1), path));
  EXPECT_EQ(whole(to, grid.At(-1, 0, 1)), "");
  // Occupied tiles differ by role: the search above could leave this tile, but none may end on it.
  EXPECT_FALSE(grid.FindPath(to, from, path)) << "reached an occupied tile";
  ASSERT_TRUE(grid.FindPath(to, grid.At(-1, 0, 1), path));  // remembered now
  // A copy, since the next search overwrites `path`.
  const List remembered = path;

  // Block the middle of the remembered way: the next answer goes round it.
  grid.blocked = {remembered[remembered.size() / 2]->tile.Coords()};
  ASSERT_TRUE(grid.FindPath(to, grid.At(-1, 0, 1), path));
  EXPECT_EQ(whole(to, grid.At(-1, 0, 1)), "");
  // Freed again, the tile is used again: the straight way is the shortest.
  grid.blocked.clear();
  grid.occupied.clear();
  ASSERT_TRUE(grid.FindPath(from, to, path));
  EXPECT_EQ(whole(from, to), "");
  EXPECT_EQ(path.size(), 4u);
  // A rebuild gives new tiles; the memory must not lead to the old ones.
  Build(HexGridLayout::HEXAGON, 2, 2);
  // The ends are looked up afresh, as `from` and `to` point at tiles that the rebuild destroyed.
  ASSERT_TRUE(grid.FindPath(grid.At(-2, 0, 2), grid.At(2, 0, -2), path));
  EXPECT_EQ(whole(grid.At(-2, 0, 2), grid.At(2, 0, -2)), "");
  EXPECT_TRUE(AllUnmarked());
}

// 200 random maps of every shape and orientation with blocked and occupied tiles: reach,
// regions, the split check and paths agree with a breadth-first search; with the path memory
// paths are whole and found exactly when a way exists (a joined remembered way may be longer).
TEST_F(HexGridComponentTest, RandomMapsAgreeWithBreadthFirstSearch) {
  // A generator of its own with a fixed seed, so the draws don't depend on use of the shared one
  // and a failing map number can be run again.
  engine::Random random(4141);
  const HexGridLayout shapes[] = {HexGridLayout::RECTANGLE, HexGridLayout::HEXAGON, HexGridLayout::TRIANGLE,
                                  HexGridLayout::PARRALLELOGRAM};
  List list, path;
  for (int map = 0; map < 200; ++map) {
    const HexGridLayout shape = shapes[map % 4];
    // Shapes repeat every 4 maps and the memory every 3, so any 12 maps in a row try each shape
    // with and without it.
    grid.useFindPathCache = map % 3 == 0;
    // Emptied before Build, because coordinates left from the last map would block tiles of this
    // one. The new blocks are drawn later, when the tiles exist.
    grid.blocked.clear();
    grid.occupied.clear();
    // The upper end of an int range is left out, so both counts run from 2 to 6.
    Build(shape, random.Range(2, 7), random.Range(2, 7), random.Range(0, 2) == 0 ? HexOrientation::POINTY : HexOrientation::FLAT);
    const List tiles = grid.Tiles();
    std::unordered_set<HexCoordinates> cells;
    for (const TestTile* t : tiles) cells.insert(t->tile.Coords());
    const float blockedRate = random.Range(0.0f, 0.35f);
    for (const TestTile* t : tiles) {
      // One draw settles the tile, so it is never both blocked and occupied here. With a rate of
      // 0.2, a draw of 0.1 blocks, 0.22 occupies and 0.5 leaves the tile open.
      const float draw = random.Value();
      if (draw < blockedRate) {
        grid.blocked.insert(t->tile.Coords());
      } else if (draw < blockedRate + 0.05f) {
        grid.occupied.insert(t->tile.Coords());
      }
    }
    // The same rules as TestGrid's, but on coordinates. They read the grid's sets at each call, so
    // tiles changed between queries are taken into account.
    const auto walkable = [&](const HexCoordinates& c) { return !grid.blocked.contains(c) && !grid.occupied.contains(c); };
    const auto unblocked = [&](const HexCoordinates& c) { return !grid.blocked.contains(c); };
    const std::string where = "map " + std::to_string(map);

    // The split check: more than one region of unblocked tiles.
    std::unordered_set<HexCoordinates> seen;
    int regions = 0;
    for (const HexCoordinates& c : cells) {
      // A cell already seen belongs to a region counted before; any other unblocked cell opens a
      // new one, which the search then marks whole.
      if (!unblocked(c) || seen.contains(c)) continue;
      ++regions;
      for (const auto& [cell, steps] : Bfs(cells, c, unblocked)) seen.insert(cell);
    }
    EXPECT_EQ(grid.CheckUnreachableButNonblockTiles(), regions > 1) << where;

    for (int query = 0; query < 12; ++query) {
      TestTile* src = tiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiles.size())))];
      const HexCoordinates& s = src->tile.Coords();
      // Worked out anew for each query, because the query before may have changed a tile. The
      // start is in it at 0 steps even if it is blocked or occupied.
      const auto reach = Bfs(cells, s, walkable);

      const int range = random.Range(0, 5);
      grid.ReachableTilesInRange(src, range, list);
      std::set<std::string> got, want;
      // Starting at 1 also catches the start tile in the list, as that has 0 steps. After that the
      // steps may stay level or rise, but not fall.
      int lastSteps = 1;
      for (const TestTile* t : list) {
        got.insert(t->tile.Coords().ToString());
        const auto it = reach.find(t->tile.Coords());
        ASSERT_NE(it, reach.end()) << where << ": reached an unreachable tile";
        EXPECT_GE(it->second, lastSteps) << where << ": not breadth first";
        lastSteps = it->second;
      }
      for (const auto& [cell, steps] : reach) {
        // The map covers the whole reach, so it is cut down to the range here, and the start is
        // dropped.
        if (steps >= 1 && steps <= range) want.insert(cell.ToString());
      }
      EXPECT_EQ(got, want) << where << " reach " << range << " from " << s.ToString();

      grid.ConnectedTiles(src, list);
      std::set<std::string> region;
      // Bfs would spread even from a blocked start, whereas the grid gives such a tile no region,
      // so the expected set stays empty.
      if (unblocked(s)) {
        for (const auto& [cell, steps] : Bfs(cells, s, unblocked)) {
          if (steps > 0) region.insert(cell.ToString());
        }
      }
      // Reused from the reach check above, whose tiles must not leak into this one.
      got.clear();
      for (const TestTile* t : list) got.insert(t->tile.Coords().ToString());
      EXPECT_EQ(got, region) << where << " region of " << s.ToString();

      TestTile* dst = tiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiles.size())))];
      const auto way = reach.find(dst->tile.Coords());
      const bool found = grid.FindPath(src, dst, path);
      // Since `reach` holds the start, a search from a tile to itself is expected to succeed even
      // where that tile is not walkable.
      ASSERT_EQ(found, way != reach.end()) << where << ": " << s.ToString() << " to " << dst->tile.Coords().ToString();
      if (found && src != dst) {
        const TestTile* prev = src;
        for (std::size_t i = 0; i < path.size(); ++i) {
          // A leading start tile is no step and may be unwalkable, so it is left out of both
          // checks.
          if (i == 0 && path[i] == src) continue;
          ASSERT_EQ(grid.Distance(*prev, *path[i]), 1) << where << ": a gap";
          ASSERT_TRUE(grid.IsWalkable(*path[i])) << where << ": crosses " << path[i]->tile.Coords().ToString();
          prev = path[i];
        }
        ASSERT_EQ(path.back(), dst) << where;
        // Counts moves, not entries: five tiles led by the start and four without it are both 4
        // steps.
        const int steps = static_cast<int>(path.size()) - (path.front() == src ? 1 : 0);
        if (grid.useFindPathCache) {
          EXPECT_GE(steps, way->second) << where;
        } else {
          EXPECT_EQ(steps, way->second) << where << ": not a shortest way";
        }
      }
      // Stops the test at once, since marks left behind would carry over into the next query on
      // the same tiles.
      ASSERT_TRUE(AllUnmarked()) << where;

      // Now and then a tile changes between searches.
      if (random.Range(0, 4) == 0) {
        const HexCoordinates c = tiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiles.size())))]->tile.Coords();
        // erase returns how many entries it removed: 1 means the tile was blocked and is now
        // freed, 0 means it was not and gets blocked. An occupied tile stays in its own set either
        // way.
        if (!grid.blocked.erase(c)) grid.blocked.insert(c);
      }
    }
  }
  // Failed searches are ordinary results, so even maps with no way between two tiles must not log
  // an error.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

}  // namespace
}  // namespace grid_test
