#pragma once
// Base of the behaviour objects that move or sense for one character. They are plain objects,
// driven by their owner (a behaviour-tree task): fields set, OnStart() once, OnUpdate() every
// tick until it reports something other than RUNNING, OnEnd() when the owner is done.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ai/locomotion/LocomotionStatus.h"

namespace Daruvex::AI::Locomotion {

class Locomotion {
 public:
  virtual ~Locomotion() = default;

  // The character's transform.
  engine::Ref<engine::Transform> agent;

  virtual void OnStart() = 0;
  virtual LocomotionStatus OnUpdate() = 0;
  virtual void OnEnd() = 0;
  // Back to the designer defaults.
  virtual void OnReset() = 0;
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}

 protected:
  // Scaled game time and frame time of the agent's world; 0 without an agent.
  float GameTime() const;
  float FrameTime() const;
  // Calls a designer callback when one is bound.
  static void Raise(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace Daruvex::AI::Locomotion
