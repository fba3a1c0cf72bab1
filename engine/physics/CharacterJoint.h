#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// A ball joint for ragdoll bones: twist about `axis` between the two twist limits, swing about
// `swingAxis` and the third axis within the swing limits (degrees).
class CharacterJoint final : public CopyableComponent<CharacterJoint, Joint> {
 public:
  Vector3 swingAxis{0.0f, 1.0f, 0.0f};
  float lowTwistLimit = -20.0f;
  float highTwistLimit = 70.0f;
  float swing1Limit = 40.0f;
  float swing2Limit = 40.0f;

  void VisitFields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& anchorWorld) override;
};

}  // namespace engine
