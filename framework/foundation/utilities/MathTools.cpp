/*
 * Stateless helpers for easing, tolerance tests, points against lines, angles in degrees, and two
 * kinds of path through a list of points. The easing functions bend a 0 to 1 parameter and then
 * blend between two values. Bezier queries first pick the piece that the progress falls on and
 * evaluate it there. Catmull-Rom queries work on a segment index and a local parameter; a progress
 * along the whole path is turned into that pair by measuring the segments and walking their
 * lengths, so the length list and the walk must agree on its layout.
 */
#include "framework/foundation/utilities/MathTools.h"

#include <cmath>

#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"

namespace Daruvex::Utilities {

using engine::Vector3;

namespace {

// The clamp falls on the already curved parameter and keeps the result between s and e.
float ClampedLerp(float s, float e, float t) { return s + (e - s) * engine::Clamp01(t); }

Vector3 ClampedLerp(const Vector3& s, const Vector3& e, float t) {
  return Vector3(ClampedLerp(s.x, e.x, t), ClampedLerp(s.y, e.y, t), ClampedLerp(s.z, e.z, t));
}

// Slow at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives 0.5.
float HermiteCurve(float v) { return v * v * (3.0f - 2.0f * v); }
// A quarter sine wave, fast at first and slow at the end: 0.5 gives about 0.707.
float SinerpCurve(float v) { return std::sin(v * engine::kPi * 0.5f); }
// The mirror of SinerpCurve, slow at first and fast at the end: 0.5 gives about 0.293.
float CoserpCurve(float v) { return 1.0f - std::cos(v * engine::kPi * 0.5f); }

Vector3 Midpoint(const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; }

// The piece of the midpoint-Bezier path that `progress` falls on, and the local parameter there.
struct BezierPiece {
  Vector3 start;
  Vector3 control;  // unused on the two straight end pieces
  Vector3 end;
  bool straight;
  float t;
};

// Gives each of the n points an equal share of progress. The first and last shares are straight
// halves of the end legs; an inner share curves between the midpoints around its point. With 4
// points and progress 0.4, scaled is 1.6, so piece 1 is taken at t 0.6, with path[1] as control.
// Needs at least two points, which the callers check.
BezierPiece FindBezierPiece(std::span<const Vector3> path, float progress) {
  const int n = static_cast<int>(path.size());
  const float scaled = static_cast<float>(n) * progress;
  // Progress 1 floors to n, one piece too far; the clamp brings it back to the last piece with t =
  // 1. Since t itself is not clamped, progress outside 0 to 1 runs on past the end pieces.
  const int k = engine::Clamp(engine::FloorToInt(scaled), 0, n - 1);
  const float t = scaled - static_cast<float>(k);
  if (k == 0) return {path[0], path[0], Midpoint(path[0], path[1]), true, t};
  if (k == n - 1) return {Midpoint(path[n - 2], path[n - 1]), path[n - 1], path[n - 1], true, t};
  return {Midpoint(path[k - 1], path[k]), path[k], Midpoint(path[k], path[k + 1]), false, t};
}

}  // namespace

// ---- Easing ---------------------------------------------------------------------------------

float MathTools::Hermite(float s, float e, float v) { return ClampedLerp(s, e, HermiteCurve(v)); }
Vector3 MathTools::Hermite(const Vector3& s, const Vector3& e, float v) { return ClampedLerp(s, e, HermiteCurve(v)); }
float MathTools::Sinerp(float s, float e, float v) { return ClampedLerp(s, e, SinerpCurve(v)); }
Vector3 MathTools::Sinerp(const Vector3& s, const Vector3& e, float v) { return ClampedLerp(s, e, SinerpCurve(v)); }
float MathTools::Coserp(float s, float e, float v) { return ClampedLerp(s, e, CoserpCurve(v)); }
Vector3 MathTools::Coserp(const Vector3& s, const Vector3& e, float v) { return ClampedLerp(s, e, CoserpCurve(v)); }

float MathTools::Berp(float s, float e, float v) {
  // Above 1 the base of the power below would be negative, and a fractional power of it is NaN.
  v = engine::Clamp01(v);
  const float r = (std::sin(v * engine::kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) *
                  (1.0f + 1.2f * (1.0f - v));
  // Blended without ClampedLerp because r may pass 1 on the way: v = 0.5 gives about 1.05, an
  // overshoot, while v = 1 gives exactly 1.
  return s + (e - s) * r;
}

float MathTools::SmoothStep(float x, float min, float max) {
  // An empty range is a step at min rather than 0/0.
  if (max == min) return x < min ? 0.0f : 1.0f;
  const float u = (engine::Clamp(x, min, max) - min) / (max - min);
  return 3.0f * u * u - 2.0f * u * u * u;
}

// Not clamped, so it extrapolates: from 0 to 10, v = 1.5 gives 15.
float MathTools::Lerp(float s, float e, float v) { return (1.0f - v) * s + v * e; }

float MathTools::Bounce(float x) {
  // The squared argument runs from about one turn at x = 0 to four at x = 1, so the bounces come
  // faster; the last factor shrinks them to 0, and the absolute value folds the lower half waves
  // upward.
  return std::fabs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x));
}

