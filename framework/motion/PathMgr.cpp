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
  const std::vector<float>& lengths = MeasuredLengths();  // before the total is read
  const std::optional<Utilities::SplineProgress> at =
      MathTools::GetCatmullRomSplineProgressOnLengths(lengths, measuredTotal_, pathProgress);
  if (!at) return std::nullopt;
  const std::optional<Utilities::SplineSample> local =
      MathTools::CatmullRomSpline(points, loop, at->pathIdx, at->progressStartEnd);
  if (!local) return std::nullopt;
  const engine::Transform& transform = GetTransform();
  // The position goes through the whole transform; the direction is turned but not scaled.
  return Utilities::SplineSample{transform.TransformPoint(local->position),
                                 transform.Rotation() * local->derivative};
}

const std::vector<float>& PathMgr::MeasuredLengths() const {
  // Points set in content or moved by code need no AddPoint: any change is measured afresh.
  // Movers ask every frame, so an unchanged path is measured once, into storage of our own.
  if (measuredPoints_ != points || measuredLoop_ != loop || measuredTotal_ == kNotMeasured) {
    measuredPoints_.assign(points.begin(), points.end());
    measuredLoop_ = loop;
    measuredTotal_ = MathTools::GetCatmullRomSplineLength(points, loop, measuredLengths_, kLengthSamplesPerCurve);
  }
  return measuredLengths_;
}

void PathMgr::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "points", points);
  engine::VisitField(v, "loop", loop);
}

}  // namespace Daruvex::Movement
