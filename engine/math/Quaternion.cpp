#include "engine/math/Quaternion.h"

#include "engine/math/ScalarMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Below this squared length a vector or quaternion has no usable direction.
constexpr float kSqrEpsilon = 1e-12f;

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
  return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quaternion Euler(const Vector3& degrees) {
  const Quaternion qx = glm::angleAxis(degrees.x * kDeg2Rad, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(degrees.y * kDeg2Rad, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(degrees.z * kDeg2Rad, Vector3(0, 0, 1));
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
  return Vector3(WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::dot(forward, forward) < kSqrEpsilon) return QuaternionIdentity();
  const Vector3 f = glm::normalize(forward);
  // Left-handed basis: right = up x forward, then up' = forward x right.
  Vector3 r = glm::cross(up, f);
  if (glm::dot(r, r) < kSqrEpsilon) return FromToRotation(Vec3::forward, f);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  if (glm::dot(from, from) < kSqrEpsilon || glm::dot(to, to) < kSqrEpsilon) return QuaternionIdentity();
  const Vector3 a = glm::normalize(from);
  const Vector3 b = glm::normalize(to);
  const float d = glm::dot(a, b);
  if (d < -0.999999f) {
    // Opposite directions: half a turn about any axis at right angles to them.
    const Vector3 other = std::fabs(a.x) < 0.9f ? Vec3::right : Vec3::up;
    return glm::angleAxis(kPi, glm::normalize(glm::cross(a, other)));
  }
  // The half-way quaternion (1 + cos, axis * sin) avoids acos and stays exact for small turns.
  const Vector3 c = glm::cross(a, b);
  return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion Inverse(const Quaternion& q) {
  const float sqr = glm::dot(q, q);
  if (sqr < kSqrEpsilon) return QuaternionIdentity();
  return glm::conjugate(q) / sqr;
}

Quaternion Normalized(const Quaternion& q) {
  const float sqr = glm::dot(q, q);
  if (sqr < kSqrEpsilon) return QuaternionIdentity();
  return q / std::sqrt(sqr);
}

float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

float Angle(const Quaternion& a, const Quaternion& b) {
  const float d = std::min(std::fabs(glm::dot(Normalized(a), Normalized(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion SlerpUnclamped(const Quaternion& aIn, const Quaternion& bIn, float t) {
  const Quaternion a = Normalized(aIn);
  Quaternion b = Normalized(bIn);
  float d = glm::dot(a, b);
  // q and -q are the same rotation; pick the one on a's side for the short path.
  if (d < 0.0f) {
    b = -b;
    d = -d;
  }
  if (d > 0.9995f) return Normalized(a + (b - a) * t);
  const float theta = std::acos(std::min(d, 1.0f));
  const float s = std::sin(theta);
  return Normalized(a * (std::sin((1.0f - t) * theta) / s) + b * (std::sin(t * theta) / s));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion LerpUnclamped(const Quaternion& aIn, const Quaternion& bIn, float t) {
  const Quaternion a = Normalized(aIn);
  Quaternion b = Normalized(bIn);
  if (glm::dot(a, b) < 0.0f) b = -b;
  return Normalized(a + (b - a) * t);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return Normalized(to);
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
