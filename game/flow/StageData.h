#pragma once
// A stage as the selection, loading and combat screens show it, with its tasks.
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"
#include "game/flow/FlowEnums.h"

class TaskData : public engine::Reflected {
 public:
  TaskType taskType = TaskType::NONE;
  std::string taskDesc;

  void VisitFields(engine::FieldVisitor& v) override;
};

class StageData : public engine::Reflected {
 public:
  // Also the build index of the stage's scene.
  int stageIdx = 0;
  engine::AssetRef<engine::Texture> stageNameImg;
  float stageNameImgXMulti = 0.0f;
  float stageNameImgYMulti = 0.0f;
  std::string stageName;
  // May hold the escapes \n, \u3000 and \u00a0 as plain text; the selection screen turns them into characters.
  std::string stageDesc;
  engine::AssetRef<engine::Texture> stagePicture;
  std::vector<TaskData> tasks;
  std::string hint;
  // Icon of the vehicle whose hit points the combat display shows; empty when there is none.
  engine::AssetRef<engine::Texture> Craft;

  void VisitFields(engine::FieldVisitor& v) override;
};
