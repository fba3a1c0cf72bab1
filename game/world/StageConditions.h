#pragma once
// Conditions on a street's stream of pedestrians, asked of the ArrangePeople that `people` names:
// whether the marked target got away or was killed, and whether an innocent one was killed. The
// ArrangePeople is looked up when the tree wakes; a `people` that names none is a data error,
// reported once, and the condition fails.
#include "engine/core/Ref.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"
#include "framework/ai/SharedSceneObject.h"

class ArrangePeople;
namespace engine {
class TypeRegistry;
}

namespace Daruvex::AI::BT {

// What the three share: the parameter and its look-up.
class PeopleConditionImpl : public ConditionalImpl {
 public:
  SharedSceneObject people;  // the object with the ArrangePeople script

  void OnAwake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // The stream, or null (said once) when `people` names none.
  ArrangePeople* People(const char* taskName);

  engine::Ref<ArrangePeople> _people;

 private:
  bool _reported = false;
};

class IsAndrewEscapedImpl : public PeopleConditionImpl {
 public:
  bool Check() override;
};
class IsAndrewEscaped : public Conditional<IsAndrewEscapedImpl> {};

class IsAndrewKilledImpl : public PeopleConditionImpl {
 public:
  bool Check() override;
};
class IsAndrewKilled : public Conditional<IsAndrewKilledImpl> {};

class IsPedestrianKilledImpl : public PeopleConditionImpl {
 public:
  bool Check() override;
};
class IsPedestrianKilled : public Conditional<IsPedestrianKilledImpl> {};

// Registers the three nodes and their logic under their document names.
void RegisterStageConditions(engine::TypeRegistry& registry);

}  // namespace Daruvex::AI::BT