float MathTools::Clerp(float s, float e, float v) {
  const float d = e - s;
  // Takes the short way round when the plain difference exceeds half a turn. From 350 to 10, d is
  // -340, so the result is 350 + 20 * v, reaching 370 rather than 10: it is not wrapped back. A
  // difference of exactly 180 goes directly. Angles are expected within one turn of each other.
  if (d < -180.0f) return s + (360.0f - s + e) * v;
  if (d > 180.0f) return s - (360.0f - e + s) * v;
  return s + d * v;
}

// ---- Comparison -----------------------------------------------------------------------------

bool MathTools::Approx(float val, float about, float range) { return std::fabs(val - about) < range; }

bool MathTools::Approx(const Vector3& val, const Vector3& about, float range) {
  // Compares squares to save a square root. The test is strict, so a range of 0 matches nothing,
  // not even equal points.
  return engine::SqrMagnitude(val - about) < range * range;
}

// ---- Points and lines -----------------------------------------------------------------------

Vector3 MathTools::NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
  const Vector3 d = engine::Normalized(lineEnd - lineStart);
  const float dd = engine::Dot(d, d);
  // A line of no length has no direction: its one point is the nearest.
  if (dd == 0.0f) return lineStart;
  // d has unit length, so t is a distance along the line, and without a clamp the result may lie
  // beyond either end. For a line from (0,0,0) to (10,0,0) and the point (15,3,0), it is (15,0,0).
  const float t = engine::Dot(point - lineStart, d) / dd;
  return lineStart + t * d;
}

Vector3 MathTools::NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
  const Vector3 d = engine::Normalized(lineEnd - lineStart);
  const float dd = engine::Dot(d, d);
  if (dd == 0.0f) return lineStart;
  const float t = engine::Dot(point - lineStart, d) / dd;
  // Holding t between 0 and the line's length keeps the result on the segment: the point (15,3,0)
  // against (0,0,0) to (10,0,0) gives (10,0,0).
  return lineStart + engine::Clamp(t, 0.0f, engine::Magnitude(lineEnd - lineStart)) * d;
}

float MathTools::DistanceFromPointToVector(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
  return engine::Magnitude(point - NearestPointStrict(lineStart, lineEnd, point));
}

// ---- Angles ---------------------------------------------------------------------------------

float MathTools::NormalizeAngle(float val) {
  // Stepping by 360 never ends for an infinite value and barely moves a huge one.
  if (!std::isfinite(val)) return val;
  // The remainder keeps the sign and spares the loops below many turns: 3700 becomes 100. Values
  // from -359 to 359 pass unchanged, so -90 stays -90 and does not become 270.
  if (std::fabs(val) > 3600.0f) val = std::fmod(val, 360.0f);
  while (val < -359.0f) val += 360.0f;
  while (val > 359.0f) val -= 360.0f;
  return val;
}

