#pragma once
// Base of the behaviours that steer a character's navigation-mesh agent. Without an agent
// every operation does nothing and answers false (or zero).
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "framework/ai/locomotion/Locomotion.h"

namespace Daruvex::AI::Locomotion {

class NavMeshLocomotion : public Locomotion {
 public:
  engine::Ref<engine::NavigationAgent> navMeshAgent;
  // Optional: enabled while the agent stands still, so that others walk round it.
  engine::Ref<engine::NavigationObstacle> navMeshObstacle;
  float speed = 10.0f;
  float angularSpeed = 120.0f;  // degrees per second
  float arriveDistance = 0.5f;  // remaining path length that counts as arrived
  bool stopOnEnd = true;
  bool updateRotation = true;   // the agent turns the character while it walks

  // Speed and turn speed to the agent, the agent released, its rotation setting saved and
  // replaced by updateRotation, the obstacle enabled.
  void OnStart() override;
  void OnEnd() override;
  void OnReset() override;

  virtual bool SetDestination(const engine::Vector3& destination);
  // Both the agent's rotation and its up-axis following.
  virtual void UpdateRotation(bool update);
  // A path that is still longer than arriveDistance.
  virtual bool HasPath();
  virtual engine::Vector3 Velocity();
  // Remaining distance (infinite while a path is pending) at most arriveDistance.
  virtual bool HasArrived();
  // The saved rotation setting back; an agent with a path stops on it.
  virtual void Stop();

  // Moves `position` to the nearest mesh point within twice the agent's height (its areas
  // only); false and unchanged when there is none.
  bool SamplePosition(engine::Vector3& position);
  // The obstacle is enabled exactly while the agent is stopped.
  void UpdateNavMeshObstacle();

 protected:
  engine::Vector3 AgentPosition() const;
  bool _oriUpdateRotation = true;
};

}  // namespace Daruvex::AI::Locomotion
