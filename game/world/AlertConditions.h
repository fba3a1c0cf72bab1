#pragma once
// Conditions on alarms: whether anybody of a group has a target, whether the tree's own
// character still fights its target, and whether anybody of a group is checking something out.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"
#include "framework/ai/SharedSceneObject.h"
#include "game/world/OwnNpcCondition.h"

class Agent;
class Npc;

namespace Daruvex::AI::BT {

// Any character of npcList has a target. The list is taken anew at every start; listed objects
// without a character are left out (reported once).
class AnybodyInAlertImpl : public ConditionalImpl {
 public:
  std::vector<SharedSceneObject> npcList;

  void OnStart() override;
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  std::vector<engine::Ref<Npc>> _npcList;
  bool _reported = false;
};
class AnybodyInAlert : public Conditional<AnybodyInAlertImpl> {};

// The own character has a target that is not hit. A target sitting in cover is waited for: each
// dodge draws a waiting time from [_minWaitTimeOnTargetDodge, _maxWaitTimeOnTargetDodge]; once
// the target has dodged that long, the character lets it go (its target is cleared).
class InAlertImpl : public OwnNpcConditionImpl {
 public:
  float _minWaitTimeOnTargetDodge = 5.0f;
  float _maxWaitTimeOnTargetDodge = 10.0f;
  bool _ignoreTargetDodge = false;

  InAlertImpl() : OwnNpcConditionImpl("InAlert") {}
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;

  float WaitTimeOnTargetDodge() const { return _waitTimeOnTargetDodge; }

 private:
  // The waiting time for the target's current dodge, drawn when a new dodge is first seen.
  float WaitFor(Agent& target);

  float _waitTimeOnTargetDodge = 0.0f;
  // The dodge the waiting time was drawn for: its target and start time.
  engine::Ref<Agent> _dodgeTarget;
  std::optional<float> _dodgeStart;
};
class InAlert : public Conditional<InAlertImpl> {};

// Some target is checking something out (state CHECK); the first in the list that is ends the
// search. Entries naming no character are skipped (reported once).
class InCheckImpl : public ConditionalImpl {
 public:
  std::vector<SharedSceneObject> targets;

  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool _reported = false;
};
class InCheck : public Conditional<InCheckImpl> {};

}  // namespace Daruvex::AI::BT
