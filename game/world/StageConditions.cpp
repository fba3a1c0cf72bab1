/*
 * Three behaviour-tree conditions share one base, which resolves the ArrangePeople on waking and
 * hands it out through People(). Each Check() asks it a single question and answers false when
 * there is none. RegisterStageConditions makes the tasks available by name.
 */
#include "game/world/StageConditions.h"

#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "game/world/ArrangePeople.h"

namespace Daruvex::AI::BT {

void PeopleConditionImpl::OnAwake() {
  // The variable is read here only, so a `people` value set after waking does not change the
  // stream that is asked.
  engine::SceneObject* o = people.Value().Get();
  _people = o != nullptr ? o->GetComponent<ArrangePeople>() : nullptr;
}

ArrangePeople* PeopleConditionImpl::People(const char* taskName) {
  ArrangePeople* found = _people.Get();
  // Check() can run many times, so the flag limits the error to one per condition object, while
  // null is still returned each time. The task name serves only this message.
  if (found == nullptr && !_reported) {
    _reported = true;
    const engine::SceneObject* named = people.Value().Get();
    const engine::SceneObject* self = GetSceneObject();
    engine::Log::Error(fmt::format("{}: on '{}', people names {} without an ArrangePeople: the task fails", taskName,
                                   self != nullptr ? self->Name() : "<no object>",
                                   named != nullptr ? "'" + named->Name() + "'" : "no object"),
                       self);
  }
  return found;
}

void PeopleConditionImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "people", people); }

bool IsAndrewEscapedImpl::Check() {
  const ArrangePeople* p = People("IsAndrewEscaped");
  return p != nullptr && p->IsAndrewEscaped();
}

bool IsAndrewKilledImpl::Check() {
  const ArrangePeople* p = People("IsAndrewKilled");
  return p != nullptr && p->IsAndrewDead();
}

bool IsPedestrianKilledImpl::Check() {
  const ArrangePeople* p = People("IsPedestrianKilled");
  return p != nullptr && p->IsPedestrianDead();
}

void RegisterStageConditions(engine::TypeRegistry& registry) {
  RegisterLogicTask<IsAndrewEscaped>(registry, "Daruvex.AI.BT.IsAndrewEscaped");
  RegisterLogicTask<IsAndrewKilled>(registry, "Daruvex.AI.BT.IsAndrewKilled");
  RegisterLogicTask<IsPedestrianKilled>(registry, "Daruvex.AI.BT.IsPedestrianKilled");
}

}  // namespace Daruvex::AI::BT
