#pragma once
// Builds a Bullet joint frame in body a from a basis made by Joint::MakeBasis.
#include <btBulletDynamicsCommon.h>

#include "engine/math/Vector.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

inline btTransform JointFrameInA(const btRigidBody& a, const Vector3& anchorWorld, const float basis[9]) {
  const btMatrix3x3 m(basis[0], basis[3], basis[6], basis[1], basis[4], basis[7], basis[2], basis[5], basis[8]);
  const btVector3 local = a.getWorldTransform().inverse() * ToBt(anchorWorld);
  return btTransform(m, local);
}

// The same frame seen from body b (or from the world when b is null).
inline btTransform JointFrameInB(const btRigidBody& a, const btRigidBody* b, const btTransform& frameA) {
  const btTransform world = a.getWorldTransform() * frameA;
  return b != nullptr ? b->getWorldTransform().inverse() * world : world;
}

}  // namespace engine
