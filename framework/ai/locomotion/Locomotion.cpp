/*
 * Reads the clock of the agent's own world anew on every call, so nothing is stored and the agent
 * may change between calls.
 */
#include "framework/ai/locomotion/Locomotion.h"

#include "engine/core/World.h"

namespace Daruvex::AI::Locomotion {

float Locomotion::GameTime() const {
  const engine::Transform* t = agent.Get();
  return t != nullptr ? t->GetWorld().GetClock().Time() : 0.0f;
}

float Locomotion::FrameTime() const {
  const engine::Transform* t = agent.Get();
  return t != nullptr ? t->GetWorld().GetClock().DeltaTime() : 0.0f;
}

}  // namespace Daruvex::AI::Locomotion
