/*
 * Builds transforms and applies them: points enter with w = 1 and so pick up translation,
 * directions with w = 0 ignore it.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 m = glm::mat4_cast(rotation);
  // Scaling the columns, not the rows, makes scale act before rotation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.0f);
  return m;
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p) {
  const Vector4 r = m * Vector4(p, 1.0f);
  return Vector3(r) / r.w;
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v) { return Vector3(m * Vector4(v, 0.0f)); }

}  // namespace engine
