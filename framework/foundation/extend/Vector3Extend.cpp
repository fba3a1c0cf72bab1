#include "framework/foundation/extend/Vector3Extend.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "framework/foundation/utilities/MathTools.h"

namespace Daruvex::Extend {

engine::Vector3 Vector3Extend::Rotate(const engine::Vector3& vec3, const engine::Vector3& axis, float angle) {
  return engine::AngleAxis(angle, axis) * vec3;
}

float Vector3Extend::RadianInXZ(const engine::Vector3& vec3) {
  const engine::Vector3 v = engine::Normalized(engine::Vector3(vec3.x, 0.0f, vec3.z));
  return engine::kPi - std::atan2(v.z, v.x);
}

float Vector3Extend::SignedAngle(const engine::Vector3& vec, const engine::Vector3& tarVec,
                                 const engine::Vector3& axis) {
  return Utilities::MathTools::SignedAngle(vec, tarVec, axis);
}

float Vector3Extend::Angle360(const engine::Vector3& vec, const engine::Vector3& tarVec, const engine::Vector3& axis) {
  return Utilities::MathTools::Angle360(vec, tarVec, axis);
}

}  // namespace Daruvex::Extend
