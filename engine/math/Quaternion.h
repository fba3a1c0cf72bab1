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

}  // namespace engine
