#pragma once
// One live tree: its nodes, entry, blackboard and the turn rule.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ai/BehaviorTreeParams.h"
#include "framework/ai/Blackboard.h"
#include "framework/ai/EntryTask.h"
#include "framework/ai/Task.h"

namespace Daruvex::AI::BT {

class BehaviorTreeReference;

class BehaviorTree {
 public:
  BehaviorTree() = default;
  ~BehaviorTree() = default;
  BehaviorTree(const BehaviorTree&) = delete;
  BehaviorTree& operator=(const BehaviorTree&) = delete;

  BehaviorTreeParams btParams;

  void OnAwake();
  // One tick of the tree; idle for good after a completed turn unless restarting is set.
  void OnUpdate();
  // Every status back to NONE, referenced sub-trees included.
  void Reset();
  void OnTurnCompleted();
  bool IsUnactive() const { return _isTurnCompleted && !btParams.restartOnTurnCompleted; }
  bool IsTurnCompleted() const { return _isTurnCompleted; }

  // By registered class name; the reader's messages are logged on failure and null is returned.
  Task* CreateTask(std::string_view taskClassName);
  // Takes a created object: null with a message when it is not a task.
  Task* CreateTask(std::unique_ptr<engine::Reflected> instance);
  template <class T>
  T* CreateTask() {
    auto task = std::make_unique<T>();
    return static_cast<T*>(Adopt(std::move(task)));
  }
  // Hands the node back to the caller, unlinked from its parent and children (which stay in the
  // tree without a parent).
  std::unique_ptr<Task> RemoveTask(Task* task);

  EntryTask* Entry() const { return _entry; }
  void SetEntry(EntryTask* entry) { _entry = entry; }
  const std::vector<std::unique_ptr<Task>>& Tasks() const { return _tasks; }
  Blackboard& GetBlackboard() { return _blackboard; }
  const Blackboard& GetBlackboard() const { return _blackboard; }
  engine::Transform* GetTransform() const { return _transform.Get(); }
  void SetTransform(engine::Transform* transform) { _transform = transform; }
  // Shared by every tree of the process.
  static Blackboard& GlobalBlackboard();

  void OnDrawGizmos();
  void OnDrawGizmosSelected();

 private:
  Task* Adopt(std::unique_ptr<Task> task);

  bool _isTurnCompleted = false;
  EntryTask* _entry = nullptr;
  std::vector<std::unique_ptr<Task>> _tasks;
  std::vector<BehaviorTreeReference*> references_;  // the sub-tree nodes among _tasks
  Blackboard _blackboard;
  engine::Ref<engine::Transform> _transform;
};

}  // namespace Daruvex::AI::BT
