#pragma once
// What one tick of a locomotion or sensing behaviour reports.

namespace Daruvex::AI::Locomotion {

enum class LocomotionStatus : int { NONE = -1, RUNNING = 0, SUCCESS = 1, FAILURE = 2 };

const char* ToString(LocomotionStatus status);

}  // namespace Daruvex::AI::Locomotion
