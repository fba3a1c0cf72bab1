#include "framework/motion/PathMgr.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace Daruvex::Movement {

using Utilities::MathTools;

PathMgr::PathMgr(const PathMgr& other)
    : engine::CopyableComponent<PathMgr>(other),
      points(other.points),
      loop(other.loop),
      _pathLength(other._pathLength),
      _lengthOfCurves(other._lengthOfCurves) {}

void PathMgr::AddPoint(const engine::Vector3& point) {
  points.push_back(GetTransform().InverseTransformPoint(point));
  MeasureLength();
}

void PathMgr::RemovePoint(int idx) {
  if (idx < 0 || idx >= static_cast<int>(points.size())) return;
  points.erase(points.begin() + idx);
  MeasureLength();
}

void PathMgr::Clear() {
  points.clear();
  _pathLength = 0.0f;
  _lengthOfCurves.clear();
}

void PathMgr::MeasureLength() {
  _pathLength = MathTools::GetCatmullRomSplineLength(points, loop, _lengthOfCurves, kLengthSamplesPerCurve);
}

std::optional<Utilities::SplineSample> PathMgr::GetPathPosAndMoveDir(float pathProgress) const {
  // Measured afresh, so that points set in content or moved since need no AddPoint; into a
  // buffer of our own, so that a mover asking every frame allocates nothing.
  const std::optional<Utilities::SplineProgress> at =
      MathTools::GetCatmullRomSplineProgress(points, loop, pathProgress, scratchLengths_);
  if (!at) return std::nullopt;
  const std::optional<Utilities::SplineSample> local =
      MathTools::CatmullRomSpline(points, loop, at->pathIdx, at->progressStartEnd);
  if (!local) return std::nullopt;
  const engine::Transform& transform = GetTransform();
  // The position goes through the whole transform; the direction is turned but not scaled.
  return Utilities::SplineSample{transform.TransformPoint(local->position),
                                 transform.Rotation() * local->derivative};
}

void PathMgr::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "points", points);
  engine::VisitField(v, "loop", loop);
}

}  // namespace Daruvex::Movement
