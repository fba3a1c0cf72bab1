#include "framework/ai/FrameworkBtTypes.h"

#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/BehaviorTreeParams.h"
#include "framework/ai/BehaviorTreeReference.h"
#include "framework/ai/Decorators.h"
#include "framework/ai/EntryTask.h"
#include "framework/ai/IfElse.h"
#include "framework/ai/NodeData.h"
#include "framework/ai/ParallelSelector.h"
#include "framework/ai/ParallelSequence.h"
#include "framework/ai/Repeater.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"
#include "framework/ai/While.h"

namespace Daruvex::AI::BT {

namespace {
template <class T>
void Add(engine::TypeRegistry& registry, const char* name) {
  if (!registry.Contains(name)) registry.Register<T>(name);
}
}  // namespace

void RegisterFrameworkBtTypes(engine::TypeRegistry& registry) {
  Add<EntryTask>(registry, "Daruvex.AI.BT.EntryTask");
  Add<Sequence>(registry, "Daruvex.AI.BT.Sequence");
  Add<Selector>(registry, "Daruvex.AI.BT.Selector");
  Add<PrioritySelector>(registry, "Daruvex.AI.BT.PrioritySelector");
  Add<RandomSelector>(registry, "Daruvex.AI.BT.RandomSelector");
  Add<RandomSequence>(registry, "Daruvex.AI.BT.RandomSequence");
  Add<ParallelSelector>(registry, "Daruvex.AI.BT.ParallelSelector");
  Add<ParallelSequence>(registry, "Daruvex.AI.BT.ParallelSequence");
  Add<IfElse>(registry, "Daruvex.AI.BT.IfElse");
  Add<While>(registry, "Daruvex.AI.BT.While");
  Add<Inverter>(registry, "Daruvex.AI.BT.Inverter");
  Add<Repeater>(registry, "Daruvex.AI.BT.Repeater");
  Add<ReturnFailure>(registry, "Daruvex.AI.BT.ReturnFailure");
  Add<ReturnSuccess>(registry, "Daruvex.AI.BT.ReturnSuccess");
  Add<UntilFailure>(registry, "Daruvex.AI.BT.UntilFailure");
  Add<UntilSuccess>(registry, "Daruvex.AI.BT.UntilSuccess");
  Add<BehaviorTreeReference>(registry, "Daruvex.AI.BT.BehaviorTreeReference");
  Add<BehaviorTreeAgent>(registry, "Daruvex.AI.BT.BehaviorTreeAgent");
  // The records the documents carry are framework classes too: a document that names one as a
  // task is told it is not a task, not that no such class exists.
  Add<NodeData>(registry, "Daruvex.AI.BT.NodeData");
  Add<BehaviorTreeParams>(registry, "Daruvex.AI.BT.BehaviorTreeParams");
  Add<RepeaterParams>(registry, "Daruvex.AI.BT.RepeaterParams");
  Add<BehaviorTreeReferenceParams>(registry, "Daruvex.AI.BT.BehaviorTreeReferenceParams");
}

}  // namespace Daruvex::AI::BT
