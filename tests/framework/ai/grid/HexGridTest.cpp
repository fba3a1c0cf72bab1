// The plain hex grid: how many tiles each shape makes, the round trip between cells and world
// positions for every shape and orientation, neighbours, discs and rings, lines, and positions
// that have no cell.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Random.h"
#include "framework/ai/grid/HexGrid.h"

namespace {

using Daruvex::Grid::HexCoordinates;
using Daruvex::Grid::HexGrid;
using Daruvex::Grid::HexGridLayout;
using Daruvex::Grid::HexGridParams;
using Daruvex::Grid::HexOrientation;
using Daruvex::Grid::HexTile;
using Tiles = std::vector<const HexTile*>;

// Builds hex grids of known shape and size and compares their answers with counts, cells and
// positions worked out by hand or by separate arithmetic. Each grid gets its settings from this
// helper, and every test calls CreateGrid before it asks the grid anything. A cell is a triple (q,
// r, s) that sums to zero, and its tile is often compared by address, because queries hand out
// pointers to the tiles of the grid. Neighbour, range and line queries fill a list owned by the
// caller and return how many tiles they found.
HexGridParams Params(HexGridLayout shape, int h, int v, HexOrientation orientation = HexOrientation::POINTY,
                     float side = 1.0f, engine::Vector3 base = engine::Vector3(0.0f)) {
  HexGridParams p;
  p.gridShape = shape;
  p.horizontalTilesCount = h;
  p.verticalTilesCount = v;
  p.tileOrientation = orientation;
  p.sideLength = side;
  p.basePos = base;
  return p;
}

// Keeps the order of the list, so comparing the result checks order as well as membership. The
// pointers must not be null.
std::vector<HexCoordinates> CoordsOf(const Tiles& tiles) {
  std::vector<HexCoordinates> out;
  for (const HexTile* t : tiles) out.push_back(t->Coords());
  return out;
}

constexpr HexOrientation kOrientations[] = {HexOrientation::POINTY, HexOrientation::FLAT};
constexpr HexGridLayout kShapes[] = {HexGridLayout::RECTANGLE, HexGridLayout::HEXAGON, HexGridLayout::TRIANGLE,
                                     HexGridLayout::PARRALLELOGRAM};

TEST(HexGrid, EachShapeMakesItsNumberOfTiles) {
  struct Case {
    HexGridLayout shape;
    int h, v;
    int tiles;
  };
  // With n the larger count, a hexagon expects 1 + 3n(n + 1) tiles and a triangle (n + 1)(n + 2) /
  // 2; a parallelogram expects (h + 1)(v + 1) and a rectangle h * v. So HEXAGON 4x3 gives 1 + 3 *
  // 4 * 5 = 61 and TRIANGLE 1x4 gives 5 * 6 / 2 = 15. At 0x0 a hexagon or parallelogram still has
  // one tile, while a rectangle with a zero side is empty. Negative sizes and the unlisted shape
  // value expect an empty grid, not an error.
  const Case cases[] = {
      {HexGridLayout::HEXAGON, 2, 1, 19},       {HexGridLayout::HEXAGON, 4, 3, 61},
      {HexGridLayout::HEXAGON, 0, 0, 1},        {HexGridLayout::HEXAGON, -1, -2, 0},
      {HexGridLayout::TRIANGLE, 2, 2, 6},       {HexGridLayout::TRIANGLE, 1, 4, 15},
      {HexGridLayout::TRIANGLE, -1, -3, 0},     {HexGridLayout::PARRALLELOGRAM, 2, 1, 6},
      {HexGridLayout::PARRALLELOGRAM, 0, 0, 1}, {HexGridLayout::PARRALLELOGRAM, -1, 3, 0},
      {HexGridLayout::PARRALLELOGRAM, 2, -1, 0}, {HexGridLayout::RECTANGLE, 3, 2, 6},
      {HexGridLayout::RECTANGLE, 5, 7, 35},     {HexGridLayout::RECTANGLE, 0, 4, 0},
      {HexGridLayout::RECTANGLE, -2, 3, 0},     {static_cast<HexGridLayout>(7), 3, 3, 0},
  };
  for (const Case& c : cases) {
    for (HexOrientation o : kOrientations) {
      HexGrid grid(Params(c.shape, c.h, c.v, o));
      grid.CreateGrid();
      EXPECT_EQ(grid.TileCount(), c.tiles) << static_cast<int>(c.shape) << " " << c.h << "x" << c.v << " "
                                           << static_cast<int>(o);
      grid.CreateGrid();  // a second build replaces the tiles
      EXPECT_EQ(grid.TileCount(), c.tiles);
    }
  }
}

// A rectangle is h columns by v rows in offset coordinates: row s shifts every second row by
// half a tile (POINTY); for FLAT, columns and rows swap parts.
TEST(HexGrid, RectanglesLayTheirOffsetRowsAndColumns) {
  for (HexOrientation o : kOrientations) {
    const float L = 2.0f;
    const engine::Vector3 base(10.0f, 3.0f, -4.0f);
    HexGrid grid(Params(HexGridLayout::RECTANGLE, 7, 5, o, L, base));
    grid.CreateGrid();
    ASSERT_EQ(grid.TileCount(), 35);
    EXPECT_EQ(grid.Tiles().front()->Coords(), HexCoordinates(0, 0, 0));
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 5; ++row) {
        const bool pointy = o == HexOrientation::POINTY;
        // Integer halving undoes the slant of the axes. For POINTY, column 3 of row 3 becomes q =
        // 3 - 1 = 2, s = 3 and r = -5; its centre is expected 3.5 tiles across and 3 rows down, at
        // x = 10 + 3.5 * 3.464 = 22.12 and z = -4 - 9 = -13.
        const int q = pointy ? col - row / 2 : col;
        const int s = pointy ? row : row - col / 2;
        const HexTile* t = grid.TileAt(HexCoordinates(q, -q - s, s));
        ASSERT_NE(t, nullptr) << col << "," << row;
        const float across = std::sqrt(3.0f) * L;  // between neighbouring centres
        const engine::Vector3 expected =
            pointy ? base + engine::Vector3(across * (static_cast<float>(col) + (row % 2 == 1 ? 0.5f : 0.0f)), 0.0f,
                                            -1.5f * L * static_cast<float>(row))
                   : base + engine::Vector3(1.5f * L * static_cast<float>(col), 0.0f,
                                            -across * (static_cast<float>(row) + (col % 2 == 1 ? 0.5f : 0.0f)));
        EXPECT_NEAR(t->Center().x, expected.x, 1e-4f) << col << "," << row;
        // The height is compared exactly because the layout moves tiles only in x and z.
        EXPECT_EQ(t->Center().y, base.y);
        EXPECT_NEAR(t->Center().z, expected.z, 1e-4f) << col << "," << row;
      }
    }
  }
}

