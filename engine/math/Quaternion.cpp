#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const float len = glm::length(axis);
  if (len < 1e-12f) return QuaternionIdentity();
  return glm::angleAxis(degrees * kDegToRad, axis / len);
}

Quaternion Euler(const Vector3& degrees) {
  const Quaternion qx = glm::angleAxis(degrees.x * kDegToRad, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(degrees.y * kDegToRad, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(degrees.z * kDegToRad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& qIn) {
  const Quaternion q = glm::normalize(qIn);
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  const float m12 = 2.0f * (y * z - w * x);  // row 1, column 2 = -sin(pitch)
  const float sinX = std::clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.9999f) {
    // Gimbal lock: put the whole yaw in y, no roll.
    ex = std::asin(sinX);
    const float m20 = 2.0f * (x * z - w * y);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  } else {
    ex = std::asin(sinX);
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  }
  return Vector3(WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg));
}

}  // namespace engine
