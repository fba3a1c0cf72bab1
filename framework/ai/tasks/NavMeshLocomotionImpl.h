#pragma once
// Base of the logic of every task that steers the owner's navigation-mesh agent: the agent
// settings every such task carries, and the hand-over to its behaviour object.
#include "engine/core/Ref.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "framework/ai/ActionImpl.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::BT {

class NavMeshLocomotionImpl : public ActionImpl {
 public:
  // Looked up on the owner at every start; the obstacle may be absent.
  engine::Ref<engine::NavigationAgent> navMeshAgent;
  engine::Ref<engine::NavigationObstacle> navMeshObstacle;
  float speed = 10.0f;
  float angularSpeed = 120.0f;
  float arriveDistance = 0.5f;
  bool stopOnEnd = true;
  bool updateRotation = true;

  void OnStart() override;
  // Every task overrides it.
  TaskStatus Run() override { return TaskStatus::NONE; }
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // The owner's transform, agent and obstacle and the settings above into the behaviour.
  void CopyTo(Locomotion::NavMeshLocomotion& behaviour) const;
  // One tick of the behaviour as a task status; FAILURE for an owner without an agent, which
  // nothing could move.
  TaskStatus Tick(Locomotion::NavMeshLocomotion& behaviour);
  // A set variable gives its object's transform; an unset one leaves `target` as it was.
  static void CopyTarget(const SharedSceneObject& variable, engine::Ref<engine::Transform>& target);

 private:
  bool reportedNoAgent_ = false;
};

}  // namespace Daruvex::AI::BT
