#pragma once
// Switch: a condition fixed in the document.
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"

namespace Daruvex::AI::BT {

class SwitchImpl : public ConditionalImpl {
 public:
  bool ret = false;

  bool Check() override { return ret; }
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "ret", ret); }
};

class Switch : public Conditional<SwitchImpl> {};

}  // namespace Daruvex::AI::BT
