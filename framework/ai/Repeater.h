/*
 * Pairs a decorator with its settings: the parameter object holds the time limit and the status to
 * give on expiry, while the running deadline stays in the node.
 */
#pragma once
// Bounds the running time of its child, in time since the scene was loaded.
#include <memory>

#include "framework/ai/Decorator.h"

namespace Daruvex::AI::BT {

class RepeaterParams : public engine::Reflected {
 public:
  float time = 5.0f;  // seconds
  TaskStatus returnStatusOnExpire = TaskStatus::SUCCESS;

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "time", time);
    engine::VisitField(v, "returnStatusOnExpire", returnStatusOnExpire);
  }
};

class Repeater : public Decorator {
 public:
  // OnStart and Decorate dereference this unchecked; SetTaskParams replaces it only with a
  // non-null object.
  std::unique_ptr<RepeaterParams> taskParams = std::make_unique<RepeaterParams>();

  void OnStart() override;
  TaskStatus Decorate(TaskStatus childStatus) override;

  engine::Reflected* TaskParams() override { return taskParams.get(); }
  std::unique_ptr<engine::Reflected> NewTaskParams() const override { return std::make_unique<RepeaterParams>(); }
  bool SetTaskParams(std::unique_ptr<engine::Reflected> params) override;

 private:
  // An absolute scene time, not the time left.
  float _expireTimer = 0.0f;
};

}  // namespace Daruvex::AI::BT
