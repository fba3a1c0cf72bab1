#pragma once
// The villain lets his hostage go and then shoots her: entered, the hostage's "Release"; from half
// the state on, the villain's own "Shoot"; from 0.6 on, the hostage dies (Villain::KillHostage).
// Each happens once a visit, and none once the villain is HIT.
#include "engine/core/Ref.h"
#include "game/world/SMBBase.h"

class Villain;

class SMBVillainRelease : public SMBBase {
 public:
  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnMove(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 protected:
  engine::Ref<Villain> villain;

 private:
  bool shot_ = false;
  bool killed_ = false;
};
