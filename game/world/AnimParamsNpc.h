/*
 * Holds one integer id per animator parameter, all of them 0 until OnCreate fills them together.
 */
#pragma once
// The animator parameter ids of a non-player character.
#include "game/world/AnimParams.h"

class AnimParamsNpc final : public engine::CopyableComponent<AnimParamsNpc, AnimParams> {
 public:
  // The 0 only marks an id not yet computed; read before OnCreate, all parameters look alike.
  int agentStateParamID = 0;
  int movingParamID = 0;
  int shootParamID = 0;
  int agentPoseParamID = 0;
  int coverStatusParamID = 0;
  int rndValParamID = 0;
  int injuryParamID = 0;
  int deadParamID = 0;
  int ladderUpStartParamID = 0;
  int ladderUpEndParamID = 0;
  int ladderDownStartParamID = 0;
  int ladderDownEndParamID = 0;
  int jumpStartParamID = 0;
  int jumpEndParamID = 0;
  int fallParamID = 0;
  int landParamID = 0;
  int releaseParamID = 0;
  int frozenParamID = 0;
  int dodgeParamID = 0;
  int reloadParamID = 0;
  int verticalAngleToTargetParamID = 0;
  int civilianDutyParamID = 0;
  int civilianCombatParamID = 0;
  int waitStartParamID = 0;
  int waitEndParamID = 0;
  int callAlertParamID = 0;
  int tauntParamID = 0;
  int throwParamID = 0;

  // A field added above needs its own assignment in this override, or it stays 0.
  void OnCreate() override;
};
