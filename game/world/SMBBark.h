#pragma once
// A bark: once a visit, past the middle of the state, a sound that hearing within 20 units notices.
#include "game/world/SMBBase.h"

class SMBBark : public SMBBase {
 public:
  static constexpr float kBarkRange = 20.0f;

  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;

 protected:
  bool _barked = false;
};
