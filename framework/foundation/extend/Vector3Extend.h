#pragma once
// Rotation and angles of 3D vectors.
#include "engine/math/Vector.h"

namespace Daruvex::Extend {

class Vector3Extend {
 public:
  // Rotated by `angle` degrees about `axis`.
  static engine::Vector3 Rotate(const engine::Vector3& vec3, const engine::Vector3& axis, float angle);
  // Heading in the x-z plane: pi - atan2(v.z, v.x) of (x, 0, z) normalised (radians).
  static float RadianInXZ(const engine::Vector3& vec3);
  // MathTools::SignedAngle and MathTools::Angle360 from `vec` to `tarVec` about `axis`.
  static float SignedAngle(const engine::Vector3& vec, const engine::Vector3& tarVec, const engine::Vector3& axis);
  static float Angle360(const engine::Vector3& vec, const engine::Vector3& tarVec, const engine::Vector3& axis);
};

}  // namespace Daruvex::Extend
