/*
 * Drives a character from the keyboard, acting when a key is released. OnFirstFrame caches the
 * animator and installs the setter through which SetA passes its value on to `data`. OnFrame then
 * polls the keys, and both Run and the Space key send the agent through the same helper.
 */
#include "game/world/devtest/test.h"

#include "engine/animation/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/world/Npc.h"

using engine::Input;
using engine::KeyCode;

void test::Data::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "a", a); }

void test::SetA(int value) {
  _a = value;
  // An empty std::function throws when called, and the setter is empty until the first frame
  // unless it was assigned or copied earlier.
  if (_setter) _setter(value);
}

void test::Run() {
  if (auto* agent = GetComponent<engine::NavigationAgent>()) agent->SetEnabled(true);
  SendAgentToTarget();
}

bool test::SendAgentToTarget() {
  auto* agent = GetComponent<engine::NavigationAgent>();
  const engine::Transform* goal = target.Get();
  if (agent == nullptr || goal == nullptr) {
    if (!reported_) engine::Log::Error(Name() + ": test needs a navigation agent and a target to walk to", &GetSceneObject());
    reported_ = true;
    return false;
  }
  return agent->SetDestination(goal->Position());
}

void test::OnFirstFrame() {
  animator = GetComponent<engine::Animator>();
  // By handle, not by pointer: a copy of the component made later holds this setter until its own
  // first frame.
  _setter = [self = engine::Ref<test>(this)](int) {
    // The argument is ignored and `_a` is read instead, which works because SetA stores the value
    // before calling the setter.
    if (test* t = self.Get()) t->data.a = t->_a;
  };
  // Runs the new setter once, so `data.a` matches the loaded `_a` from the start.
  SetA(_a);
}

void test::OnFrame() {
  engine::Animator* anim = animator.Get();
  if (Input::GetKeyUp(KeyCode::SPACE)) SendAgentToTarget();
  if (Input::GetKeyUp(KeyCode::ALPHA1)) {
    if (Npc* npc = GetComponent<Npc>()) {
      npc->agentState = AgentState::HIT;
      npc->CloseAI();
    }
    if (anim != nullptr) {
      // Set ahead of the trigger, so the number is in place when "Dead" is acted on. The upper
      // bound is exclusive.
      anim->SetInteger("RndVal", engine::Random::Shared().Range(0, 6));
      anim->SetTrigger("Dead");
    }
  }
  // The keys above work without an animator; the two below need one.
  if (anim == nullptr) return;
  if (Input::GetKeyUp(KeyCode::ALPHA0)) anim->SetFloat("Moving", 0.0f);
  if (Input::GetKeyUp(KeyCode::ALPHA2)) anim->SetTrigger("Shoot");
}

void test::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_a", _a);
  engine::VisitField(v, "data", data);
  engine::VisitField(v, "target", target);
  engine::VisitField(v, "head", head);
  engine::VisitField(v, "targetPointer", targetPointer);
  engine::VisitField(v, "_muzzle", _muzzle);
  engine::VisitField(v, "_spine", _spine);
  engine::VisitField(v, "adjust", adjust);
}
