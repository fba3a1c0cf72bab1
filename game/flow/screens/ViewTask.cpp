/*
 * Keeps the rows under _taskGroup and the map _tasks in step, so that a task type leads to its
 * toggle. Open shows the root and sends MsgQueryTask; it adds and removes no row itself, which is
 * left to callers of AddTask and Clear. FinishTask goes through TaskToggle.
 */
#include "game/flow/screens/ViewTask.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

ViewTask::ViewTask(int uiID) : View(uiID) {}

void ViewTask::Init() {
  View::Init();
  _taskGroup = engine::Ref<engine::Transform>(FindElement<engine::Transform>(UIRoot(), "Border/Tasks"));
}

void ViewTask::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  SendUIMessage(MsgQueryTask::pool.Get());
}

void ViewTask::Close() {
  View::Close();
  SetShown(UIRoot(), false);
}

void ViewTask::AddTask(TaskType taskType, const std::string& taskDesc, bool finished,
                       const engine::SceneObject* rowTemplate) {
  engine::Transform* group = _taskGroup.Get();
  if (group == nullptr || rowTemplate == nullptr || rowTemplate->IsDestroyed()) {
    engine::Log::Error(std::string("ViewTask: no ") + (group == nullptr ? "task group" : "row template") +
                       "; the task " + std::string(ToString(taskType)) + " is not listed");
    return;
  }
  // One row per type: a second row of the same task could never be ticked.
  if (_tasks.contains(taskType)) {
    engine::Log::Error("ViewTask: the task " + std::string(ToString(taskType)) + " is listed already; shown once");
    return;
  }
  engine::SceneObject& row = group->GetWorld().Instantiate(*rowTemplate, group, false);
  // The copy of a template kept inactive would be inactive too.
  row.SetActive(true);
  if (auto* text = row.GetComponentInChildren<engine::ui::Text>(true)) text->SetText(taskDesc);
  auto* toggle = row.GetComponentInChildren<engine::ui::Toggle>(true);
  if (toggle != nullptr) toggle->SetIsOn(finished);
  // Entered even when the row has no toggle: the type then counts as listed, and FinishTask does
  // nothing for it.
  _tasks.emplace(taskType, engine::Ref<engine::ui::Toggle>(toggle));
}

void ViewTask::FinishTask(TaskType taskType) {
  if (engine::ui::Toggle* toggle = TaskToggle(taskType)) toggle->SetIsOn(true);
}

engine::ui::Toggle* ViewTask::TaskToggle(TaskType taskType) const {
  // Null both for an unlisted type and for a toggle that no longer exists.
  auto it = _tasks.find(taskType);
  return it != _tasks.end() ? it->second.Get() : nullptr;
}

void ViewTask::Clear() {
  // Emptied even without a group, so that AddTask accepts the same types again.
  _tasks.clear();
  engine::Transform* group = _taskGroup.Get();
  if (group == nullptr) return;
  // Destruction waits for the frame's end: a row leaves the group at once so that the group
  // counts only the rows that stay.
  while (group->ChildCount() > 0) {
    engine::SceneObject& row = group->GetChild(0)->GetSceneObject();
    // Without this step ChildCount would not fall within the frame and the loop would not end.
    row.GetTransform().SetParent(nullptr);
    group->GetWorld().Destroy(row);
  }
}
