#pragma once
// The conditions of a car's behaviour tree: whether a hit reaction put it into CRASH, whether its
// driver was shot, and whether something stands close ahead (at a distance drawn anew each check).
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"

class Car;

namespace Daruvex::AI::BT {

class InCarCrashImpl : public ConditionalImpl {
 public:
  void OnAwake() override;
  bool Check() override;

 private:
  engine::Ref<Car> _car;
};
class InCarCrash : public Conditional<InCarCrashImpl> {};

class IsCarDriverDeadImpl : public ConditionalImpl {
 public:
  void OnAwake() override;
  bool Check() override;

 private:
  engine::Ref<Car> _car;
};
class IsCarDriverDead : public Conditional<IsCarDriverDeadImpl> {};

class IsCarTooCloseImpl : public ConditionalImpl {
 public:
  float minDistanceFromPreCar = 0.0f;
  float maxDistanceFromPreCar = 0.0f;
  uint32_t layerMask = 0;

  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
class IsCarTooClose : public Conditional<IsCarTooCloseImpl> {};

}  // namespace Daruvex::AI::BT
