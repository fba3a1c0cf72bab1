/*
 * Owns the nodes of one tree and runs them in turns: an update ticks the entry, and a status other
 * than RUNNING ends the turn. Nodes come in through Adopt, which sets their tree pointer and also
 * records sub-tree references in a second list. RemoveTask undoes both records and cuts the links
 * to the node. Reset and turn completion follow the second list, so they reach the trees held by
 * the references too.
 */
#include "framework/ai/BehaviorTree.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "framework/ai/BehaviorTreeReference.h"
#include "framework/ai/Conditional.h"

namespace Daruvex::AI::BT {

Blackboard& BehaviorTree::GlobalBlackboard() {
  static Blackboard global;
  return global;
}

void BehaviorTree::OnAwake() {
  // A tree built in code may lack an entry; the reader refuses such documents.
  if (_entry != nullptr) _entry->OnAwake();
}

void BehaviorTree::OnUpdate() {
  if (IsUnactive() || _entry == nullptr) return;
  // The reset waits for the tick after completion, so the statuses of a finished turn stay
  // readable until the next one begins.
  if (_isTurnCompleted) Reset();
  _isTurnCompleted = _entry->OnUpdate() != TaskStatus::RUNNING;
  if (_isTurnCompleted) OnTurnCompleted();
}

// Leaves _isTurnCompleted alone, since OnUpdate overwrites it right after; calling this by itself
// does not wake a tree that finished without restarting.
void BehaviorTree::Reset() {
  for (const auto& task : _tasks) task->SetStatus(TaskStatus::NONE);
  for (BehaviorTreeReference* ref : references_) {
    if (ref->externalBTAsset != nullptr && ref->externalBTAsset->BT() != nullptr) ref->externalBTAsset->BT()->Reset();
  }
}

void BehaviorTree::OnTurnCompleted() {
  for (BehaviorTreeReference* ref : references_) {
    if (ref->externalBTAsset != nullptr && ref->externalBTAsset->BT() != nullptr) {
      ref->externalBTAsset->BT()->OnTurnCompleted();
    }
  }
}

Task* BehaviorTree::CreateTask(std::string_view taskClassName) {
  const engine::TypeRegistry& types = engine::TypeRegistry::Global();
  if (!types.Contains(taskClassName)) {
    engine::Log::Error(fmt::format("fail to get the type for '{0}'", taskClassName));
    return nullptr;
  }
  std::unique_ptr<engine::Reflected> instance = types.Create(taskClassName);
  auto* task = dynamic_cast<Task*>(instance.get());
  if (task == nullptr) {
    engine::Log::Error(fmt::format("fail to create task with classname '{0}'", taskClassName));
    return nullptr;
  }
  // Released only once the cast has succeeded: on the paths above, the instance still owns the
  // object and deletes it.
  instance.release();
  return Adopt(std::unique_ptr<Task>(task));
}

Task* BehaviorTree::CreateTask(std::unique_ptr<engine::Reflected> instance) {
  // Casting null gives null, so an empty pointer ends in the warning below with "null" as its
  // type.
  auto* task = dynamic_cast<Task*>(instance.get());
  if (task == nullptr) {
    const engine::Reflected* made = instance.get();
    engine::Log::Warning(fmt::format("fail to create task with Type {0}", made != nullptr ? typeid(*made).name() : "null"));
    return nullptr;
  }
  instance.release();
  return Adopt(std::unique_ptr<Task>(task));
}

Task* BehaviorTree::Adopt(std::unique_ptr<Task> task) {
  if (task == nullptr) {
    engine::Log::Warning("fail to create task.");
    return nullptr;
  }
  task->SetBT(this);
  // Must come before the move below, which leaves task empty.
  if (auto* ref = dynamic_cast<BehaviorTreeReference*>(task.get())) references_.push_back(ref);
  _tasks.push_back(std::move(task));
  return _tasks.back().get();
}

std::unique_ptr<Task> BehaviorTree::RemoveTask(Task* task) {
  auto it = std::find_if(_tasks.begin(), _tasks.end(), [&](const auto& t) { return t.get() == task; });
  if (it == _tasks.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the node while the lines below still
  // use it.
  std::unique_ptr<Task> removed = std::move(*it);
  _tasks.erase(it);
  // For an ordinary task the cast is null, which matches nothing because Adopt stores only
  // non-null references.
  std::erase(references_, dynamic_cast<BehaviorTreeReference*>(task));
  // The caller owns the node now: nothing left in the tree may point at it.
  if (_entry == task) _entry = nullptr;
  if (auto* parent = dynamic_cast<ParentTask*>(task->Parent())) parent->RemoveChild(task);
  for (const auto& t : _tasks) {
    if (t->Parent() == task) t->SetParent(nullptr);
  }
  // The loop ends only if RemoveChild shortens the list on each call.
  if (auto* parent = dynamic_cast<ParentTask*>(task)) {
    while (!parent->Children().empty()) parent->RemoveChild(parent->Children().back());
  }
  return removed;
}

void BehaviorTree::OnDrawGizmos() {
  if (IsUnactive()) return;
  for (const auto& task : _tasks) {
    // Conditional tasks draw whatever their status; other tasks draw only while RUNNING.
    if (task->Status() == TaskStatus::RUNNING || dynamic_cast<Conditional<>*>(task.get()) != nullptr) task->OnDrawGizmos();
  }
}

void BehaviorTree::OnDrawGizmosSelected() {
  if (IsUnactive()) return;
  for (const auto& task : _tasks) {
    if (task->Status() == TaskStatus::RUNNING || dynamic_cast<Conditional<>*>(task.get()) != nullptr) {
      task->OnDrawGizmosSelected();
    }
  }
}

}  // namespace Daruvex::AI::BT
