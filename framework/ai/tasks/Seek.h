#pragma once
// Seek: walk to the target (or targetPosition) on the navigation mesh. SeekImpl is also the
// base of the game's own seeking tasks, which override its hooks.
#include "engine/math/Vector.h"
#include "framework/ai/Action.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/Seek.h"
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

namespace Daruvex::AI::BT {

class SeekImpl : public NavMeshLocomotionImpl {
 public:
  SharedSceneObject target;
  engine::Vector3 targetPosition{0.0f};

  void OnStart() override;
  void OnEnd() override;
  // The target is read again first, so a variable set meanwhile takes effect at once.
  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

  // The first destination was set at start.
  virtual void OnMove() {}
  // A tick set the destination again on the way.
  virtual void OnMoving() {}
  // The destination was reached.
  virtual void OnArrived() {}

 private:
  Locomotion::Seek _seek;
};

class Seek : public Action<SeekImpl> {};

}  // namespace Daruvex::AI::BT
