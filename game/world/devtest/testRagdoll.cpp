/*
 * Works once per frame on components looked up afresh on its own object: RagDoll is required, the
 * two agents are optional, and the push at the end needs the head body that the RagDoll gives.
 */
#include "game/world/devtest/testRagdoll.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/motion/RagDoll.h"

void testRagdoll::OnFrame() {
  if (!engine::Input::AnyKey()) return;
  auto* ragDoll = GetComponent<Daruvex::Effect::RagDoll>();
  if (ragDoll == nullptr) {
    // Without the flag this would be logged again on each frame of a held key.
    if (!reported_) engine::Log::Warning(Name() + ": testRagdoll needs a RagDoll on its object", &GetSceneObject());
    reported_ = true;
    return;
  }
  ragDoll->EnableRagDoll();
  if (auto* agent = GetComponent<engine::NavigationAgent>()) agent->SetEnabled(false);
  if (auto* tree = GetComponent<Daruvex::AI::BT::BehaviorTreeAgent>()) tree->SetEnabled(false);
  // A ragdoll without a head body is still switched on; it just takes no push.
  if (engine::RigidBody* head = ragDoll->GetRagdollBone(engine::HumanBone::HEAD)) {
    head->AddExplosionForce(power, GetTransform().Position(), radius, upPower);
  }
}

void testRagdoll::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "radius", radius);
  engine::VisitField(v, "power", power);
  engine::VisitField(v, "upPower", upPower);
  engine::VisitField(v, "rigidbody", rigidbody);
}