float MathTools::ClampAngle(float angle, float min, float max) {
  // The angle is normalized before the limits apply: with limits -45 and 45, 370 becomes 10 and
  // stays 10, while 350 is kept as 350 and clamps to 45.
  return engine::Clamp(NormalizeAngle(angle), min, max);
}

float MathTools::SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis) {
  // The axis decides the sign: from (1,0,0) to (0,1,0) is 90 about (0,0,1) and -90 about (0,0,-1).
  // The lengths of a and b cancel out, but the axis scales just one argument, so it should have
  // unit length.
  return std::atan2(engine::Dot(axis, engine::Cross(a, b)), engine::Dot(a, b)) * kRad2Deg;
}

float MathTools::Angle360(const Vector3& a, const Vector3& b, const Vector3& axis) {
  // Moves the negative half up by a turn: -90 becomes 270, while 90 becomes 450 and wraps back to
  // 90.
  return engine::Repeat(SignedAngle(a, b, axis) + 360.0f, 360.0f);
}

float MathTools::Round(float value, int digits) {
  const float scale = std::pow(10.0f, static_cast<float>(digits));
  // With 2 digits, 1.237 becomes 123.7, then 124, then 1.24. Negative digits round to tens and up:
  // -1 turns 126 into 130.
  return engine::Round(value * scale) / scale;
}

// ---- Midpoint Bezier path -------------------------------------------------------------------

std::optional<Vector3> MathTools::BezierSplinePos(std::span<const Vector3> path, float progress) {
  if (path.size() < 2) return std::nullopt;
  const BezierPiece p = FindBezierPiece(path, progress);
  // Unclamped, so progress outside 0 to 1 continues along the straight end piece.
  if (p.straight) return engine::LerpUnclamped(p.start, p.end, p.t);
  const float u = 1.0f - p.t;
  return u * u * p.start + 2.0f * u * p.t * p.control + p.t * p.t * p.end;
}

std::optional<Vector3> MathTools::BezierSplineDerivative(std::span<const Vector3> path, float progress) {
  if (path.size() < 2) return std::nullopt;
  const BezierPiece p = FindBezierPiece(path, progress);
  // Derivatives are taken over the piece's own t, not over progress. Direction carries across a
  // join but length does not: the first piece gives half of path[1] - path[0], and the curve after
  // it starts with the whole of it.
  if (p.straight) return p.end - p.start;
  return 2.0f * (1.0f - p.t) * (p.control - p.start) + 2.0f * p.t * (p.end - p.control);
}

std::optional<SplineSample> MathTools::BezierSpline(std::span<const Vector3> path, float progress) {
  const auto pos = BezierSplinePos(path, progress);
  if (!pos) return std::nullopt;
  const auto derivative = BezierSplineDerivative(path, progress);
  if (!derivative) return std::nullopt;
  return SplineSample{*pos, *derivative};
}

void MathTools::GetBezierSplineFullPathPoints(std::span<const Vector3> path, std::vector<Vector3>& fullPathPoints,
                                              int fullPathLength) {
  // Returns before the clear, so a path that is too short leaves the caller's list as it was.
  if (path.size() < 2) return;
  fullPathPoints.clear();
  if (fullPathLength <= 0) return;
  fullPathPoints.reserve(static_cast<std::size_t>(fullPathLength));
  // A single point stands at the start rather than at progress 0/0.
  const float last = fullPathLength > 1 ? static_cast<float>(fullPathLength - 1) : 1.0f;
  for (int i = 0; i < fullPathLength; ++i) {
    // The length check above guarantees a value here. With 5 points the progress values are 0,
    // 0.25, 0.5, 0.75 and 1, so both ends of the path are included.
    fullPathPoints.push_back(*BezierSplinePos(path, static_cast<float>(i) / last));
  }
}

// ---- Catmull-Rom spline ---------------------------------------------------------------------

int MathTools::CatmullRomSegmentCount(std::size_t pointCount, bool loop) {
  const int n = static_cast<int>(pointCount);
  if (n == 0) return 0;
  // A loop adds the segment from the last point back to the first: 4 points make 4 segments, or 3
  // when open.
  return loop ? n : n - 1;
}

