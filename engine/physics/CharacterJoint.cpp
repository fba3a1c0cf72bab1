#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/math/ScalarMath.h"
#include "engine/physics/JointBasis.h"

namespace engine {

void CharacterJoint::VisitFields(FieldVisitor& v) {
  Joint::VisitFields(v);
  VisitField(v, "swingAxis", swingAxis);
  VisitField(v, "lowTwistLimit", lowTwistLimit);
  VisitField(v, "highTwistLimit", highTwistLimit);
  VisitField(v, "swing1Limit", swing1Limit);
  VisitField(v, "swing2Limit", swing2Limit);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::MakeConstraint(btRigidBody& a, btRigidBody* b,
                                                                   const Vector3& anchorWorld) {
  // Bullet's cone-twist joint twists about the frame's x axis and swings about y and z.
  float basis[9];
  MakeBasis(axis, swingAxis, 0, basis);
  const btTransform frameA = JointFrameInA(a, anchorWorld, basis);
  std::unique_ptr<btConeTwistConstraint> c;
  if (b != nullptr) {
    c = std::make_unique<btConeTwistConstraint>(a, *b, frameA, JointFrameInB(a, b, frameA));
  } else {
    c = std::make_unique<btConeTwistConstraint>(a, frameA);
  }
  // Bullet's twist range is symmetric: the wider side of the two limits holds.
  const float twist = std::max(std::fabs(lowTwistLimit), std::fabs(highTwistLimit));
  c->setLimit(std::fabs(swing1Limit) * kDeg2Rad, std::fabs(swing2Limit) * kDeg2Rad, twist * kDeg2Rad);
  return c;
}

}  // namespace engine
