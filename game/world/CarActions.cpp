/*
 * Moves the car by writing its transform directly, a step per tick scaled by the frame time. Each
 * action looks up its Car at wake and fails in Run when that car is gone. CarTravel copies the
 * path into its own waypoint list at wake and then keeps one current target point and one target
 * rotation, both renewed only on arrival. CarCrash sets its clocks in OnStart, slides in Run and
 * gives the car its DUTY state back in OnEnd.
 */
#include "game/world/CarActions.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "game/world/ArrowMgr.h"
#include "game/world/BtTaskWorld.h"
#include "game/world/Car.h"
#include "game/world/OwnComponent.h"

using Daruvex::AI::BT::TaskStatus;

namespace {

// Without a driver or an arrow manager no marker is shown, and the crash runs on regardless.
void MarkDriver(const Car& car, ArrowType type) {
  Npc* driver = car.Driver();
  ArrowMgr* arrows = ArrowMgr::Instance();
  if (driver != nullptr && arrows != nullptr) arrows->ShowArrow(driver->GetSceneObject(), type, driver->arrowOffset);
}

}  // namespace

// ---- CarTravel -------------------------------------------------------------------------------------

void CarTravelImpl::OnAwake() {
  _car = FindOwn<Car>(*this, "CarTravel", "Car");
  const Car* car = _car.Get();
  if (car == nullptr) return;
  waypoints.clear();
  for (const engine::Ref<engine::Transform>& point : car->path) {
    engine::Transform* t = point.Get();
    Daruvex::AI::BT::SharedSceneObject& w = waypoints.emplace_back();
    // A missing path point still gets an empty entry, so waypoint indices keep matching those of
    // the path.
    w.SetValue(t != nullptr ? engine::Ref<engine::SceneObject>(t->GetSceneObject()) : engine::Ref<engine::SceneObject>());
  }
  if (waypoints.empty()) return;
  _nextWaypointIdx = 0;
  if (engine::SceneObject* first = waypoints[0].Value().Get()) _nextWayPointPos = first->GetTransform().Position();
  _nextWayPointRot = engine::LookRotation(_nextWayPointPos - car->GetTransform().Position());
}

TaskStatus CarTravelImpl::Run() {
  Car* car = _car.Get();
  if (car == nullptr) return TaskStatus::FAILURE;
  // A round needs two points; with fewer the task succeeds at once and the car stays put.
  if (waypoints.size() < 2) return TaskStatus::SUCCESS;
  engine::Transform& t = car->GetTransform();
  const float dt = FrameTime(*this);
  // The step stops at the target instead of passing it, which lets the arrival test below succeed.
  // At speed 10 and a 0.02 s frame the car moves 0.2 units.
  t.SetPosition(engine::MoveTowards(t.Position(), _nextWayPointPos, dt * car->speed));
  if (engine::ApproxEqual(t.Position(), _nextWayPointPos)) {
    // The remainder closes the loop: with three waypoints, index 2 is followed by 0.
    _nextWaypointIdx = (_nextWaypointIdx + 1) % static_cast<int>(waypoints.size());
    // A waypoint that is gone keeps the last point: the car moves on to the one after it next tick.
    if (engine::SceneObject* next = waypoints[static_cast<std::size_t>(_nextWaypointIdx)].Value().Get()) {
      _nextWayPointPos = next->GetTransform().Position();
    }
    _nextWayPointRot = engine::LookRotation(_nextWayPointPos - t.Position());
  }
  // The turn covers a share of the angle still left, so it is quick at first and then eases. With
  // rotSpeed 10 and a 0.02 s frame the share is 0.2.
  t.SetRotation(engine::Slerp(t.Rotation(), _nextWayPointRot, dt * car->rotSpeed));
  return TaskStatus::RUNNING;
}

void CarTravelImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "waypoints", waypoints); }

// ---- CarWait ---------------------------------------------------------------------------------------

void CarWaitImpl::OnAwake() { _car = FindOwn<Car>(*this, "CarWait", "Car"); }

TaskStatus CarWaitImpl::Run() { return _car ? TaskStatus::RUNNING : TaskStatus::FAILURE; }

// ---- CarCrash --------------------------------------------------------------------------------------

void CarCrashImpl::OnAwake() { _car = FindOwn<Car>(*this, "CarCrash", "Car"); }

void CarCrashImpl::OnStart() {
  _elapseTime = 0.0f;
  // The crash can't end before the slide does: a time of 0 becomes 2, while 5 stays 5 and leaves
  // the car standing for the last 3 seconds.
  time = std::max(time, _moveTime);
  _endTimer = LevelTime(*this) + time;
  Car* car = _car.Get();
  if (car == nullptr) return;
  car->PlayBrakeSound();
  MarkDriver(*car, ArrowType::TIMER);
}

TaskStatus CarCrashImpl::Run() {
  Car* car = _car.Get();
  if (car == nullptr) return TaskStatus::FAILURE;
  if (LevelTime(*this) >= _endTimer) {
    MarkDriver(*car, ArrowType::ENEMY);
    return TaskStatus::SUCCESS;
  }
  engine::Transform& t = car->GetTransform();
  const float dt = FrameTime(*this);
  // Speed falls in a straight line over the slide: 4 at the start, 2 after one second, 0 after
  // two.
  const float speed = engine::Lerp(_initSpeed, 0.0f, _elapseTime / _moveTime);
  t.SetPosition(t.Position() + t.Forward() * (dt * speed));
  // Each tick turns its share of the full angle: 60 degrees over 2 s at 0.02 s a frame is 0.6
  // degrees, negative for the turning direction. The guard ends the turn with the slide.
  if (_elapseTime < _moveTime) t.Rotate(engine::Vec3::up, -(_offAngle * dt) / _moveTime, engine::Space::SELF);
  _elapseTime += dt;
  return TaskStatus::RUNNING;
}

void CarCrashImpl::OnEnd() {
  // InCarCrash tests for CRASH, so leaving that state here makes the condition false again.
  if (Car* car = _car.Get()) car->agentState = AgentState::DUTY;
}

void CarCrashImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "time", time); }
