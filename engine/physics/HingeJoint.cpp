/*
 * Builds the Bullet hinge for a joint from its axis and anchor; the base class decides when to
 * make it and hands it to the solver.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/math/ScalarMath.h"
#include "engine/physics/JointBasis.h"

namespace engine {

void HingeJoint::VisitFields(FieldVisitor& v) {
  Joint::VisitFields(v);
  VisitField(v, "useLimits", useLimits);
  VisitField(v, "minLimit", minLimit);
  VisitField(v, "maxLimit", maxLimit);
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchorWorld) {
  // Bullet's hinge turns about the frame's z axis.
  float basis[9];
  // The joint's axis goes to column 2 (z), and the up vector, made orthogonal to it, to column 0.
  MakeBasis(axis, Vector3(0.0f, 1.0f, 0.0f), 2, basis);
  const btTransform frameA = JointFrameInA(a, anchorWorld, basis);
  std::unique_ptr<btHingeConstraint> c;
  if (b != nullptr) {
    c = std::make_unique<btHingeConstraint>(a, *b, frameA, JointFrameInB(a, b, frameA));
  } else {
    c = std::make_unique<btHingeConstraint>(a, frameA);
  }
  // The limits are read only here, so later changes wait until the constraint is made again.
  if (useLimits) c->setLimit(minLimit * kDeg2Rad, maxLimit * kDeg2Rad);
  return c;
}

}  // namespace engine
