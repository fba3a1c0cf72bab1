#pragma once
// Where a moving target will be, for Pursue and Evade: its last step repeated a number of
// steps, targetDistPrediction while the agent is far or slow, else the closing time at the
// agent's speed times targetDistPredictionMult, but never more than targetDistPrediction.
#include "engine/math/Vector.h"

namespace Daruvex::AI::Locomotion {

// The predicted point; `lastTargetPosition` is then `targetPosition`, for the next call.
engine::Vector3 PredictTargetPosition(const engine::Vector3& agentPosition, float agentSpeed,
                                      const engine::Vector3& targetPosition, engine::Vector3& lastTargetPosition,
                                      float targetDistPrediction, float targetDistPredictionMult);

}  // namespace Daruvex::AI::Locomotion
