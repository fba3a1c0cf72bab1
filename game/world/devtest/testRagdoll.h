#pragma once
// A developer's test of the ragdoll in a test scene; nothing else refers to it. On every frame
// while any key is held, the object's ragdoll goes on, its navigation and behaviour-tree agents
// off, and the ragdoll's Head body takes an explosion's push from the object's position.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

class testRagdoll : public engine::CopyableComponent<testRagdoll> {
 public:
  float radius = 1.0f;
  float power = 100.0f;
  float upPower = 2.0f;
  engine::Ref<engine::RigidBody> rigidbody;  // read by no code

  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool reported_ = false;
};
