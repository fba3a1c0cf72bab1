#pragma once
// CombatResult: ends the stage with a result. Bullet time stops, the player's stage is over (no
// more input, the vignette off, the gun camera out), and the result screen is asked for.
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "game/flow/FlowEnums.h"

class CombatResultImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  CombatResultType _combatResultType = CombatResultType::NONE;

  void OnStart() override;
  // SUCCESS once the result was sent; FAILURE without the UI flow controller to send it to.
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool _sent = false;
  bool _reported = false;  // a missing part is logged once
};

class CombatResult : public Daruvex::AI::BT::Action<CombatResultImpl> {};
