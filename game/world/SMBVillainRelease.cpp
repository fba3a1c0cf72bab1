/*
 * Times the release and the killing of a hostage by the progress of the villain's animation.
 * OnEnter finds the villain, rearms the two once-only flags and triggers the hostage's animator;
 * OnMove then fires the later steps as their times pass.
 */
#include "game/world/SMBVillainRelease.h"

#include "engine/animation/Animator.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/Villain.h"

void SMBVillainRelease::OnEnter(engine::Animator& animator, const engine::StateInfo&, int) {
  villain = animator.GetComponent<Villain>();
  shot_ = killed_ = false;
  Villain* v = villain.Get();
  if (v == nullptr) return;  // the hostage plays the same controller
  const Npc* hostage = v->hostage.Get();
  engine::Animator* hostageAnimator = hostage != nullptr ? hostage->Animator() : nullptr;
  const AnimParamsNpc* ids = hostage != nullptr ? hostage->AnimParams() : nullptr;
  if (hostageAnimator == nullptr || ids == nullptr) {
    npc = v;
    WarnOnce("releases no hostage: none with an animator");
    return;
  }
  hostageAnimator->SetTrigger(ids->releaseParamID);
}

void SMBVillainRelease::OnMove(engine::Animator& animator, const engine::StateInfo& stateInfo, int) {
  Villain* v = villain.Get();
  // Tested before both steps: a villain hit at 0.55 has already triggered his shot, but the
  // hostage lives.
  if (v == nullptr || v->agentState == AgentState::HIT) return;
  // A trigger set again every step would fire its transitions again: each once a visit.
  if (!shot_ && stateInfo.normalizedTime >= 0.5f) {
    shot_ = true;
    if (const AnimParamsNpc* ids = v->AnimParams()) animator.SetTrigger(ids->shootParamID);
  }
  // Not an else branch: a step from 0.4 to 0.7 triggers the shot and kills in the same call.
  if (!killed_ && stateInfo.normalizedTime >= 0.6f) {
    killed_ = true;
    v->KillHostage();
  }
}
