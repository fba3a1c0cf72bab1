#pragma once
// Conditions on how characters ended: all of a group killed, all only injured, all hit either
// way, or one character escaped. An empty group holds. An entry naming no character cannot be
// shown to have ended, so the group does not hold (reported once).
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"
#include "framework/ai/SharedSceneObject.h"

class Agent;
class Npc;

namespace Daruvex::AI::BT {

// Shared by the three group conditions: every target passes `test`.
class TargetsConditionImpl : public ConditionalImpl {
 public:
  std::vector<SharedSceneObject> targets;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  bool EveryTarget(const char* taskName, bool (*test)(const Agent&));

 private:
  bool _reported = false;
};

// Every target was hit and killed.
class IsDeadImpl : public TargetsConditionImpl {
 public:
  bool Check() override;
};
class IsDead : public Conditional<IsDeadImpl> {};

// Every target was hit and lives (injured, not killed).
class IsInjuriedImpl : public TargetsConditionImpl {
 public:
  bool Check() override;
};
class IsInjuried : public Conditional<IsInjuriedImpl> {};

// Every target was hit, killed or injured.
class IsKilledImpl : public TargetsConditionImpl {
 public:
  bool Check() override;
};
class IsKilled : public Conditional<IsKilledImpl> {};

// The character `npc` names got away. Resolved at wake, or at a later check when its blackboard
// entry was set after the tree woke (an unset entry is no error; a constant naming nothing is).
class IsEscapedImpl : public ConditionalImpl {
 public:
  SharedSceneObject npc;

  void OnAwake() override;
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Npc> _npc;
  bool _reported = false;
};
class IsEscaped : public Conditional<IsEscapedImpl> {};

}  // namespace Daruvex::AI::BT
