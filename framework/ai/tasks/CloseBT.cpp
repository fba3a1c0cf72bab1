/*
 * Disables the BehaviorTreeAgent found on the owner and reports SUCCESS even if there is none.
 */
#include "framework/ai/tasks/CloseBT.h"

#include "framework/ai/BehaviorTreeAgent.h"

namespace Daruvex::AI::BT {

TaskStatus CloseBTImpl::Run() {
  if (BehaviorTreeAgent* agent = GetComponent<BehaviorTreeAgent>()) agent->SetEnabled(false);
  return TaskStatus::SUCCESS;
}

}  // namespace Daruvex::AI::BT
