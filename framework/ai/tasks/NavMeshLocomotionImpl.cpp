/*
 * Prepares and drives the behaviour objects of the navigation tasks. A derived OnStart first calls
 * the one here, which finds the components, then CopyTo, which passes them on with the shared
 * settings; its Run goes through Tick.
 */
#include "framework/ai/tasks/NavMeshLocomotionImpl.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/ai/tasks/StockTaskStatus.h"

namespace Daruvex::AI::BT {

void NavMeshLocomotionImpl::OnStart() {
  navMeshAgent = GetComponent<engine::NavigationAgent>();
  navMeshObstacle = GetComponent<engine::NavigationObstacle>();
  // The flag is never reset, so a task restarted many times on an owner without an agent logs the
  // error once.
  if (!navMeshAgent && !reportedNoAgent_) {
    reportedNoAgent_ = true;
    const engine::SceneObject* owner = GetSceneObject();
    engine::Log::Error(fmt::format("'{0}' has no navigation agent: its movement tasks fail",
                                   owner != nullptr ? owner->Name() : std::string("(no owner)")),
                       owner);
  }
}

void NavMeshLocomotionImpl::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "speed", speed);
  engine::VisitField(v, "angularSpeed", angularSpeed);
  engine::VisitField(v, "arriveDistance", arriveDistance);
  engine::VisitField(v, "stopOnEnd", stopOnEnd);
  engine::VisitField(v, "updateRotation", updateRotation);
}

void NavMeshLocomotionImpl::CopyTo(Locomotion::NavMeshLocomotion& behaviour) const {
  behaviour.agent = GetTransform();
  behaviour.navMeshAgent = navMeshAgent;
  behaviour.navMeshObstacle = navMeshObstacle;
  behaviour.speed = speed;
  behaviour.angularSpeed = angularSpeed;
  behaviour.arriveDistance = arriveDistance;
  behaviour.stopOnEnd = stopOnEnd;
  behaviour.updateRotation = updateRotation;
}

TaskStatus NavMeshLocomotionImpl::Tick(Locomotion::NavMeshLocomotion& behaviour) {
  // The test reads the behaviour's copies, not this task's fields, so CopyTo must have run before
  // the first tick.
  if (!behaviour.navMeshAgent || !behaviour.agent) return TaskStatus::FAILURE;
  return ToTaskStatus(behaviour.OnUpdate());
}

void NavMeshLocomotionImpl::CopyTarget(const SharedSceneObject& variable, engine::Ref<engine::Transform>& target) {
  // The target is written only for a set variable, so callers can repeat this every tick without
  // losing the last known transform.
  if (engine::SceneObject* o = variable.Value().Get()) target = &o->GetTransform();
}

}  // namespace Daruvex::AI::BT
