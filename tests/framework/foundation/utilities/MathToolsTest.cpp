/*
 * Checks easing curves, comparisons, angles, nearest points and two kinds of path against values
 * worked out by hand. Where no single number says enough, it tests a property instead: no kinks at
 * joins, a derivative that matches a measured slope, or an end that is reached on random paths.
 * The path functions build on each other, from control points through positions and lengths to
 * progress along the whole path, and the tests follow that order. Drawing goes to a small
 * recording line, so no renderer is needed.
 */
#include "framework/foundation/utilities/MathTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"

namespace {

using Daruvex::Utilities::MathTools;
using engine::Vector3;

// Compares axis by axis, not by distance. A tolerance of 0 asks for equal values, and a NaN fails
// at any tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Records what a line renderer is given.
struct FakeLine {
  // SetPositionCount must come first: it sizes the list, and at() throws for an index outside it.
  // Points never set keep -99 and so stand out. A countSets of 0 proves that the line was left
  // alone, which an empty list alone would not.
  std::vector<Vector3> points;
  int countSets = 0;
  void SetPositionCount(int n) {
    ++countSets;
    points.assign(static_cast<std::size_t>(n), Vector3(-99.0f));
  }
  void SetPosition(int i, const Vector3& p) { points.at(static_cast<std::size_t>(i)) = p; }
};

// ---- Easing ---------------------------------------------------------------------------------

struct ScalarCase {
  const char* name;
  std::function<float()> fn;
  float expected;
};

// Hermite weighs with v * v * (3 - 2v): at 0.25 that is 0.0625 x 2.5 = 0.15625, so 1.5625 of 10.
// At 2 it is 4 x -1 = -4, which clamps to 0, so the value falls back to the start. Clerp takes the
// short way round and does not wrap its result: from 350 to 10 is 20 degrees up, so halfway is
// 360, not 0. SmoothStep takes its value first and the range after it, unlike the others.
TEST(MathToolsEasing, WorkedValues) {
  const std::vector<ScalarCase> cases = {
      {"Hermite mid", [] { return MathTools::Hermite(0.0f, 10.0f, 0.5f); }, 5.0f},
      {"Hermite past the end comes back and clamps", [] { return MathTools::Hermite(0.0f, 10.0f, 2.0f); }, 0.0f},
      {"Hermite quarter", [] { return MathTools::Hermite(0.0f, 10.0f, 0.25f); }, 1.5625f},
      {"Sinerp mid", [] { return MathTools::Sinerp(0.0f, 10.0f, 0.5f); }, 10.0f * std::sin(engine::kPi * 0.25f)},
      {"Sinerp end", [] { return MathTools::Sinerp(2.0f, 4.0f, 1.0f); }, 4.0f},
      {"Coserp mid", [] { return MathTools::Coserp(0.0f, 10.0f, 0.5f); },
       10.0f * (1.0f - std::cos(engine::kPi * 0.25f))},
      {"Coserp end", [] { return MathTools::Coserp(2.0f, 4.0f, 1.0f); }, 4.0f},
      {"Lerp is not clamped", [] { return MathTools::Lerp(0.0f, 10.0f, 2.0f); }, 20.0f},
      {"Lerp below", [] { return MathTools::Lerp(0.0f, 10.0f, -0.5f); }, -5.0f},
      {"Berp start", [] { return MathTools::Berp(0.0f, 1.0f, 0.0f); }, 0.0f},
      {"Berp end", [] { return MathTools::Berp(0.0f, 1.0f, 1.0f); }, 1.0f},
      {"Berp clamps v", [] { return MathTools::Berp(0.0f, 1.0f, 3.0f); }, 1.0f},
      {"SmoothStep below", [] { return MathTools::SmoothStep(-1.0f, 0.0f, 2.0f); }, 0.0f},
      {"SmoothStep mid", [] { return MathTools::SmoothStep(1.0f, 0.0f, 2.0f); }, 0.5f},
      {"SmoothStep quarter", [] { return MathTools::SmoothStep(0.5f, 0.0f, 2.0f); }, 0.15625f},
      {"SmoothStep above", [] { return MathTools::SmoothStep(5.0f, 0.0f, 2.0f); }, 1.0f},
      {"SmoothStep empty range is a step", [] { return MathTools::SmoothStep(1.0f, 1.0f, 1.0f); }, 1.0f},
      {"Bounce at 0", [] { return MathTools::Bounce(0.0f); }, std::fabs(std::sin(6.28f))},
      {"Bounce at 1", [] { return MathTools::Bounce(1.0f); }, 0.0f},
      {"Clerp across 0 upward", [] { return MathTools::Clerp(350.0f, 10.0f, 0.5f); }, 360.0f},
      {"Clerp across 0 downward", [] { return MathTools::Clerp(10.0f, 350.0f, 0.5f); }, 0.0f},
      {"Clerp plain", [] { return MathTools::Clerp(10.0f, 50.0f, 0.25f); }, 20.0f},
      {"Clerp exactly half a turn goes straight", [] { return MathTools::Clerp(0.0f, 180.0f, 0.5f); }, 90.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.fn(), c.expected, 1e-5f) << c.name;
}

TEST(MathToolsEasing, BerpOvershootsThenSettles) {
  float highest = 0.0f;
  // The ends are left out because they give exactly 0 and 1. Somewhere between them the curve must
  // pass 1.
  for (int i = 1; i < 100; ++i) highest = std::max(highest, MathTools::Berp(0.0f, 1.0f, i / 100.0f));
  EXPECT_GT(highest, 1.0f);
}

// The axes rise, fall and cross zero, so a mixed-up or shared axis gives a wrong number. Comparing
// with the scalar forms carries their worked values over to vectors, including v = 2, past the
// end.
TEST(MathToolsEasing, VectorOverloadsWorkPerAxis) {
  const Vector3 s(0.0f, 10.0f, -4.0f);
  const Vector3 e(10.0f, 0.0f, 4.0f);
  for (float v : {0.0f, 0.3f, 0.5f, 1.0f, 2.0f}) {
    const Vector3 h = MathTools::Hermite(s, e, v);
    const Vector3 si = MathTools::Sinerp(s, e, v);
    const Vector3 co = MathTools::Coserp(s, e, v);
    for (int a = 0; a < 3; ++a) {
      EXPECT_FLOAT_EQ(h[a], MathTools::Hermite(s[a], e[a], v));
      EXPECT_FLOAT_EQ(si[a], MathTools::Sinerp(s[a], e[a], v));
      EXPECT_FLOAT_EQ(co[a], MathTools::Coserp(s[a], e[a], v));
    }
  }
}

TEST(MathToolsComparison, ApproxIsStrictlyInsideTheRange) {
  EXPECT_TRUE(MathTools::Approx(1.0f, 1.05f, 0.1f));
  // The difference is exactly 0.5, and a difference equal to the range does not count as close.
  EXPECT_FALSE(MathTools::Approx(1.0f, 1.5f, 0.5f));
  // These points are 0.5 apart (0.3, 0.4, 0.5 is a right triangle). The ranges sit just either
  // side of that, since 0.3 and 0.4 are not exact in float.
  EXPECT_TRUE(MathTools::Approx(Vector3(0, 0, 0), Vector3(0.3f, 0.4f, 0.0f), 0.51f));
  EXPECT_FALSE(MathTools::Approx(Vector3(0, 0, 0), Vector3(0.3f, 0.4f, 0.0f), 0.49f));
}

// ---- Angles ---------------------------------------------------------------------------------

TEST(MathToolsAngles, NormalizeAngleUses359Thresholds) {
  // Whole turns are removed only beyond 359 on either side, so results keep their sign and may
  // reach 359: 359.5 - 360 = -0.5, but 359 stays. Callers must not expect a range of 0 to 360 or
  // of -180 to 180. Several turns go at once: 1080.25 - 3 x 360 = 0.25.
  const struct {
    float in, out;
  } cases[] = {{-359.5f, 0.5f}, {359.0f, 359.0f}, {-359.0f, -359.0f}, {720.0f, 0.0f},
               {359.5f, -0.5f}, {-720.0f, 0.0f}, {45.0f, 45.0f},    {1080.25f, 0.25f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MathTools::NormalizeAngle(c.in), c.out) << c.in;
}

TEST(MathToolsAngles, NormalizeAngleEndsOnHugeAndInfiniteValues) {
  // At 1e30 a float is too coarse to change when 360 is taken off, so a loop that subtracts one
  // turn at a time would never end. Infinity and NaN have no angle to reduce to and come back as
  // they are.
  EXPECT_LE(std::fabs(MathTools::NormalizeAngle(1e30f)), 359.0f);
  EXPECT_TRUE(std::isinf(MathTools::NormalizeAngle(engine::kInfinity)));
  EXPECT_TRUE(std::isnan(MathTools::NormalizeAngle(std::nanf(""))));
}

TEST(MathToolsAngles, ClampAngleNormalisesFirst) {
  // 370 becomes 10 before the limits apply; clamped as it stands it would give 20.
  EXPECT_FLOAT_EQ(MathTools::ClampAngle(370.0f, -20.0f, 20.0f), 10.0f);
  EXPECT_FLOAT_EQ(MathTools::ClampAngle(-30.0f, -20.0f, 20.0f), -20.0f);
}

// The axis decides the sign: x to z is -90 about y and 90 about -y. Angle360 adds a full turn to
// negative results, so -90 becomes 270. Opposite vectors give 180, not -180, and the vector (1, 0,
// 1) shows that inputs need not have unit length.
TEST(MathToolsAngles, SignedAngleAndAngle360) {
  const Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const struct {
    Vector3 a, b, axis;
    float signedAngle, angle360;
  } cases[] = {
      {x, z, y, -90.0f, 270.0f}, {z, x, y, 90.0f, 90.0f},   {x, x, y, 0.0f, 0.0f},
      {x, -x, y, 180.0f, 180.0f}, {x, z, -y, 90.0f, 90.0f}, {z, Vector3(1, 0, 1), y, 45.0f, 45.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(MathTools::SignedAngle(c.a, c.b, c.axis), c.signedAngle, 1e-4f);
    EXPECT_NEAR(MathTools::Angle360(c.a, c.b, c.axis), c.angle360, 1e-4f);
  }
}

// The halves used here are exact in binary, so they are true ties: 2.5 goes to 2 and 3.5 to 4.
// Negative digits round to the left of the point: 1250 is 12.5 hundreds, which goes to 12
// hundreds.
TEST(MathToolsAngles, RoundHalvesToEven) {
  const struct {
    float value;
    int digits;
    float expected;
  } cases[] = {{2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {1.25f, 1, 1.2f}, {-2.5f, 0, -2.0f}, {2.6f, 0, 3.0f}, {1250.0f, -2, 1200.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MathTools::Round(c.value, c.digits), c.expected) << c.value;
}

// ---- Lines ----------------------------------------------------------------------------------

TEST(MathToolsLines, NearestPointOnLineAndSegment) {
  // NearestPoint treats a and b as an endless line, so x = 5 is allowed; the strict form stops at
  // the ends of the segment.
  const Vector3 a(0, 0, 0), b(1, 0, 0);
  ExpectNear(MathTools::NearestPoint(a, b, Vector3(5, 3, 0)), Vector3(5, 0, 0), 1e-6f);
  ExpectNear(MathTools::NearestPointStrict(a, b, Vector3(5, 3, 0)), Vector3(1, 0, 0), 1e-6f);
  ExpectNear(MathTools::NearestPointStrict(a, b, Vector3(-2, 1, 0)), Vector3(0, 0, 0), 1e-6f);
  ExpectNear(MathTools::NearestPointStrict(a, b, Vector3(0.25f, 1, 7)), Vector3(0.25f, 0, 0), 1e-6f);
  // The distance is to the segment, not the endless line: from (5, 3) to its end (1, 0) it is the
  // root of 16 + 9, which is 5. With the end moved to 10 the foot lies inside, and 3 remains.
  EXPECT_NEAR(MathTools::DistanceFromPointToVector(a, b, Vector3(5, 3, 0)), 5.0f, 1e-5f);
  EXPECT_NEAR(MathTools::DistanceFromPointToVector(a, Vector3(10, 0, 0), Vector3(5, 3, 0)), 3.0f, 1e-5f);
}

// Equal ends give no direction, and dividing by the length would give NaN. The one point is the
// answer, and the offset (3, 4, 0) makes the distance 5.
TEST(MathToolsLines, ZeroLengthLineIsItsOnePoint) {
  const Vector3 p(2, 1, -1);
  const Vector3 target(5, 5, -1);
  ExpectNear(MathTools::NearestPoint(p, p, target), p, 0.0f);
  ExpectNear(MathTools::NearestPointStrict(p, p, target), p, 0.0f);
  EXPECT_FLOAT_EQ(MathTools::DistanceFromPointToVector(p, p, target), 5.0f);
}

// ---- Midpoint Bezier path -------------------------------------------------------------------

TEST(MathToolsBezier, ThreePointPath) {
  // The midpoints (1, 0, 0) and (2, 1, 0) split the path into a straight piece, a curve bent
  // towards the middle point, and another straight piece, with a third of the progress each. At
  // 0.5 the curve is at its own middle: 0.25 x (1, 0) + 0.5 x (2, 0) + 0.25 x (2, 1) = (1.75,
  // 0.25). It does not pass through (2, 0, 0).
  const std::vector<Vector3> path = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  const struct {
    float progress;
    Vector3 pos;
  } cases[] = {{0.0f, {0, 0, 0}},
               {1.0f / 6.0f, {0.5f, 0, 0}},  // halfway along the first straight piece
               {0.5f, {1.75f, 0.25f, 0}},
               {1.0f, {2, 2, 0}}};
  for (const auto& c : cases) {
    const auto pos = MathTools::BezierSplinePos(path, c.progress);
    ASSERT_TRUE(pos.has_value());
    ExpectNear(*pos, c.pos, 1e-5f, std::to_string(c.progress));
  }
  ExpectNear(*MathTools::BezierSplineDerivative(path, 0.1f), Vector3(1, 0, 0), 1e-6f);
  // The derivative is per piece, over that piece's own 0 to 1, not over the whole path. In the
  // middle of the curve it is (1, 0) + (0, 1) = (1, 1).
  ExpectNear(*MathTools::BezierSplineDerivative(path, 0.5f), Vector3(1, 1, 0), 1e-6f);
  ExpectNear(*MathTools::BezierSplineDerivative(path, 0.9f), Vector3(0, 1, 0), 1e-6f);
}

TEST(MathToolsBezier, TwoPointsRunThroughTheMidpoint) {
  // With two points there is no curve, only two straight halves that meet at (2, 0, 0), so
  // progress is even along the line.
  const std::vector<Vector3> path = {{0, 0, 0}, {4, 0, 0}};
  ExpectNear(*MathTools::BezierSplinePos(path, 0.25f), Vector3(1, 0, 0), 1e-6f);
  ExpectNear(*MathTools::BezierSplinePos(path, 0.5f), Vector3(2, 0, 0), 1e-6f);
  ExpectNear(*MathTools::BezierSplinePos(path, 0.75f), Vector3(3, 0, 0), 1e-6f);
}

TEST(MathToolsBezier, FewerThanTwoPointsFail) {
  const std::vector<Vector3> one = {{1, 2, 3}};
  EXPECT_FALSE(MathTools::BezierSplinePos(one, 0.5f));
  EXPECT_FALSE(MathTools::BezierSplineDerivative({}, 0.5f));
  EXPECT_FALSE(MathTools::BezierSpline(one, 0.5f));

  // On failure the caller's list keeps its old content; it is not emptied.
  std::vector<Vector3> kept = {{9, 9, 9}};
  MathTools::GetBezierSplineFullPathPoints(one, kept, 5);
  ASSERT_EQ(kept.size(), 1u);
  FakeLine line;
  MathTools::DrawBezierSpline(std::span<const Vector3>(one), line);
  EXPECT_EQ(line.countSets, 0);
}

TEST(MathToolsBezier, FullPathPointsAndDrawing) {
  const std::vector<Vector3> path = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  std::vector<Vector3> points = {{9, 9, 9}};
  // The last argument is a number of points here: 3 gives progress 0, 0.5 and 1. The old entry is
  // replaced, not added to.
  MathTools::GetBezierSplineFullPathPoints(path, points, 3);
  ASSERT_EQ(points.size(), 3u);
  ExpectNear(points[0], path[0], 1e-6f);
  ExpectNear(points[1], Vector3(1.75f, 0.25f, 0), 1e-6f);
  ExpectNear(points[2], path[2], 1e-6f);

  // One point is the start, not a division by zero.
  MathTools::GetBezierSplineFullPathPoints(path, points, 1);
  ASSERT_EQ(points.size(), 1u);
  ExpectNear(points[0], path[0], 0.0f);

  FakeLine line;
  MathTools::DrawBezierSpline(std::span<const Vector3>(path), line, 10);
  // For drawing, the number counts steps, so 10 steps need 11 points.
  ASSERT_EQ(line.points.size(), 11u);
  ExpectNear(line.points.front(), path.front(), 1e-6f);
  ExpectNear(line.points.back(), path.back(), 1e-6f);
  FakeLine untouched;
  MathTools::DrawBezierSpline(std::span<const Vector3>(path), untouched, 0);
  EXPECT_EQ(untouched.countSets, 0);
}

// ---- Catmull-Rom spline ---------------------------------------------------------------------

const std::vector<Vector3> kSquare = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};

// A segment needs a neighbour on both sides. At the ends of an open path the end point stands in
// for the missing one; in a loop the index wraps round. Four points therefore give three open
// segments, 0 to 2, and four looped ones, where segment 3 runs from p3 back to p0. Any other index
// gives no value.
TEST(MathToolsCatmullRom, ControlPoints) {
  const Vector3 p0 = kSquare[0], p1 = kSquare[1], p2 = kSquare[2], p3 = kSquare[3];
  const struct {
    int index;
    bool loop;
    bool valid;
    Vector3 prev, start, end, next;
  } cases[] = {
      {0, false, true, p0, p0, p1, p2}, {1, false, true, p0, p1, p2, p3}, {2, false, true, p1, p2, p3, p3},
      {3, false, false, {}, {}, {}, {}}, {0, true, true, p3, p0, p1, p2},  {2, true, true, p1, p2, p3, p0},
      {3, true, true, p2, p3, p0, p1},   {4, true, false, {}, {}, {}, {}}, {-1, true, false, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    const auto cp = MathTools::GetCatmullRomSplinePoints(kSquare, c.index, c.loop);
    const std::string what = std::to_string(c.index) + (c.loop ? " loop" : " open");
    ASSERT_EQ(cp.has_value(), c.valid) << what;
    if (!cp) continue;
    ExpectNear(cp->prev, c.prev, 0.0f, what);
    ExpectNear(cp->start, c.start, 0.0f, what);
    ExpectNear(cp->end, c.end, 0.0f, what);
    ExpectNear(cp->next, c.next, 0.0f, what);
  }
  const std::vector<Vector3> single = {{1, 2, 3}};
  // In a loop a single point is its own neighbour on every side, while an open path of one point
  // has no segment at all.
  const auto one = MathTools::GetCatmullRomSplinePoints(single, 0, true);
  ASSERT_TRUE(one.has_value());
  ExpectNear(one->next, single[0], 0.0f);
  EXPECT_FALSE(MathTools::GetCatmullRomSplinePoints(single, 0, false));
}

TEST(MathToolsCatmullRom, CurvePassesThroughPointsAndIsContinuous) {
  for (bool loop : {false, true}) {
    const int segments = loop ? 4 : 3;
    for (int i = 0; i < segments; ++i) {
      const auto begin = MathTools::CatmullRomSpline(kSquare, loop, i, 0.0f);
      const auto end = MathTools::CatmullRomSpline(kSquare, loop, i, 1.0f);
      ASSERT_TRUE(begin && end);
      ExpectNear(begin->position, kSquare[i], 1e-5f);
      // The remainder matters for the loop, whose last segment ends at the first corner again.
      ExpectNear(end->position, kSquare[(i + 1) % 4], 1e-5f);
      if (i + 1 < segments) {
        // Tangents meet too: the curve has no kink at the joins.
        ExpectNear(end->derivative, MathTools::CatmullRomSpline(kSquare, loop, i + 1, 0.0f)->derivative, 1e-4f);
      }
    }
  }
}

TEST(MathToolsCatmullRom, DerivativeMatchesFiniteDifference) {
  const Vector3 prev(-1, 2, 0), start(0, 0, 1), end(3, 1, 2), next(5, -2, 4);
  const float h = 1e-3f;
  for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    // Measures the slope from two positions 0.002 apart. Float rounding in them is divided by that
    // small step, so the tolerance is much wider than for positions.
    const Vector3 numeric = (MathTools::CatmullRomSplinePos(prev, start, end, next, t + h) -
                             MathTools::CatmullRomSplinePos(prev, start, end, next, t - h)) /
                            (2.0f * h);
    ExpectNear(MathTools::CatmullRomSplineDerivative(prev, start, end, next, t), numeric, 2e-2f,
               std::to_string(t));
  }
  // The standard uniform curve at t = 0.5: (-p0 + 9 p1 + 9 p2 - p3) / 16.
  ExpectNear(MathTools::CatmullRomSplinePos(prev, start, end, next, 0.5f), (-prev + 9.0f * start + 9.0f * end - next) / 16.0f,
             1e-5f);
}

// The list holds one length per segment and then a 0, so three open segments give four entries and
// four looped ones give five. Code that walks the segments must stop before the last entry.
TEST(MathToolsCatmullRom, LengthListEndsWithZeroEntry) {
  std::vector<float> open;
  const float openTotal = MathTools::GetCatmullRomSplineLength(kSquare, false, open);
  ASSERT_EQ(open.size(), 4u);
  EXPECT_EQ(open.back(), 0.0f);
  for (int i = 0; i < 3; ++i) EXPECT_GT(open[i], 4.0f) << i;  // at least the chord
  EXPECT_NEAR(openTotal, open[0] + open[1] + open[2], 1e-4f);
  // The middle segment of the square bends outward symmetrically; the ends mirror each other.
  EXPECT_NEAR(open[0], open[2], 1e-4f);

  std::vector<float> loop;
  const float loopTotal = MathTools::GetCatmullRomSplineLength(kSquare, true, loop);
  ASSERT_EQ(loop.size(), 5u);
  EXPECT_EQ(loop.back(), 0.0f);
  // By symmetry all sides of the closed square curve alike, so the total is four times any one of
  // them.
  EXPECT_NEAR(loopTotal, 4.0f * loop[0], 1e-3f);

  // A straight line measures exactly its length.
  const std::vector<Vector3> straight = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  std::vector<float> lengths;
  EXPECT_NEAR(MathTools::GetCatmullRomSplineLength(straight, false, lengths), 3.0f, 1e-4f);

  // A path without a segment has length 0, and the caller's list is left as it was.
  std::vector<float> kept = {7.0f};
  EXPECT_EQ(MathTools::GetCatmullRomSplineLength(std::vector<Vector3>(1, Vector3(1, 1, 1)), false, kept), 0.0f);
  EXPECT_EQ(kept, std::vector<float>{7.0f});
}

// The segments are 1, 2 and 1 long, 4 in total. Progress 0.5 is 2 along the path: 1 uses up the
// first segment, and the other 1 is half of the second, so index 1 and 0.5. Progress 1 belongs to
// the end of segment 2, not to an index 3. Values outside 0 to 1, and NaN, give no answer.
TEST(MathToolsCatmullRom, ProgressByArcLength) {
  const std::vector<Vector3> straight = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  const struct {
    float progress;
    bool ok;
    int index;
    float local;
  } cases[] = {
      {0.0f, true, 0, 0.0f},  {0.125f, true, 0, 0.5f}, {0.5f, true, 1, 0.5f},
      {1.0f, true, 2, 1.0f},  {1.5f, false, 0, 0.0f},  {-0.1f, false, 0, 0.0f},
      {std::nanf(""), false, 0, 0.0f},
  };
  for (const auto& c : cases) {
    const auto p = MathTools::GetCatmullRomSplineProgress(straight, false, c.progress);
    ASSERT_EQ(p.has_value(), c.ok) << c.progress;
    if (!p) continue;
    EXPECT_EQ(p->pathIdx, c.index) << c.progress;
    // The curve runs unevenly along the chord, so the local progress is only near linear.
    EXPECT_NEAR(p->progressStartEnd, c.local, 0.05f) << c.progress;
  }
  // The form that measures into the caller's list gives the same answer and leaves the lengths.
  std::vector<float> scratch = {42.0f};
  const auto reused = MathTools::GetCatmullRomSplineProgress(straight, false, 0.5f, scratch);
  ASSERT_TRUE(reused.has_value());
  EXPECT_EQ(reused->pathIdx, 1);
  EXPECT_FLOAT_EQ(reused->progressStartEnd, MathTools::GetCatmullRomSplineProgress(straight, false, 0.5f)->progressStartEnd);
  // The old 42 is gone: the list now holds the three lengths and the closing 0.
  ASSERT_EQ(scratch.size(), 4u);
  EXPECT_NEAR(scratch[1], 2.0f, 1e-4f);

  // All points coincide, so the total is 0 and there is no length to take a share of.
  const std::vector<Vector3> noLength(2, Vector3(1, 1, 1));
  EXPECT_FALSE(MathTools::GetCatmullRomSplineProgress(noLength, false, 0.5f));
}

TEST(MathToolsCatmullRom, ProgressOneReachesTheEndOfEveryPath) {
  // The segment lengths do not sum back to the float total exactly; progress 1 must still land at
  // the end of the last segment and never on the trailing 0 entry.
  engine::Random random(20261226);
  for (int run = 0; run < 200; ++run) {
    const bool loop = run % 2 == 1;
    std::vector<Vector3> path(static_cast<std::size_t>(random.Range(2, 9)));
    for (auto& p : path) p = Vector3(random.Range(-50.0f, 50.0f), random.Range(-5.0f, 5.0f), random.Range(-50.0f, 50.0f));
    const Vector3 last = loop ? path.front() : path.back();

    const auto p = MathTools::GetCatmullRomSplineProgress(path, loop, 1.0f);
    ASSERT_TRUE(p.has_value()) << "run " << run;
    // The last segment is size - 1 in a loop and size - 2 in an open path: with four points, 3 or
    // 2.
    EXPECT_EQ(p->pathIdx, static_cast<int>(path.size()) - (loop ? 1 : 2)) << "run " << run;
    EXPECT_FLOAT_EQ(p->progressStartEnd, 1.0f) << "run " << run;
    const auto s = MathTools::CatmullRomSpline(path, loop, 1.0f);
    ASSERT_TRUE(s.has_value()) << "run " << run;
    ExpectNear(s->position, last, 1e-3f, "run " + std::to_string(run));

    // Every segment's end, as a whole-path progress, lands at that segment's end point.
    std::vector<float> lengths;
    const float total = MathTools::GetCatmullRomSplineLength(path, loop, lengths);
    float walked = 0.0f;
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i) {
      walked += lengths[i];
      // The lengths added up again can come out a hair above the total, and progress above 1 is
      // refused, hence the limit.
      const auto at = MathTools::CatmullRomSpline(path, loop, std::min(walked / total, 1.0f));
      ASSERT_TRUE(at.has_value()) << "run " << run << " segment " << i;
      // The tolerance is wider than for the path's end, because rounding can place the progress
      // slightly before or after the join.
      ExpectNear(at->position, path[(i + 1) % path.size()], 1e-2f, "run " + std::to_string(run));
    }
  }
}

TEST(MathToolsCatmullRom, ZeroLengthFirstSegmentAtProgressZero) {
  // Three equal points are needed, not two: segment 0 also takes the third as its neighbour, and a
  // different one there would bend the curve and give it a length. With length 0, its local
  // progress would be 0 / 0, so the test asks for a plain 0 and a finite position.
  const std::vector<Vector3> path = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 0, 0}};
  const auto p = MathTools::GetCatmullRomSplineProgress(path, false, 0.0f);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->pathIdx, 0);
  EXPECT_EQ(p->progressStartEnd, 0.0f);
  const auto s = MathTools::CatmullRomSpline(path, false, 0.0f);
  ASSERT_TRUE(s.has_value());
  EXPECT_TRUE(IsFinite(s->position));
  ExpectNear(s->position, path[0], 0.0f);
}

TEST(MathToolsCatmullRom, FullPathPointsAndDrawing) {
  std::vector<Vector3> points = {{9, 9, 9}};
  MathTools::GetCatmullRomSplineFullPathPoints(kSquare, false, points, 10);
  // Each segment is sampled at both of its ends, so inner corners appear twice in the list: 3 x 11
  // = 33, and 4 x 11 = 44 for the loop.
  ASSERT_EQ(points.size(), 33u);  // 3 segments of 11 samples
  ExpectNear(points.front(), kSquare.front(), 1e-5f);
  ExpectNear(points.back(), kSquare.back(), 1e-5f);
  MathTools::GetCatmullRomSplineFullPathPoints(kSquare, true, points, 10);
  ASSERT_EQ(points.size(), 44u);
  ExpectNear(points.back(), kSquare.front(), 1e-5f);
  MathTools::GetCatmullRomSplineFullPathPoints(kSquare, true, points, 0);
  // With 0 steps the list is emptied, so nothing of the 44 points before remains.
  EXPECT_TRUE(points.empty());

  FakeLine line;
  MathTools::DrawCatmullRomSpline(std::span<const Vector3>(kSquare), false, line, 10);
  ASSERT_EQ(line.points.size(), 33u);
  MathTools::GetCatmullRomSplineFullPathPoints(kSquare, false, points, 10);
  // The drawn points must equal the listed ones exactly, hence the tolerance of 0.
  for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(line.points[i], points[i], 0.0f);
  FakeLine untouched;
  MathTools::DrawCatmullRomSpline(std::span<const Vector3>(kSquare), false, untouched, 0);
  // A span over the first corner alone makes an open path without segments, so the line must not
  // even be given a count.
  MathTools::DrawCatmullRomSpline(std::span<const Vector3>(kSquare.data(), 1), false, untouched, 10);
  EXPECT_EQ(untouched.countSets, 0);
}

}  // namespace
