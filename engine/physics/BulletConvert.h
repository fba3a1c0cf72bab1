/*
 * Copies vectors and quaternions component by component in both directions, and builds a Bullet
 * transform from a position and a rotation.
 */
#pragma once
// Conversions between the engine's math types and Bullet's.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) {
  // The casts narrow explicitly, since btScalar is double in a double-precision Bullet build.
  return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// The engine's constructor takes w first while Bullet's takes it last, so the order differs from
// ToBt on purpose.
inline Quaternion FromBt(const btQuaternion& q) {
  return Quaternion(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                    static_cast<float>(q.z()));
}
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

// Tags in btCollisionObject::getUserIndex telling what the user pointer is.
enum class BulletObjectTag : int {
  NONE = 0,
  COLLIDER = 1,
  BODY = 2,
};

}  // namespace engine
