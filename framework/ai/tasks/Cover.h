#pragma once
// Cover: find the nearest cover along a clockwise fan of rays and walk behind it.
#include <cstdint>

#include "framework/ai/Action.h"
#include "framework/ai/locomotion/Cover.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class CoverImpl : public NavMeshLocomotionImpl {
 public:
  float maxCoverDistance = 1000.0f;
  uint32_t availableLayerCovers = 0;
  int maxRaycasts = 100;
  float rayStep = 1.0f;
  float coverOffset = 2.0f;
  bool lookAtCoverPoint = false;
  float rotationEpsilon = 0.5f;
  float maxLookAtRotationDelta = 0.0f;

  void OnStart() override;
  void OnEnd() override { _cover.OnEnd(); }
  TaskStatus Run() override { return Tick(_cover); }
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  Locomotion::Cover _cover;
};

class Cover : public Action<CoverImpl> {};

}  // namespace Daruvex::AI::BT
