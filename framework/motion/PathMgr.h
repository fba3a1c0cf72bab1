#pragma once
// A Catmull-Rom path, open or looped, through points kept in its object's local space, so that
// the path moves, turns and scales with the object. Asked for the world position and direction
// of travel at a progress from 0 to 1 along its length.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/foundation/utilities/MathTools.h"

namespace Daruvex::Movement {

class PathMgr : public engine::CopyableComponent<PathMgr> {
 public:
  // Samples per curve segment when the length is measured.
  static constexpr int kLengthSamplesPerCurve = 100;

  std::vector<engine::Vector3> points;  // in the object's local space
  bool loop = false;                    // the path closes from the last point back to the first

  PathMgr() = default;
  PathMgr(const PathMgr& other);

  // The total length as last measured by AddPoint or RemovePoint: points set in content are not
  // measured until then, so it reads 0 for them.
  float PathLength() const { return _pathLength; }

  // Appends a point given in world space and measures the path again.
  void AddPoint(const engine::Vector3& point);
  // Removes point `idx` and measures the path again; an index outside the points is ignored.
  void RemovePoint(int idx);
  // No points, no length.
  void Clear();

  // The world position at whole-path progress 0..1 (by arc length) and the direction of travel
  // there: the curve's derivative turned by the object's rotation, neither scaled nor
  // normalised. None for progress outside 0..1 or a path of fewer than 2 points or no length.
  std::optional<Utilities::SplineSample> GetPathPosAndMoveDir(float pathProgress) const;

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void MeasureLength();

  static constexpr float kNotMeasured = -1.0f;

  // The lengths of the points as they are now, measured again only when they changed.
  const std::vector<float>& MeasuredLengths() const;

  float _pathLength = 0.0f;
  std::vector<float> _lengthOfCurves;  // each segment's length as last measured

  // GetPathPosAndMoveDir's own measure of the points it last saw.
  mutable std::vector<engine::Vector3> measuredPoints_;
  mutable bool measuredLoop_ = false;
  mutable float measuredTotal_ = kNotMeasured;
  mutable std::vector<float> measuredLengths_;
};

}  // namespace Daruvex::Movement
