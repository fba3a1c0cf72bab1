/*
 * Indexes the stages by number on enable, then checks the finished table. These checks log and
 * remove nothing, so a stage numbered 0 can still be looked up.
 */
#include "game/flow/AssetStage.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/flow/AssetTable.h"
#include "game/flow/NullableList.h"

void AssetStage::VisitFields(engine::FieldVisitor& v) { VisitNullableList(v, "stages", stages); }

void AssetStage::OnEnable() {
  asset_table::Fill("AssetStage.stages", stages, _stages, [](const StageData& d) { return d.stageIdx; });
  for (const auto& [idx, stage] : _stages) {
    const std::string at = "AssetStage: stage " + std::to_string(idx);
    if (idx < 1) engine::Log::Error(at + ": a stage index starts at 1 (build index 0 is the start-up scene)");
    std::set<TaskType> seen;
    for (const TaskData& t : stage->tasks) {
      if (!seen.insert(t.taskType).second) {
        engine::Log::Error(at + " lists the task " + asset_table::KeyName(t.taskType) + " twice");
      }
    }
  }
  // An empty map has no first or last element to read below.
  if (_stages.empty()) return;
  // The map is sorted, so its ends bound the search: stages 1, 2 and 5 report 3 and 4.
  for (int idx = _stages.begin()->first + 1; idx < _stages.rbegin()->first; ++idx) {
    if (_stages.count(idx) == 0) engine::Log::Error("AssetStage: stage " + std::to_string(idx) + " is missing");
  }
}

StageData* AssetStage::Get(int stageIdx) const { return asset_table::Find(_stages, stageIdx); }
