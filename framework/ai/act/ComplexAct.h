#pragma once
// Base of multi-step acts. The owner calls OnBegin once, OnUpdate every frame, OnEvent for each
// event and OnEnd once, then reads ResultCode, whose meaning subclasses define.
#include "framework/ai/act/IComplexAct.h"

namespace Daruvex::AI {

class ComplexAct : public IComplexAct {
 public:
  int ResultCode() const { return resultCode_; }
  void SetResultCode(int code) { resultCode_ = code; }

  void OnBegin(ComplexActEvent* /*actEvent*/) override {}
  void OnEnd() override {}
  bool OnEvent(ComplexActEvent& /*actEvent*/) override { return false; }
  void OnUpdate() override {}

 protected:
  ComplexAct() = default;

 private:
  int resultCode_ = 0;
};

}  // namespace Daruvex::AI
