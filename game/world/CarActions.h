#pragma once
// The actions of a car's behaviour tree:
// - CarTravel drives the car round its path for ever, turning smoothly toward each next waypoint;
// - CarWait holds it where it is until the tree leaves the branch;
// - CarCrash skids it to a halt: it brakes, slides on while slowing from 4 units a second to none
//   in 2 s and turns 60 degrees aside; the driver shows the timer marker meanwhile and the enemy
//   marker once the crash is over, and the car is back on DUTY when the action ends.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"

class Car;

class CarTravelImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  std::vector<Daruvex::AI::BT::SharedSceneObject> waypoints;  // replaced by the car's path at wake

  void OnAwake() override;
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Car> _car;
  int _nextWaypointIdx = -1;
  engine::Vector3 _nextWayPointPos{0.0f};
  engine::Quaternion _nextWayPointRot = engine::QuaternionIdentity();
};
class CarTravel : public Daruvex::AI::BT::Action<CarTravelImpl> {};

class CarWaitImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  void OnAwake() override;
  Daruvex::AI::BT::TaskStatus Run() override;

 private:
  engine::Ref<Car> _car;
};
class CarWait : public Daruvex::AI::BT::Action<CarWaitImpl> {};

class CarCrashImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  float time = 0.0f;  // seconds the crash lasts, at least _moveTime

  void OnAwake() override;
  void OnStart() override;
  Daruvex::AI::BT::TaskStatus Run() override;
  void OnEnd() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Car> _car;
  float _moveTime = 2.0f;   // seconds of sliding
  float _endTimer = 0.0f;   // level time at which the crash is over
  float _elapseTime = 0.0f;
  float _initSpeed = 4.0f;  // units a second as the slide begins
  float _offAngle = 60.0f;  // degrees it turns aside over the slide
};
class CarCrash : public Daruvex::AI::BT::Action<CarCrashImpl> {};
