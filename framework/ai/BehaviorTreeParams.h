#pragma once
// Settings of one tree, stored as the document's BTParams.
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace Daruvex::AI::BT {

class BehaviorTreeParams : public engine::Reflected {
 public:
  bool restartOnTurnCompleted = false;
  // Written from the blackboard's keys when the tree is saved.
  std::vector<std::string> shareVariableNames;

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "restartOnTurnCompleted", restartOnTurnCompleted);
    engine::VisitField(v, "shareVariableNames", shareVariableNames);
  }
};

}  // namespace Daruvex::AI::BT
