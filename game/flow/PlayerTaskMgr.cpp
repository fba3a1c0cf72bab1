/*
 * Copies the active stage's task types into a map on the first frame, then tracks which of them
 * are finished. FinishTask flips an entry at most once and reports it to the UI as a pooled
 * message. CheckTask only reads the map, so the UI can rebuild its task list from the same state
 * whenever it asks.
 */
#include "game/flow/PlayerTaskMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetStage.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"

PlayerTaskMgr* PlayerTaskMgr::Find(engine::World& world) {
  engine::SceneObject* player = world.FindWithTag(UIFacadeComponent::kPlayerTag);
  return player != nullptr ? player->GetComponent<PlayerTaskMgr>() : nullptr;
}

void PlayerTaskMgr::OnFirstFrame() {
  Clear();
  const engine::Scene& scene = GetWorld().ActiveScene();
  const AssetDataMgr* data = AssetDataMgr::Instance();
  const auto* stages = data != nullptr ? dynamic_cast<const AssetStage*>(data->Get(AssetDataType::Stage)) : nullptr;
  const StageData* stage = stages != nullptr ? stages->Get(scene.BuildIndex()) : nullptr;
  if (stage == nullptr) {
    // The stage plays on; only its task list stays empty.
    engine::Log::Error("PlayerTaskMgr: no stage data for the scene '" + scene.Name() + "' (build index " +
                       std::to_string(scene.BuildIndex()) + "); the stage has no tasks");
    return;
  }
  for (const TaskData& task : stage->tasks) AddTask(task.taskType);
}

void PlayerTaskMgr::Clear() { _playerTasks.clear(); }

// try_emplace does nothing when the key exists, so a type that appears twice in the stage's list,
// or is added again later, cannot set a finished task back to unfinished.
void PlayerTaskMgr::AddTask(TaskType taskType) { _playerTasks.try_emplace(taskType, PlayerTaskData{taskType, false}); }

void PlayerTaskMgr::FinishTask(TaskType taskType) {
  auto it = _playerTasks.find(taskType);
  if (it == _playerTasks.end() || it->second.finished) return;
  // Set before the message goes out: SendMsg runs its handler at once, and a CheckTask call made
  // from there must already see the task as finished. The flag also stays set when there is no UI
  // to tell.
  it->second.finished = true;
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr) {
    engine::Log::Error(std::string("PlayerTaskMgr: no UIFacadeComponent; the task list is not told that ") +
                       std::string(ToString(taskType)) + " is finished");
    return;
  }
  MsgFinishTask* msg = MsgFinishTask::pool.Get();
  msg->taskType = taskType;
  ui->SendMsg(msg);
}

bool PlayerTaskMgr::CheckTask(TaskType taskType) const {
  auto it = _playerTasks.find(taskType);
  return it != _playerTasks.end() && it->second.finished;
}
