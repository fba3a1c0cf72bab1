#pragma once
// Rotations are glm quaternions. Euler angles are in degrees and apply z, then x, then y.
#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

using Quaternion = glm::quat;

// glm's constructor takes w first; this names the identity plainly.
inline Quaternion QuaternionIdentity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation of `degrees` about `axis` (the axis need not be unit length).
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Rotation by Euler angles in degrees: z first, then x, then y (q = qy * qx * qz).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

// Euler angles in degrees of a rotation, each in [0, 360), the inverse of Euler().
Vector3 EulerAngles(const Quaternion& q);

// Rotation whose +z is `forward` and whose +y is as close to `up` as possible. Identity for a
// zero forward; when up is parallel to forward, the shortest turn from +z to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);

// Shortest rotation taking the direction of `from` to that of `to`; identity for zero vectors.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Identity for a zero quaternion.
Quaternion Inverse(const Quaternion& q);
// Unit quaternion, or identity when q is (nearly) zero.
Quaternion Normalized(const Quaternion& q);
float Dot(const Quaternion& a, const Quaternion& b);
// Angle in degrees between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);

// Spherical and normalised linear blends, always the short way round.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to 0..1
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to 0..1
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Turns from toward to by at most maxDegreesDelta.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

inline Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine
