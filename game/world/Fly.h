#pragma once
// Flies its object round a path at a steady pace, one lap every `_timePerLoop` seconds of game
// time. Disabling it (a helicopter that is hit) holds the lap; enabling it again resumes there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Daruvex::Movement {
class PathMgr;
}

class Fly : public engine::CopyableComponent<Fly> {
 public:
  float _timePerLoop = 60.0f;  // seconds of scaled time for one lap
  engine::Ref<Daruvex::Movement::PathMgr> _pathMgr;
  float _elapseTime = 0.0f;  // scaled time flown so far

  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool reportedBadData_ = false;
};
