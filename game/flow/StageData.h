#pragma once
// A stage as the selection, loading and combat screens show it, with its tasks.
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/flow/FlowEnums.h"

class TaskData : public engine::Reflected {
 public:
  TaskType taskType = TaskType::NONE;
  std::string taskDesc;

  void VisitFields(engine::FieldVisitor& v) override;
};

// Pictures are named by their resource path; the screens load them.
class StageData : public engine::Reflected {
 public:
  // Also the build index of the stage's scene.
  int stageIdx = 0;
  std::string stageNameImg;
  float stageNameImgXMulti = 0.0f;
  float stageNameImgYMulti = 0.0f;
  std::string stageName;
  // May hold the escapes \n, \u3000 and \u00a0 as plain text; the selection screen turns them into characters.
  std::string stageDesc;
  std::string stagePicture;
  std::vector<TaskData> tasks;
  std::string hint;
  // Icon of the vehicle whose hit points the combat display shows; empty when there is none.
  std::string Craft;

  void VisitFields(engine::FieldVisitor& v) override;
};
