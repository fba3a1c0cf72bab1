/*
 * Sets an animator parameter from outside the class: the free functions read the character's
 * animator and id holder through its public getters, as Npc's own setters are protected.
 */
#include "game/world/NpcAnimatorParams.h"

#include "engine/animation/Animator.h"
#include "game/world/Npc.h"

void SetNpcTrigger(const Npc& npc, int AnimParamsNpc::*param) {
  engine::Animator* animator = npc.Animator();
  const AnimParamsNpc* ids = npc.AnimParams();
  if (animator != nullptr && ids != nullptr) animator->SetTrigger(ids->*param);
}

void SetNpcInteger(const Npc& npc, int AnimParamsNpc::*param, int value) {
  engine::Animator* animator = npc.Animator();
  const AnimParamsNpc* ids = npc.AnimParams();
  if (animator != nullptr && ids != nullptr) animator->SetInteger(ids->*param, value);
}
