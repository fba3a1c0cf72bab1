#pragma once
// Which of the stage's tasks are finished. Sits on the stage scene's object tagged "Player" and
// starts each stage from the stage's list with every task unfinished; a task only ever moves
// from unfinished to finished. Finishing one tells the task list through FINISH_TASK.
#include <map>

#include "engine/core/Component.h"
#include "game/flow/FlowEnums.h"

namespace engine {
class World;
}

class PlayerTaskData {
 public:
  TaskType taskType = TaskType::NONE;
  bool finished = false;
};

class PlayerTaskMgr final : public engine::CopyableComponent<PlayerTaskMgr> {
 public:
  // The tracker on the object tagged "Player"; null when there is none. How the game's
  // behaviour-tree actions, hit reactions and cutscene clips reach it.
  static PlayerTaskMgr* Find(engine::World& world);

  // Lists the tasks of the stage whose index is the active scene's build index (not the saved
  // stage index: a stage scene loaded any other way still gets its own tasks).
  void OnFirstFrame() override;

  void Clear();
  // A type already listed keeps its entry as it is.
  void AddTask(TaskType taskType);
  // Only a listed, unfinished task: marks it finished, then sends FINISH_TASK with its type.
  void FinishTask(TaskType taskType);
  // Listed and finished.
  bool CheckTask(TaskType taskType) const;

 private:
  std::map<TaskType, PlayerTaskData> _playerTasks;
};
