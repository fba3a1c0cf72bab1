/*
 * Answers the car tree's three yes-or-no questions. Two read the state of the Car found at wake;
 * the third needs no Car and casts a ray forward from the tree's own transform. A missing car or
 * transform counts as false.
 */
#include "game/world/CarConditions.h"

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/Car.h"
#include "game/world/OwnComponent.h"

namespace Daruvex::AI::BT {

void InCarCrashImpl::OnAwake() { _car = FindOwn<Car>(*this, "InCarCrash", "Car"); }

bool InCarCrashImpl::Check() {
  const Car* car = _car.Get();
  return car != nullptr && car->agentState == AgentState::CRASH;
}

void IsCarDriverDeadImpl::OnAwake() { _car = FindOwn<Car>(*this, "IsCarDriverDead", "Car"); }

bool IsCarDriverDeadImpl::Check() {
  const Car* car = _car.Get();
  // A car without a driver also gives false here, since IsDriverDead needs a driver in the HIT
  // state.
  return car != nullptr && car->IsDriverDead();
}

bool IsCarTooCloseImpl::Check() {
  engine::Transform* self = GetTransform();
  if (self == nullptr) return false;
  // Drawn anew on every check, so the same obstacle may count on one tick and not on the next.
  const float distance = engine::Random::Shared().Range(minDistanceFromPreCar, maxDistanceFromPreCar);
  const auto hit = engine::PhysicsWorld::Of(self->GetWorld()).RayCast(self->Position(), self->Forward(), distance, layerMask);
  if (!hit) return false;
  const engine::Collider* collider = hit->GetCollider();
  // Only the one reported hit is judged: if its collider sits on the car's own transform, the
  // answer is false.
  return collider != nullptr && &collider->GetTransform() != self;
}

void IsCarTooCloseImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "minDistanceFromPreCar", minDistanceFromPreCar);
  engine::VisitField(v, "maxDistanceFromPreCar", maxDistanceFromPreCar);
  v.VisitLayerMask("layerMask", layerMask);
}

}  // namespace Daruvex::AI::BT
