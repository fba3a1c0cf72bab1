#pragma once
// How a force given to a rigid body is applied.

namespace engine {

enum class ForceMode : int {
  FORCE = 0,            // continuous, mass-dependent: spread over the next fixed step
  ACCELERATION = 1,     // continuous, mass-independent
  IMPULSE = 2,          // instant, mass-dependent
  VELOCITY_CHANGE = 3,  // instant, mass-independent
};

}  // namespace engine
