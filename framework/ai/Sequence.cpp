/*
 * Runs ParentTask's ordered loop with FAILURE as the stop; the random form reorders the child list
 * itself.
 */
#include "framework/ai/Sequence.h"

#include "framework/ai/ListShuffle.h"

namespace Daruvex::AI::BT {

TaskStatus Sequence::Run() { return RunChildrenInOrder(TaskStatus::FAILURE); }

void RandomSequence::OnStart() { ShuffleList(_children, random != nullptr ? *random : engine::Random::Shared()); }

}  // namespace Daruvex::AI::BT