std::optional<CatmullRomControlPoints> MathTools::GetCatmullRomSplinePoints(std::span<const Vector3> path,
                                                                            int curIndex, bool loop) {
  const int n = static_cast<int>(path.size());
  if (curIndex < 0 || curIndex >= n) return std::nullopt;
  // On an open path the last point ends a segment but starts none.
  if (!loop && curIndex == n - 1) return std::nullopt;
  // Reached for a loop of one point, whose single segment stays on that point.
  if (n == 1) return CatmullRomControlPoints{path[0], path[0], path[0], path[0]};
  const int i = curIndex;
  CatmullRomControlPoints c;
  c.start = path[i];
  if (loop) {
    // Adding n keeps the remainder from going negative: with 4 points and i = 0, the previous
    // point is 3.
    c.prev = path[(i - 1 + n) % n];
    c.end = path[(i + 1) % n];
    c.next = path[(i + 2) % n];
  } else {
    // An open path has no neighbour beyond its ends, so the end point itself stands in for it,
    // here and for `next` below.
    c.prev = i == 0 ? path[0] : path[i - 1];
    c.end = path[i + 1];
    c.next = i == n - 2 ? c.end : path[i + 2];
  }
  return c;
}

Vector3 MathTools::CatmullRomSplinePos(const Vector3& previous, const Vector3& start, const Vector3& end,
                                       const Vector3& next, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // The weights sum to 1, so the curve is written relative to `start`: a path of coincident
  // points then stays exactly on them and measures exactly 0.
  return start + (previous - start) * (-0.5f * t3 + t2 - 0.5f * t) + (end - start) * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) +
         (next - start) * (0.5f * t3 - 0.5f * t2);
}

// Derivative over the local t. At t = 0 it is half of end - previous and at t = 1 half of next -
// start, so neighbouring segments meet with the same tangent.
Vector3 MathTools::CatmullRomSplineDerivative(const Vector3& previous, const Vector3& start, const Vector3& end,
                                              const Vector3& next, float t) {
  const float t2 = t * t;
  return previous * (-1.5f * t2 + 2.0f * t - 0.5f) + start * (4.5f * t2 - 5.0f * t) +
         end * (-4.5f * t2 + 4.0f * t + 0.5f) + next * (1.5f * t2 - t);
}

std::optional<SplineSample> MathTools::CatmullRomSpline(std::span<const Vector3> path, bool loop, int curPathIndex,
                                                        float progressStartEnd) {
  const auto c = GetCatmullRomSplinePoints(path, curPathIndex, loop);
  if (!c) return std::nullopt;
  return SplineSample{CatmullRomSplinePos(c->prev, c->start, c->end, c->next, progressStartEnd),
                      CatmullRomSplineDerivative(c->prev, c->start, c->end, c->next, progressStartEnd)};
}

std::optional<SplineSample> MathTools::CatmullRomSpline(std::span<const Vector3> path, bool loop, float progress) {
  // Measures the whole path on each call. For many samples of an unchanged path, keep the lengths
  // from GetCatmullRomSplineLength and use GetCatmullRomSplineProgressOnLengths.
  const auto p = GetCatmullRomSplineProgress(path, loop, progress);
  if (!p) return std::nullopt;
  return CatmullRomSpline(path, loop, p->pathIdx, p->progressStartEnd);
}

float MathTools::GetCatmullRomSplineLength(std::span<const Vector3> path, bool loop,
                                           std::vector<float>& curveLengthList, int smooth) {
  if (path.size() < 2) return 0.0f;
  curveLengthList.clear();
  // One entry more than there are segments, so the list ends in a 0: 4 points give 4 entries when
  // open and 5 in a loop. GetCatmullRomSplineProgressOnLengths counts on that trailing entry.
  const int indexCount = static_cast<int>(path.size()) + (loop ? 1 : 0);
  curveLengthList.reserve(static_cast<std::size_t>(indexCount));
  float total = 0.0f;
  for (int index = 0; index < indexCount; ++index) {
    float length = 0.0f;
    // One past the last segment (and any invalid index) measures as 0.
    const auto c = GetCatmullRomSplinePoints(path, index, loop);
    // Sums `smooth` straight chords per segment, so more steps come closer to the true arc length.
    // With no steps, the entries and the total are 0.
    if (c && smooth > 0) {
      Vector3 previous = CatmullRomSplinePos(c->prev, c->start, c->end, c->next, 0.0f);
      for (int i = 1; i <= smooth; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(smooth);
        const Vector3 p = CatmullRomSplinePos(c->prev, c->start, c->end, c->next, t);
        length += engine::Distance(previous, p);
        previous = p;
      }
    }
    curveLengthList.push_back(length);
    total += length;
  }
  return total;
}

