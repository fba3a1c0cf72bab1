#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Turns about `axis` through the anchor; with `useLimits` between the two angles (degrees).
class HingeJoint final : public CopyableComponent<HingeJoint, Joint> {
 public:
  bool useLimits = false;
  float minLimit = -90.0f;
  float maxLimit = 90.0f;

  void VisitFields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchorWorld) override;
};

}  // namespace engine
