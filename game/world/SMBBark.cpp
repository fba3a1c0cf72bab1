/*
 * Re-arms a flag on entering the state and lets the first update past the middle sound the bark.
 */
#include "game/world/SMBBark.h"

#include "game/world/Npc.h"

void SMBBark::OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);
  _barked = false;
}

void SMBBark::OnUpdate(engine::Animator&, const engine::StateInfo& stateInfo, int) {
  Npc* n = npc.Get();
  // In a state 2 seconds long this passes just after 1 second.
  if (_barked || n == nullptr || stateInfo.normalizedTime <= 0.5f) return;
  n->MakeSound(kBarkRange, MakeSoundType::BARK);
  _barked = true;
}