std::optional<SplineProgress> MathTools::GetCatmullRomSplineProgress(std::span<const Vector3> path, bool loop,
                                                                     float progress) {
  std::vector<float> lengths;
  return GetCatmullRomSplineProgress(path, loop, progress, lengths);
}

std::optional<SplineProgress> MathTools::GetCatmullRomSplineProgress(std::span<const Vector3> path, bool loop,
                                                                     float progress,
                                                                     std::vector<float>& curveLengthList) {
  // Written as a negation so that NaN is refused along with values out of range.
  if (!(progress >= 0.0f && progress <= 1.0f)) return std::nullopt;
  const float total = GetCatmullRomSplineLength(path, loop, curveLengthList, 100);
  return GetCatmullRomSplineProgressOnLengths(curveLengthList, total, progress);
}

std::optional<SplineProgress> MathTools::GetCatmullRomSplineProgressOnLengths(std::span<const float> curveLengthList,
                                                                              float total, float progress) {
  if (!(progress >= 0.0f && progress <= 1.0f)) return std::nullopt;
  if (!(total > 0.0f)) return std::nullopt;
  const int count = static_cast<int>(curveLengthList.size());
  // Skips the trailing 0 entry, so the list must have the layout that GetCatmullRomSplineLength
  // writes.
  const int lastSegment = count - 2;
  // The whole path is the end of its last segment, exactly.
  if (progress == 1.0f) return SplineProgress{lastSegment, 1.0f};
  float a = total * progress;
  int index = 0;
  // With lengths 2, 3, 5, 0 and progress 0.4, a starts at 4, drops to 2 past the first segment,
  // and stops at index 1 with local 2/3. An exact boundary stays at the end of the earlier
  // segment: progress 0.5 gives index 1 with local 1.
  while (index < count && a > curveLengthList[index]) {
    a -= curveLengthList[index];
    ++index;
  }
  // The entries do not sum back to the float total exactly: near the end of the path the
  // residue can pass the last real segment onto the trailing 0 entry. Progress is below 1
  // here, so anything past the last segment is its end.
  if (index > lastSegment) return SplineProgress{lastSegment, 1.0f};
  const float entry = curveLengthList[index];
  // Only a = 0 stops on a segment of no length: its start.
  const float local = entry > 0.0f ? engine::Clamp01(a / entry) : 0.0f;
  return SplineProgress{index, local};
}

void MathTools::GetCatmullRomSplineFullPathPoints(std::span<const Vector3> path, bool loop,
                                                  std::vector<Vector3>& fullPathPoints, int smooth) {
  // Cleared before the checks, so a path that is too short yields an empty list.
  fullPathPoints.clear();
  if (smooth <= 0 || path.size() < 2) return;
  const int segments = CatmullRomSegmentCount(path.size(), loop);
  fullPathPoints.reserve(static_cast<std::size_t>(segments * (smooth + 1)));
  for (int seg = 0; seg < segments; ++seg) {
    // Both ends of a segment are included, so an inner joint appears twice in a row: 3 segments
    // with smooth 10 give 33 points.
    for (int i = 0; i <= smooth; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(smooth);
      // Has a value because seg stays below CatmullRomSegmentCount, which matches the indices
      // GetCatmullRomSplinePoints accepts.
      fullPathPoints.push_back(CatmullRomSpline(path, loop, seg, t)->position);
    }
  }
}

}  // namespace Daruvex::Utilities
