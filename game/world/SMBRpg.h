#pragma once
// The rocket launcher's states: the warning as the launcher is raised, the marker gone when it is
// lowered, the shown rocket back once reloaded.
// - SMBRpgStart: entered, a TIMER marker over the character and the combat screen's rocket warning.
// - SMBRpgEnd: left, the character's marker is hidden.
// - SMBReloadRpg: left, the rocket on the launcher (`fakeRocket`) shows again.
#include "game/world/SMBBase.h"

class SMBRpgStart : public SMBBase {
 public:
  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
};

class SMBRpgEnd : public SMBBase {
 public:
  void OnExit(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
};

class SMBReloadRpg : public SMBBase {
 public:
  void OnExit(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override;
};