// For every shape and orientation, on 10,000 random cells each: axial (q, r) rebuilds the cube
// coordinates; the cell's centre, any point inside its inner circle and points most of the way
// to each corner lead back to it; the exact fractional coordinates of the centre round to it.
TEST(HexGrid, CellsRoundTripThroughPositionsForEveryShapeAndOrientation) {
  // A fixed seed, so a failing cell can be met again on the next run.
  engine::Random random(41);
  for (HexGridLayout shape : kShapes) {
    for (HexOrientation o : kOrientations) {
      const float L = random.Range(0.4f, 5.0f);
      const engine::Vector3 base(random.Range(-100.0f, 100.0f), random.Range(-5.0f, 5.0f), random.Range(-100.0f, 100.0f));
      // The sizes differ so that each shape has about 10,000 tiles: hexagon 10,981, triangle
      // 10,011, rectangle 10,000 and parallelogram 10,201.
      const int size = shape == HexGridLayout::HEXAGON ? 60 : (shape == HexGridLayout::TRIANGLE ? 140 : 100);
      HexGrid grid(Params(shape, size, size, o, L, base));
      grid.CreateGrid();
      const Tiles tiles = grid.Tiles();
      ASSERT_GT(tiles.size(), 3000u);
      const std::string where = std::to_string(static_cast<int>(shape)) + "/" + std::to_string(static_cast<int>(o));
      int faults = 0;
      // Stops after the cell that brings the count to five, so one broken formula does not flood
      // the log with thousands of messages.
      for (int i = 0; i < 10000 && faults < 5; ++i) {
        const HexTile& t = *tiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiles.size())))];
        const HexCoordinates& c = t.Coords();
        const auto fault = [&](const std::string& what, const engine::Vector3& p) {
          ++faults;
          ADD_FAILURE() << where << " " << c.ToString() << ": " << what << " at " << p.x << ", " << p.z;
        };
        // Comparing addresses shows that the look-up returns the stored tile itself, not just one
        // with equal coordinates.
        if (!(HexCoordinates(c.Q(), c.R(), -c.Q() - c.R()) == c) || grid.TileAt(c) != &t) fault("look-up", t.Center());
        // The first point is the centre moved up or down by as much as 50: height must play no
        // part in finding a cell.
        std::vector<engine::Vector3> points{t.Center() + engine::Vector3(0.0f, random.Range(-50.0f, 50.0f), 0.0f)};
        // The factor 0.98 keeps points off the edge shared with a neighbour, where float rounding
        // could choose either cell. The corner points below stop at 0.95 for the same reason.
        const engine::Vector2 inside = random.InsideUnitCircle() * (0.98f * grid.InnerRadius());
        points.push_back(t.Center() + engine::Vector3(inside.x, 0.0f, inside.y));
        for (const engine::Vector3& corner : t.Corners()) points.push_back(t.Center() + 0.95f * (corner - t.Center()));
        for (const engine::Vector3& p : points) {
          // An empty optional also differs from c, so a position that yields no cell counts as a
          // fault.
          if (grid.CoordsFromPosition(p) != c || grid.TileFromPosition(p) != &t) fault("position", p);
        }
        const float fq = static_cast<float>(c.Q()), fr = static_cast<float>(c.R()), fs = static_cast<float>(c.S());
        // The offsets 0.3, -0.2 and -0.1 sum to zero, so the point stays a valid cube position,
        // and each is below one half, so the nearest cell is still c.
        if (!(HexCoordinates::HexRound(fq + 0.3f, fr - 0.2f, fs - 0.1f) == c)) fault("rounding", t.Center());
      }
    }
  }
}

