/*
 * Carries a hit on a prop over to the cars or the elevator linked to it. The hydrant looks for
 * cars around itself and crashes them. The tanker either wrecks two cars at once or shows its
 * explosion, whose active state then tells OnFrame to brake the truck until it can be wrecked. The
 * elevator uses one distance test both for letting a bullet through and for choosing the sound.
 */
#include "game/world/BulletHitMachines.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/PlayerTaskMgr.h"
#include "game/world/Car.h"
#include "game/world/Elevator.h"

namespace {

void Show(const engine::Ref<engine::Transform>& t, bool active) {
  if (engine::Transform* p = t.Get()) p->GetSceneObject().SetActive(active);
}

// HIT and the AI shutdown go together, for a car blown up and for one that has braked to a stop.
void Wreck(Car& car) {
  car.agentState = AgentState::HIT;
  car.CloseAI();
}

}  // namespace

// ---- The hydrant ---------------------------------------------------------------------------------

void BulletHitHydrant::OnHit(engine::SceneObject&, const engine::Vector3&, const engine::Vector3&) {
  engine::SceneObject* spray = _waterSpray.Get();
  // The running spray doubles as the record that the hydrant has been shot, so further shots do
  // not crash cars again.
  if (spray != nullptr && spray->ActiveSelf()) return;
  if (spray != nullptr) spray->SetActive(true);
  // A fixed buffer: the search reports at most 32 colliders, of whatever kind, and those without a
  // Car are skipped below.
  std::array<engine::Collider*, kMaxCarColliders> near{};
  const int n = engine::PhysicsWorld::Of(GetWorld()).OverlapSphere(GetTransform().Position(), kReach, near);
  for (int i = 0; i < n; ++i) {
    Car* car = near[static_cast<std::size_t>(i)]->GetComponent<Car>();
    if (car == nullptr) continue;
    car->agentState = AgentState::CRASH;
    // The tracker counts a task once, however many cars crash.
    if (PlayerTaskMgr* tasks = PlayerTaskMgr::Find(GetWorld())) tasks->FinishTask(TaskType::STOP_CAR);
  }
}

void BulletHitHydrant::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_waterSpray", _waterSpray);
}

// ---- The oil tanker ------------------------------------------------------------------------------

void BulletHitOilTruck::OnHit(engine::SceneObject&, const engine::Vector3&, const engine::Vector3&) {
  if (_hasBeenHit) return;
  _hasBeenHit = true;
  Car* truck = _oilTruck.Get();
  Car* boss = _bossCar.Get();
  // With a range of 8, cars 8 apart blow up together and cars 8.1 apart do not. If either car is
  // missing, the burning branch is taken.
  if (truck != nullptr && boss != nullptr &&
      engine::Distance(truck->GetTransform().Position(), boss->GetTransform().Position()) <= _explosionRange) {
    Wreck(*truck);
    Wreck(*boss);
    // The explosion object is not shown on this path, so no fire is scheduled.
    return;
  }
  // This also starts the braking in OnFrame.
  Show(_explosion, true);
  InvokeLater(kFireAndSmoke, _fireAndSmokeDelay, [this] { FireAndSmoke(); });
}

void BulletHitOilTruck::FireAndSmoke() {
  Show(_fire, true);
  Show(_smoke, true);
}

void BulletHitOilTruck::OnFrame() {
  const engine::Transform* explosion = _explosion.Get();
  Car* truck = _oilTruck.Get();
  // An active explosion means the tanker is burning, and HIT means it is finished; outside that
  // span nothing is done here.
  if (explosion == nullptr || !explosion->GetSceneObject().ActiveSelf() || truck == nullptr ||
      truck->agentState == AgentState::HIT) {
    return;
  }
  // At the default 10, a tanker doing 20 needs two seconds to stop. MoveTowards ends exactly on 0
  // without overshooting, which the test below relies on.
  truck->speed = engine::MoveTowards(truck->speed, 0.0f, _speedDownVal * GetWorld().GetClock().DeltaTime());
  if (truck->speed > 0.0f) return;
  // The dirt goes at the moment the wheels stop.
  Show(_dirt, false);
  // HIT makes the next frame return early, so this runs once.
  Wreck(*truck);
}

void BulletHitOilTruck::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_oilTruck", _oilTruck);
  engine::VisitField(v, "_bossCar", _bossCar);
  engine::VisitField(v, "_explosionRange", _explosionRange);
  engine::VisitField(v, "_dirt", _dirt);
  engine::VisitField(v, "_explosion", _explosion);
  engine::VisitField(v, "_fire", _fire);
  engine::VisitField(v, "_smoke", _smoke);
  engine::VisitField(v, "_speedDownVal", _speedDownVal);
  engine::VisitField(v, "_fireAndSmokeDelay", _fireAndSmokeDelay);
  engine::VisitField(v, "_hasBeenHit", _hasBeenHit);
}

// ---- The elevator --------------------------------------------------------------------------------

bool BulletHitElevator::NearAHole(const engine::Vector3& point) const {
  const Elevator* elevator = _elevator.Get();
  if (elevator == nullptr) return false;
  for (const engine::Ref<engine::Transform>& hole : elevator->holes) {
    const engine::Transform* h = hole.Get();
    // The first hole within reach settles it; unset holes are skipped.
    if (h != nullptr && engine::Distance(h->Position(), point) <= _hitThroughDiff) return true;
  }
  return false;
}

void BulletHitElevator::OnHit(engine::SceneObject&, const engine::Vector3& hitPoint, const engine::Vector3&) {
  Elevator* elevator = _elevator.Get();
  if (elevator == nullptr) return;
  // There is one mark, moved to each new hit, so it shows the latest.
  if (engine::Transform* mark = elevator->secondShotHole.Get()) {
    mark->SetPosition(hitPoint);
    mark->GetSceneObject().SetActive(true);
  }
  // The bullet goes through here, so there is no ricochet to hear.
  if (NearAHole(hitPoint)) return;
  if (engine::AudioSource* audio = elevator->AudioSource(); audio != nullptr && _shotSoundAntiBullet) {
    audio->PlayOneShot(_shotSoundAntiBullet);
  }
}

bool BulletHitElevator::CheckColliderThrough(Daruvex::Movement::Projectile&, const engine::RayHit& hitInfo) {
  // The same test as in OnHit, so for one point the passage and the silence agree. With 0.1, a hit
  // 0.08 from a hole passes and one 0.15 away is stopped.
  return NearAHole(hitInfo.point);
}

void BulletHitElevator::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "_elevator", _elevator);
  engine::VisitField(v, "_shotSoundAntiBullet", _shotSoundAntiBullet);
  engine::VisitField(v, "_hitThroughDiff", _hitThroughDiff);
}
