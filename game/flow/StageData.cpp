/*
 * Hands the fields of a task and of a stage to a visitor, each under a string key spelled like its
 * member; the keys are separate literals, so renaming a member does not change its key.
 */
#include "game/flow/StageData.h"

void TaskData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "taskType", taskType);
  engine::VisitField(v, "taskDesc", taskDesc);
}

void StageData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "stageIdx", stageIdx);
  engine::VisitField(v, "stageNameImg", stageNameImg);
  engine::VisitField(v, "stageNameImgXMulti", stageNameImgXMulti);
  engine::VisitField(v, "stageNameImgYMulti", stageNameImgYMulti);
  engine::VisitField(v, "stageName", stageName);
  engine::VisitField(v, "stageDesc", stageDesc);
  engine::VisitField(v, "stagePicture", stagePicture);
  engine::VisitField(v, "tasks", tasks);
  engine::VisitField(v, "hint", hint);
  engine::VisitField(v, "Craft", Craft);
}
