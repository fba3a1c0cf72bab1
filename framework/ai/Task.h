#pragma once
// Base of every behaviour-tree node: status, parent, owning tree and the tick rule.
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "framework/ai/NodeData.h"
#include "framework/ai/TaskStatus.h"

namespace Daruvex::AI::BT {

class BehaviorTree;

// Nodes are plain objects owned by their tree; the registry creates them by class name.
class Task : public engine::Reflected {
 public:
  Task() = default;
  ~Task() override = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  BehaviorTree* BT() const { return _bt; }
  void SetBT(BehaviorTree* bt) { _bt = bt; }
  TaskStatus Status() const { return _status; }
  void SetStatus(TaskStatus status) { _status = status; }
  Task* Parent() const { return _parent; }
  void SetParent(Task* parent) { _parent = parent; }

  // True when the next tick begins a new run of this node (and calls the start step).
  bool turnOver = true;
  NodeData nodeData;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnEnd() {}
  // One tick: IGNORED short-circuits; start step on a new run; end step once not RUNNING.
  virtual TaskStatus OnUpdate();
  // Aborts a RUNNING node; any other node is left untouched.
  virtual void ForceEnd();
  virtual TaskStatus Run() = 0;
  virtual float GetPriority() { return 0.0f; }
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}

  // ---- The parameter object the document stores as TaskParams ----------------------------
  // Null for node classes without parameters.
  virtual engine::Reflected* TaskParams() { return nullptr; }
  // A default-constructed parameter object of this node's class, for the reader to fill.
  virtual std::unique_ptr<engine::Reflected> NewTaskParams() const { return nullptr; }
  // Replaces the parameter object; false (and nothing changes) when it is of the wrong class.
  virtual bool SetTaskParams(std::unique_ptr<engine::Reflected>) { return false; }

 protected:
  BehaviorTree* _bt = nullptr;
  TaskStatus _status = TaskStatus::NONE;
  Task* _parent = nullptr;
};

}  // namespace Daruvex::AI::BT
