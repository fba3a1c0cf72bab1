/*
 * Answers within a single tick whether a candidate object is near: SUCCESS with the first match,
 * otherwise FAILURE, never RUNNING. OnStart chooses where candidates come from and must run first.
 * A given target or tagged objects are listed once per run, while a physics search refills the
 * same list on every tick. OnUpdate then applies one distance and sight test to whatever the list
 * holds.
 */
#include "framework/ai/locomotion/WithinDistance.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "framework/ai/locomotion/LocomotionUtility.h"

namespace Daruvex::AI::Locomotion {

namespace {
constexpr std::size_t kFirstSearchSize = 32;

int Overlap(const engine::Vector3& center, float radius, std::span<engine::Collider*> out, uint32_t mask) {
  return engine::Physics::OverlapSphere(center, radius, out, mask, engine::TriggerQuery::IGNORE);
}
int Overlap(const engine::Vector3& center, float radius, std::span<engine::Collider2D*> out, uint32_t mask) {
  return engine::Physics2D::OverlapCircle(engine::Vector2(center.x, center.y), radius, out, mask,
                                          engine::TriggerQuery::IGNORE);
}
}  // namespace

WithinDistance::WithinDistance() = default;
WithinDistance::~WithinDistance() = default;

void WithinDistance::OnStart() {
  // Squared once so the test in OnUpdate needs no square root: 5 gives 25.
  _sqrMagnitude = magnitude * magnitude;
  _objects.clear();
  // Decided anew at every start: a target given later must end the search.
  _overlapCast = false;
  // The target object wins over the tag, and the search is used only when both are unset.
  if (!targetObject) {
    if (targetTag.empty()) {
      _overlapCast = true;
    } else if (agent) {
      tagged_.clear();
      // Tagged objects are gathered only here, so one that gains the tag during the run is not
      // considered.
      agent->GetWorld().FindObjectsWithTag(targetTag, tagged_);
      for (engine::SceneObject* o : tagged_) _objects.emplace_back(o);
    }
  } else {
    _objects.push_back(targetObject);
  }
}

template <class C>
void WithinDistance::FillFromSearch(std::vector<C*>& buffer) {
  // The buffer must not be empty: a count of 0 would equal its size, and doubling 0 would keep the
  // loop below running forever.
  if (buffer.empty()) buffer.assign(kFirstSearchSize, nullptr);
  const engine::Vector3 center = agent->Position();
  // With 40 colliders in range, a buffer of 32 comes back full, grows to 64 and then holds all 40.
  // Exactly 32 also costs a second query, since a full buffer cannot be told from an overflowing
  // one. The grown size is kept for later ticks.
  int count = Overlap(center, magnitude, buffer, objectLayerMask);
  // A full buffer may have missed some: grow it and ask again.
  while (static_cast<std::size_t>(count) == buffer.size()) {
    buffer.assign(buffer.size() * 2, nullptr);
    count = Overlap(center, magnitude, buffer, objectLayerMask);
  }
  for (int i = 0; i < count; ++i) _objects.emplace_back(&buffer[i]->GetSceneObject());
}

LocomotionStatus WithinDistance::OnUpdate() {
  if (!agent) return LocomotionStatus::FAILURE;
  if (_overlapCast) {
    // FillFromSearch only appends, so the previous tick's finds must go first.
    _objects.clear();
    if (!usePhysics2D) {
      FillFromSearch(overlapColliders_);
    } else {
      FillFromSearch(overlap2DColliders_);
    }
  }
  const engine::Vector3 from = agent->Position() + offset;
  for (const auto& ref : _objects) {
    engine::SceneObject* o = ref.Get();
    // The comparison is strict: at magnitude 5 an object exactly 5 away gives 25 < 25 and is
    // skipped. Search results are tested too, as a collider can touch the sphere while its
    // object's position lies outside.
    if (o == nullptr || !(engine::SqrMagnitude(o->GetTransform().Position() - from) < _sqrMagnitude)) continue;
    if (lineOfSight &&
        LocomotionUtility::LineOfSight(*agent, offset, o, targetOffset, usePhysics2D, ignoreLayerMask) == nullptr) {
      continue;
    }
    returnedObject = o;
    return LocomotionStatus::SUCCESS;
  }
  return LocomotionStatus::FAILURE;
}

void WithinDistance::OnReset() {
  usePhysics2D = false;
  targetObject = nullptr;
  targetTag.clear();
  objectLayerMask = 0;
  magnitude = 5.0f;
  lineOfSight = true;
  // Turns the layer's index into a mask with one bit set; an index of 2 would give 4.
  ignoreLayerMask = 1u << engine::Layers::IndexOf("Ignore Raycast");
  offset = engine::Vector3(0.0f);
  targetOffset = engine::Vector3(0.0f);
}

}  // namespace Daruvex::AI::Locomotion
