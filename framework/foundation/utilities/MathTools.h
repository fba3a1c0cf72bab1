#pragma once
// Easing, angles, nearest points on lines and the two path curves (a midpoint-Bezier path and a
// uniform Catmull-Rom spline with arc-length sampling). Stateless.
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Daruvex::Utilities {

// A position on a curve and the curve's tangent there (not normalised).
struct SplineSample {
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  engine::Vector3 derivative{0.0f, 0.0f, 0.0f};
};

// The four control points of one Catmull-Rom segment, which runs from `start` to `end`.
struct CatmullRomControlPoints {
  engine::Vector3 prev{0.0f, 0.0f, 0.0f};
  engine::Vector3 start{0.0f, 0.0f, 0.0f};
  engine::Vector3 end{0.0f, 0.0f, 0.0f};
  engine::Vector3 next{0.0f, 0.0f, 0.0f};
};

// Whole-path progress mapped by arc length onto one segment.
struct SplineProgress {
  int pathIdx = 0;
  float progressStartEnd = 0.0f;
};

// What the Draw functions need of a line renderer: a point count and the points.
template <class T>
concept LinePointTarget = requires(T& line, int index, const engine::Vector3& point) {
  line.SetPositionCount(index);
  line.SetPosition(index, point);
};

class MathTools {
 public:
  MathTools() = default;

  static constexpr float kRad2Deg = 57.29578f;

  // ---- Easing: s start, e end, v the parameter (0..1) -------------------------------------
  static float Hermite(float s, float e, float v);
  static engine::Vector3 Hermite(const engine::Vector3& s, const engine::Vector3& e, float v);
  static float Sinerp(float s, float e, float v);
  static engine::Vector3 Sinerp(const engine::Vector3& s, const engine::Vector3& e, float v);
  static float Coserp(float s, float e, float v);
  static engine::Vector3 Coserp(const engine::Vector3& s, const engine::Vector3& e, float v);
  // Overshoots the end and settles on it.
  static float Berp(float s, float e, float v);
  static float SmoothStep(float x, float min, float max);
  // Not clamped.
  static float Lerp(float s, float e, float v);
  static float Bounce(float x);
  // Lerp of angles the short way round the circle; the result is not wrapped.
  static float Clerp(float s, float e, float v);

  // ---- Comparison -------------------------------------------------------------------------
  static bool Approx(float val, float about, float range);
  static bool Approx(const engine::Vector3& val, const engine::Vector3& about, float range);

  // ---- Points and lines -------------------------------------------------------------------
  // Foot of the perpendicular on the infinite line; `lineStart` for a line of no length.
  static engine::Vector3 NearestPoint(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                      const engine::Vector3& point);
  // Nearest point of the segment; `lineStart` for a segment of no length.
  static engine::Vector3 NearestPointStrict(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                            const engine::Vector3& point);
  static float DistanceFromPointToVector(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                         const engine::Vector3& point);

  // ---- Angles (degrees) -------------------------------------------------------------------
  // Wraps by whole turns into -359..359 (359.5 becomes -0.5).
  static float NormalizeAngle(float val);
  static float ClampAngle(float angle, float min, float max);
  // -180..180, signed by the turn from a to b about `axis` (x to z about y is -90).
  static float SignedAngle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& axis);
  // SignedAngle wrapped into 0..360.
  static float Angle360(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& axis);
  // To `digits` decimals, an exact half going to the even neighbour.
  static float Round(float value, int digits);

  // ---- Midpoint Bezier path ---------------------------------------------------------------
  // None for fewer than 2 points.
  static std::optional<engine::Vector3> BezierSplinePos(std::span<const engine::Vector3> path, float progress);
  static std::optional<engine::Vector3> BezierSplineDerivative(std::span<const engine::Vector3> path,
                                                               float progress);
  static std::optional<SplineSample> BezierSpline(std::span<const engine::Vector3> path, float progress);
  // Refills the list with `fullPathLength` evenly spaced positions; leaves it as it was for
  // fewer than 2 points.
  static void GetBezierSplineFullPathPoints(std::span<const engine::Vector3> path,
                                            std::vector<engine::Vector3>& fullPathPoints, int fullPathLength);
  template <LinePointTarget Line>
  static void DrawBezierSpline(std::span<const engine::Vector3> path, Line& lineRenderer, int smooth = 100);

  // ---- Catmull-Rom spline -----------------------------------------------------------------
  // None for an index outside the path, and without `loop` for the last point.
  static std::optional<CatmullRomControlPoints> GetCatmullRomSplinePoints(std::span<const engine::Vector3> path,
                                                                          int curIndex, bool loop);
  static engine::Vector3 CatmullRomSplinePos(const engine::Vector3& previous, const engine::Vector3& start,
                                             const engine::Vector3& end, const engine::Vector3& next,
                                             float progressStartEnd);
  static engine::Vector3 CatmullRomSplineDerivative(const engine::Vector3& previous, const engine::Vector3& start,
                                                    const engine::Vector3& end, const engine::Vector3& next,
                                                    float progressStartEnd);
  // On segment `curPathIndex` at local progress 0..1.
  static std::optional<SplineSample> CatmullRomSpline(std::span<const engine::Vector3> path, bool loop,
                                                      int curPathIndex, float progressStartEnd);
  // At whole-path progress 0..1, by arc length.
  static std::optional<SplineSample> CatmullRomSpline(std::span<const engine::Vector3> path, bool loop,
                                                      float progress);
  // Total arc length. Refills the list with one length per segment index plus a trailing 0 (the
  // index one past the last segment); 0 and the list untouched for fewer than 2 points.
  static float GetCatmullRomSplineLength(std::span<const engine::Vector3> path, bool loop,
                                         std::vector<float>& curveLengthList, int smooth = 100);
  // None for progress outside 0..1 or a path of no length.
  static std::optional<SplineProgress> GetCatmullRomSplineProgress(std::span<const engine::Vector3> path,
                                                                   bool loop, float progress);
  // The same, measuring into the caller's list, so that callers sampling every frame reuse it.
  static std::optional<SplineProgress> GetCatmullRomSplineProgress(std::span<const engine::Vector3> path,
                                                                   bool loop, float progress,
                                                                   std::vector<float>& curveLengthList);
  // The same over a path measured before by GetCatmullRomSplineLength (its list and total), for
  // callers that measure a path once and sample it often.
  static std::optional<SplineProgress> GetCatmullRomSplineProgressOnLengths(std::span<const float> curveLengthList,
                                                                            float total, float progress);
  static void GetCatmullRomSplineFullPathPoints(std::span<const engine::Vector3> path, bool loop,
                                                std::vector<engine::Vector3>& fullPathPoints, int smooth = 100);
  template <LinePointTarget Line>
  static void DrawCatmullRomSpline(std::span<const engine::Vector3> path, bool loop, Line& lineRenderer,
                                   int smooth = 100);

 private:
  // Number of valid Catmull-Rom segments.
  static int CatmullRomSegmentCount(std::size_t pointCount, bool loop);
};

