#pragma once
// The task list: one row per stage task, its box ticked once the task is finished. The rows are
// rebuilt from the stage's tasks each time the list opens.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/View.h"
#include "game/flow/FlowEnums.h"

class ViewTask final : public Daruvex::UI::View {
 public:
  explicit ViewTask(int uiID);

  void Init() override;
  // Shows the root and asks for the rows (QUERY_TASK).
  void Open(bool asLastSibling) override;
  void Close() override;

  // A row made from `rowTemplate` under the task group: its first text says `taskDesc`, its first
  // toggle is on when `finished`. A type the list already shows is reported and makes no row.
  void AddTask(TaskType taskType, const std::string& taskDesc, bool finished, const engine::SceneObject* rowTemplate);
  // Ticks the row of that type; nothing for a type without a row.
  void FinishTask(TaskType taskType);
  // Removes every row.
  void Clear();

  // The row's toggle of that type; null without one.
  engine::ui::Toggle* TaskToggle(TaskType taskType) const;
  engine::Transform* TaskGroup() const { return _taskGroup.Get(); }

 private:
  std::map<TaskType, engine::Ref<engine::ui::Toggle>> _tasks;
  engine::Ref<engine::Transform> _taskGroup;
};
