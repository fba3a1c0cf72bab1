/*
 * Sends a crowd out one by one and answers questions about how its members fared. The first frame
 * cleans the list, hides everybody, shuffles, draws the target and only then starts the release
 * routine, which walks the list over many frames. The queries keep no record of their own: they
 * read the current agentState of the pedestrians each time they are called.
 */
#include "game/world/ArrangePeople.h"

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "framework/foundation/extend/ListExtend.h"
#include "framework/foundation/extend/SceneObjectExtend.h"
#include "game/world/Pedestrian.h"

// Also false before the target is drawn and once his object is gone, so false does not prove him
// alive.
bool ArrangePeople::IsAndrewDead() const { return _andrew && _andrew->agentState == AgentState::HIT; }

bool ArrangePeople::IsAndrewEscaped() const { return _andrew && _andrew->agentState == AgentState::ESCAPED; }

bool ArrangePeople::IsPedestrianDead() const {
  for (const engine::Ref<Pedestrian>& p : _people) {
    // The target is excluded here, as his death is reported by IsAndrewDead.
    if (p && p != _andrew && p->agentState == AgentState::HIT) return true;
  }
  return false;
}

void ArrangePeople::OnFirstFrame() {
  // Has to come first: the loop below and MarkTarget use the entries without a null check.
  DropMissingPeople();
  if (_people.empty()) {
    // The target is drawn from the list: with no one in it there is no stream and no target.
    engine::Log::Error(fmt::format("ArrangePeople: '{}' has no pedestrians in _people; no one is released", Name()), this);
    return;
  }
  for (const engine::Ref<Pedestrian>& p : _people) p->GetSceneObject().SetActive(false);
  Daruvex::Extend::ListExtend::Shuffle(_people);
  MarkTarget();
  ReportMissingEntrances();
  StartRoutine(Arrange());
}

void ArrangePeople::DropMissingPeople() {
  // Going backwards keeps the remaining indices valid after an erase, and the logged index is the
  // one in the original list. If entries 1 and 3 are empty, 3 is erased first and 1 has not moved.
  for (std::size_t i = _people.size(); i-- > 0;) {
    if (_people[i]) continue;
    engine::Log::Error(fmt::format("ArrangePeople: '{}' _people[{}] names no pedestrian; it is left out", Name(), i), this);
    _people.erase(_people.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ArrangePeople::MarkTarget() {
  // Needs a non-empty list, which OnFirstFrame ensures. With five people the draw gives 0 to 4.
  _andrew = _people[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(_people.size())))];
  _andrew->rateOfShowBulletTimeOnHit = kTargetBulletTimeRate;
  engine::SceneObject* tattoo = Daruvex::Extend::SceneObjectExtend::FindObject(_andrew->GetSceneObject(), kTattooName);
  if (tattoo == nullptr) {
    // He stays the target; the player only cannot tell him by his looks.
    engine::Log::Error(fmt::format("ArrangePeople: the marked target '{}' has no object named \"{}\"; he is marked "
                                   "without it",
                                   _andrew->Name(), kTattooName),
                       this);
    return;
  }
  tattoo->SetActive(true);
}

void ArrangePeople::ReportMissingEntrances() const {
  struct End {
    const char* field;
    const engine::Ref<engine::Transform>* end;
    const char* consequence;
  };
  // The consequences describe what Arrange does when the reference is null, so the two must be
  // changed together.
  const End ends[] = {{"start1", &start1, "enters where he stands"}, {"finish1", &finish1, "stands still"},
                      {"start2", &start2, "enters where he stands"}, {"finish2", &finish2, "stands still"}};
  for (const End& e : ends) {
    if (*e.end) continue;
    engine::Log::Error(
        fmt::format("ArrangePeople: '{}' has no {}; a pedestrian sent that way {}", Name(), e.field, e.consequence), this);
  }
}

engine::Routine ArrangePeople::Arrange() {
  engine::Random& random = engine::Random::Shared();
  for (std::size_t i = 0; i < _people.size(); ++i) {
    Pedestrian* p = _people[i].Get();
    if (p == nullptr) continue;  // destroyed while waiting for his turn
    // The range yields 1 or 2, an even chance for either entrance. Start and finish come from the
    // same draw, so nobody is sent to the other entrance's destination.
    const bool first = random.Range(1, 3) == 1;
    const engine::Transform* start = (first ? start1 : start2).Get();
    const engine::Transform* finish = (first ? finish1 : finish2).Get();
    // He is moved while still hidden, so he does not appear at his old place first.
    if (start != nullptr) p->GetTransform().SetPositionAndRotation(start->Position(), start->Rotation());
    p->GetSceneObject().SetActive(true);
    // The agent stands on the mesh where he now is, so the path starts at the entrance.
    if (engine::NavigationAgent* agent = p->NavMeshAgent(); agent != nullptr && finish != nullptr) {
      agent->SetDestination(finish->Position());
      p->Move();  // no tree drives a pedestrian: the walk plays while he makes for his street
    }
    // With the default bounds, ten pedestrians are out after nine pauses, about 2.7 to 4.5 s.
    co_await engine::WaitSeconds{random.Range(_minInterval, _maxInterval)};
  }
}

// _andrew is not visited, as MarkTarget sets it at run time.
void ArrangePeople::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "start1", start1);
  engine::VisitField(v, "finish1", finish1);
  engine::VisitField(v, "start2", start2);
  engine::VisitField(v, "finish2", finish2);
  engine::VisitField(v, "_people", _people);
  engine::VisitField(v, "_minInterval", _minInterval);
  engine::VisitField(v, "_maxInterval", _maxInterval);
}
