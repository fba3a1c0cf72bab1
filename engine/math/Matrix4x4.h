#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

using Matrix4x4 = glm::mat4;

// Translation * rotation * scale, applied to column vectors.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p);
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v);

}  // namespace engine
