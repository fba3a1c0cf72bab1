#pragma once
// Behaviour statuses as task statuses: each to the one of the same name.
#include "framework/ai/TaskStatus.h"
#include "framework/ai/locomotion/LocomotionStatus.h"

namespace Daruvex::AI::BT {

inline TaskStatus ToTaskStatus(Locomotion::LocomotionStatus status) {
  switch (status) {
    case Locomotion::LocomotionStatus::RUNNING: return TaskStatus::RUNNING;
    case Locomotion::LocomotionStatus::SUCCESS: return TaskStatus::SUCCESS;
    case Locomotion::LocomotionStatus::FAILURE: return TaskStatus::FAILURE;
    case Locomotion::LocomotionStatus::NONE: break;
  }
  return TaskStatus::NONE;
}

}  // namespace Daruvex::AI::BT
