/*
 * Fills the type registry with the names that documents use for the framework's classes. Plain
 * classes go through Add, while leaf tasks go through RegisterLogicTask, which enters the node and
 * its logic as a pair. Both skip a name that is already present, so the first registration wins
 * and a second call changes nothing. No two entries here share a name, so their order does not
 * matter.
 */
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
#include "framework/ai/tasks/CanSeeObject.h"
#include "framework/ai/tasks/CloseBT.h"
#include "framework/ai/tasks/Cover.h"
#include "framework/ai/tasks/Evade.h"
#include "framework/ai/tasks/Flee.h"
#include "framework/ai/tasks/Follow.h"
#include "framework/ai/tasks/Idle.h"
#include "framework/ai/tasks/Log.h"
#include "framework/ai/tasks/MoveTowards.h"
#include "framework/ai/tasks/Patrol.h"
#include "framework/ai/tasks/PlayCG.h"
#include "framework/ai/tasks/Pursue.h"
#include "framework/ai/tasks/RotateTowards.h"
#include "framework/ai/tasks/Search.h"
#include "framework/ai/tasks/Seek.h"
#include "framework/ai/tasks/StopCG.h"
#include "framework/ai/tasks/Switch.h"
#include "framework/ai/tasks/Wander.h"
#include "framework/ai/tasks/WithinDistance.h"

namespace Daruvex::AI::BT {

namespace {
// T appears in no parameter and cannot be deduced, so each call has to spell out the class.
template <class T>
void Add(engine::TypeRegistry& registry, const char* name) {
  if (!registry.Contains(name)) registry.Register<T>(name);
}
}  // namespace

// The strings are matched against the ClassName stored in documents, so they have to stay as they
// are even if a C++ class is renamed; a task whose class cannot be created is dropped by the
// reader together with its subtree.
void RegisterFrameworkBtTypes(engine::TypeRegistry& registry) {
  // The reader accepts a document only if the first element of its trunk becomes exactly this
  // class, so every usable tree depends on this entry.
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
  // The agent is a component for scene files, not a node, but it shares the same registry and name
  // prefix.
  Add<BehaviorTreeAgent>(registry, "Daruvex.AI.BT.BehaviorTreeAgent");
  // The records the documents carry are framework classes too: a document that names one as a
  // task is told it is not a task, not that no such class exists.
  Add<NodeData>(registry, "Daruvex.AI.BT.NodeData");
  // This record is the BTParams attribute of the document's root element, whereas the two below
  // are the TaskParams of single nodes.
  Add<BehaviorTreeParams>(registry, "Daruvex.AI.BT.BehaviorTreeParams");
  Add<RepeaterParams>(registry, "Daruvex.AI.BT.RepeaterParams");
  Add<BehaviorTreeReferenceParams>(registry, "Daruvex.AI.BT.BehaviorTreeReferenceParams");
  // The stock leaf tasks and their logic.
  RegisterLogicTask<CanSeeObject>(registry, "Daruvex.AI.BT.CanSeeObject");
  // One call makes two entries, here "Daruvex.AI.BT.WithinDistance" for the node and
  // "Daruvex.AI.BT.WithinDistanceImpl" for the logic that carries its parameters. Each name is
  // checked by itself, so one being taken does not keep the other out.
  RegisterLogicTask<WithinDistance>(registry, "Daruvex.AI.BT.WithinDistance");
  RegisterLogicTask<Switch>(registry, "Daruvex.AI.BT.Switch");
  RegisterLogicTask<Seek>(registry, "Daruvex.AI.BT.Seek");
  RegisterLogicTask<Flee>(registry, "Daruvex.AI.BT.Flee");
  RegisterLogicTask<Evade>(registry, "Daruvex.AI.BT.Evade");
  RegisterLogicTask<Pursue>(registry, "Daruvex.AI.BT.Pursue");
  RegisterLogicTask<Follow>(registry, "Daruvex.AI.BT.Follow");
  RegisterLogicTask<Patrol>(registry, "Daruvex.AI.BT.Patrol");
  RegisterLogicTask<Wander>(registry, "Daruvex.AI.BT.Wander");
  RegisterLogicTask<Search>(registry, "Daruvex.AI.BT.Search");
  RegisterLogicTask<Cover>(registry, "Daruvex.AI.BT.Cover");
  RegisterLogicTask<MoveTowards>(registry, "Daruvex.AI.BT.MoveTowards");
  RegisterLogicTask<RotateTowards>(registry, "Daruvex.AI.BT.RotateTowards");
  RegisterLogicTask<Idle>(registry, "Daruvex.AI.BT.Idle");
  // Inside this namespace the plain name means the task; the engine's logger is written
  // engine::Log.
  RegisterLogicTask<Log>(registry, "Daruvex.AI.BT.Log");
  RegisterLogicTask<PlayCG>(registry, "Daruvex.AI.BT.PlayCG");
  RegisterLogicTask<StopCG>(registry, "Daruvex.AI.BT.StopCG");
  RegisterLogicTask<CloseBT>(registry, "Daruvex.AI.BT.CloseBT");
}

}  // namespace Daruvex::AI::BT