TEST(HexGrid, CornersLieOnTheOuterRadiusAtTheOrientationsAngles) {
  for (HexOrientation o : kOrientations) {
    const HexTile t(HexCoordinates(0, 0, 0), 2.0f, o, engine::Vector3(1.0f, 2.0f, 3.0f));
    // Corner 0 is at 30 degrees for POINTY and on the +x axis for FLAT; the others follow in steps
    // of 60 degrees from +x towards +z. Around the centre (1, 2, 3) with side 2, POINTY starts at
    // (2.73, 2, 4) and FLAT at (3, 2, 3).
    const float first = o == HexOrientation::POINTY ? 30.0f : 0.0f;
    for (int k = 0; k < HexTile::CornerCount; ++k) {
      const float a = (first + 60.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
      const engine::Vector3& p = t.Corners()[static_cast<std::size_t>(k)];
      EXPECT_NEAR(p.x, 1.0f + 2.0f * std::cos(a), 1e-5f);
      EXPECT_EQ(p.y, 2.0f);
      EXPECT_NEAR(p.z, 3.0f + 2.0f * std::sin(a), 1e-5f);
    }
  }
}

TEST(HexGrid, PositionsWithoutACellGiveNone) {
  HexGrid grid(Params(HexGridLayout::HEXAGON, 3, 3));
  grid.CreateGrid();
  const float inf = std::numeric_limits<float>::infinity();
  // The last position is finite but far beyond what an int coordinate can hold, so it must be
  // refused like NaN and infinity rather than converted.
  for (const engine::Vector3& p : {engine::Vector3(std::nanf(""), 0.0f, 0.0f), engine::Vector3(inf, 0.0f, 0.0f),
                                   engine::Vector3(0.0f, 0.0f, -inf), engine::Vector3(1e30f, 0.0f, 0.0f)}) {
    EXPECT_FALSE(grid.CoordsFromPosition(p).has_value()) << p.x << ", " << p.z;
    EXPECT_EQ(grid.TileFromPosition(p), nullptr);
  }
  EXPECT_EQ(grid.TileFromPosition(engine::Vector3(100.0f, 0.0f, 0.0f)), nullptr);  // a cell, but no tile
  // A side length of zero gives cells no extent, so even an ordinary position has no answer.
  HexGrid flat(Params(HexGridLayout::HEXAGON, 3, 3, HexOrientation::FLAT, 0.0f));
  flat.CreateGrid();
  EXPECT_FALSE(flat.CoordsFromPosition(engine::Vector3(1.0f, 0.0f, 1.0f)).has_value());
}

TEST(HexGrid, WrongCoordinatesAndATileTwiceAreProgrammingErrors) {
  HexGrid grid(Params(HexGridLayout::HEXAGON, 1, 1));
  grid.CreateGrid();
  // The three numbers must sum to zero. Here they make 3, and in the next two calls 1 and 2, so
  // each call throws instead of reporting a missing tile.
  EXPECT_THROW(grid.TileAt(1, 1, 1), std::invalid_argument);
  Tiles out;
  EXPECT_THROW(grid.Neighbours(0, 0, 1, out), std::invalid_argument);
  EXPECT_THROW(grid.TilesInRange(2, 0, 0, 1, out), std::invalid_argument);
  // The cell (0, 0, 0) is already taken. The refused tile must leave the grid as it was, still
  // with 1 + 3 * 1 * 2 = 7 tiles.
  EXPECT_THROW(grid.AddTile(HexTile(HexCoordinates(0, 0, 0), 1.0f, HexOrientation::POINTY, engine::Vector3(0.0f))),
               std::logic_error);
  EXPECT_EQ(grid.TileCount(), 7);
}

TEST(HexGrid, NeighboursOfACornerAreTheExistingOnesInDirectionOrder) {
  HexGrid grid(Params(HexGridLayout::PARRALLELOGRAM, 2, 2));
  grid.CreateGrid();
  Tiles out;
  // This grid has q and s from 0 to 2. The other four neighbours of the origin would need q or s
  // to be -1, so only two exist.
  EXPECT_EQ(grid.Neighbours(0, 0, 0, out), 2);
  EXPECT_EQ(CoordsOf(out), (std::vector{HexCoordinates(1, -1, 0), HexCoordinates(0, -1, 1)}));
  // The list still holds the previous answer. The exact comparison below passes only if each query
  // replaces the contents instead of appending.
  grid.Neighbours(HexCoordinates(2, -4, 2), out);
  EXPECT_EQ(CoordsOf(out), (std::vector{HexCoordinates(1, -3, 2), HexCoordinates(2, -3, 1)}));
  grid.Neighbours(HexCoordinates(1, -2, 1), out);
  EXPECT_EQ(out.size(), 6u);
  EXPECT_EQ(grid.Neighbours(nullptr, out), 0);
  EXPECT_EQ(grid.Neighbours(HexCoordinates(-5, 0, 5), out), 0);  // no tile there
}

TEST(HexGrid, DiscsHoldTheCentreAndRingsOnlyTheirDistances) {
  HexGrid grid(Params(HexGridLayout::HEXAGON, 6, 6));
  grid.CreateGrid();
  const HexTile* centre = grid.TileAt(0, 0, 0);
  Tiles out;
  // The grid has radius 6, so discs up to 5 around its centre are complete; range 2 gives 1 + 3 *
  // 2 * 3 = 19.
  for (int range = 0; range <= 5; ++range) {
    EXPECT_EQ(grid.TilesInRange(centre, range, out), 1 + 3 * range * (range + 1)) << range;
  }
  EXPECT_EQ(grid.TilesInRange(centre, -1, out), 0);
  // With two distances the lower one is excluded and the upper one included: 1 to 2 means exactly
  // distance 2, a ring of 6 * 2 = 12 tiles. Equal bounds, as in 2 to 2 below, therefore select
  // nothing.
  EXPECT_EQ(grid.TilesInRange(grid.TileAt(1, 0, -1), 1, 2, out), 12);
  for (const HexTile* t : out) EXPECT_EQ(HexCoordinates::Distance(t->Coords(), HexCoordinates(1, 0, -1)), 2);
  EXPECT_EQ(grid.TilesInRange(centre, 2, 2, out), 0);
  // Near the grid's edge only the existing tiles count; the disc runs by q, then r.
  grid.TilesInRange(6, -6, 0, 1, out);
  EXPECT_EQ(CoordsOf(out), (std::vector{HexCoordinates(5, -6, 1), HexCoordinates(5, -5, 0), HexCoordinates(6, -6, 0),
                                        HexCoordinates(6, -5, -1)}));
  // Tiles such as (6, -6, 0) are within reach, yet the result is empty because the centre itself
  // must exist.
  EXPECT_EQ(grid.TilesInRange(HexCoordinates(7, -7, 0), 3, out), 0);  // no centre tile
}

TEST(HexGrid, LinesRunFromStartToEndThroughNeighbours) {
  HexGrid grid(Params(HexGridLayout::HEXAGON, 5, 5, HexOrientation::FLAT));
  grid.CreateGrid();
  Tiles out;
  grid.TilesInLine(HexCoordinates(0, 0, 0), HexCoordinates(3, 0, -3), out);
  EXPECT_EQ(CoordsOf(out), (std::vector{HexCoordinates(0, 0, 0), HexCoordinates(1, 0, -1), HexCoordinates(2, 0, -2),
                                        HexCoordinates(3, 0, -3)}));
  EXPECT_EQ(grid.TilesInLine(HexCoordinates(2, -1, -1), HexCoordinates(2, -1, -1), out), 1);
  EXPECT_EQ(grid.TilesInLine(HexCoordinates(9, -9, 0), HexCoordinates(9, -9, 0), out), 0);
  // Past the edge only the tiles that exist are listed.
  EXPECT_EQ(grid.TilesInLine(HexCoordinates(3, 0, -3), HexCoordinates(8, 0, -8), out), 3);

  engine::Random random(7);
  const Tiles tiles = grid.Tiles();
  for (int i = 0; i < 500; ++i) {
    const HexTile* a = tiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiles.size())))];
    const HexTile* b = tiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(tiles.size())))];
    const int n = HexGrid::Distance(*a, *b);
    // A hexagon has no dents, so a line between two of its tiles stays inside it and distance n
    // must give n + 1 tiles.
    ASSERT_EQ(grid.TilesInLine(a->Coords(), b->Coords(), out), n + 1);
    EXPECT_EQ(out.front(), a);
    EXPECT_EQ(out.back(), b);
    // Steps of exactly 1 rule out both gaps and repeated tiles.
    for (std::size_t k = 1; k < out.size(); ++k) {
      ASSERT_EQ(HexGrid::Distance(*out[k - 1], *out[k]), 1)
          << a->Coords().ToString() << " to " << b->Coords().ToString() << " at " << k;
    }
  }
}

}  // namespace
