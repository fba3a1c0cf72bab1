#pragma once
// Log: writes its text to the log, as an error or as information, and succeeds.
#include <string>

#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

namespace Daruvex::AI::BT {

class LogImpl : public ActionImpl {
 public:
  std::string text;
  bool logError = false;

  TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

class Log : public Action<LogImpl> {};

}  // namespace Daruvex::AI::BT
