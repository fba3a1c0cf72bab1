#include "framework/ai/locomotion/TargetPrediction.h"

#include <algorithm>

#include "engine/math/VectorMath.h"

namespace Daruvex::AI::Locomotion {

engine::Vector3 PredictTargetPosition(const engine::Vector3& agentPosition, float agentSpeed,
                                      const engine::Vector3& targetPosition, engine::Vector3& lastTargetPosition,
                                      float targetDistPrediction, float targetDistPredictionMult) {
  const float distance = engine::Distance(targetPosition, agentPosition);
  float steps = targetDistPrediction;
  // Never true for a standing agent, so the division is safe. The closing-time horizon is capped
  // at the far one: uncapped it jumps to many times that just as the agent starts to move, and
  // an approaching target is then predicted behind the agent.
  if (distance / targetDistPrediction < agentSpeed) {
    steps = std::min(targetDistPrediction, distance / agentSpeed * targetDistPredictionMult);
  }
  const engine::Vector3 predicted = targetPosition + (targetPosition - lastTargetPosition) * steps;
  lastTargetPosition = targetPosition;
  return predicted;
}

}  // namespace Daruvex::AI::Locomotion