template <LinePointTarget Line>
void MathTools::DrawBezierSpline(std::span<const engine::Vector3> path, Line& lineRenderer, int smooth) {
  if (smooth <= 0 || path.size() < 2) return;
  lineRenderer.SetPositionCount(smooth + 1);
  for (int j = 0; j <= smooth; ++j) {
    const float progress = static_cast<float>(j) / static_cast<float>(smooth);
    lineRenderer.SetPosition(j, BezierSplinePos(path, progress).value_or(engine::Vector3(0.0f)));
  }
}

template <LinePointTarget Line>
void MathTools::DrawCatmullRomSpline(std::span<const engine::Vector3> path, bool loop, Line& lineRenderer,
                                     int smooth) {
  if (smooth <= 0 || path.size() < 2) return;
  const int segments = CatmullRomSegmentCount(path.size(), loop);
  lineRenderer.SetPositionCount(segments * (smooth + 1));
  int index = 0;
  for (int seg = 0; seg < segments; ++seg) {
    for (int i = 0; i <= smooth; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(smooth);
      const auto sample = CatmullRomSpline(path, loop, seg, t);
      lineRenderer.SetPosition(index++, sample ? sample->position : engine::Vector3(0.0f));
    }
  }
}

}  // namespace Daruvex::Utilities
