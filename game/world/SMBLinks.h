#pragma once
// States over the navigation mesh's links.
// - SMBJump: while the agent is on a link, the character faces along it (level).
// - SMBLadder: on every move step on a link, the character turns towards the rotation of the
//   ladder's start transform, fast (a blend factor of frame time x 200, so about at once).
#include "game/world/SMBBase.h"

class SMBJump : public SMBBase {
 public:
  void OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
};

class SMBLadder : public SMBBase {
 public:
  void OnMove(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
};
