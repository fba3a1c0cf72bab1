#pragma once
// LookAtAlertman: shows the player who raised the alarm, on every start: the first listed
// character that has a target, or the middle between it and the corpse its sight found. With no
// such character the look goes where the previous one went.
#include <vector>

#include "framework/ai/SharedSceneObject.h"
#include "game/world/PlayerLook.h"

class LookAtAlertmanImpl : public PlayerLookImpl {
 public:
  std::vector<Daruvex::AI::BT::SharedSceneObject> _alertmen;

  LookAtAlertmanImpl() : PlayerLookImpl("LookAtAlertman") {}
  void OnStart() override;
  // FAILURE without a player.
  Daruvex::AI::BT::TaskStatus Run() override { return RunLook(); }
  void VisitFields(engine::FieldVisitor& v) override;
};

class LookAtAlertman : public Daruvex::AI::BT::Action<LookAtAlertmanImpl> {};
