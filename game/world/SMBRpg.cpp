/*
 * Ties the rocket's visible signs to animator states: the start state raises the timer arrow and
 * the screen warning, the end state takes the arrow down as it exits, and the reload state shows
 * the carried rocket again.
 */
#include "game/world/SMBRpg.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/View.h"
#include "game/flow/UIEnums.h"
#include "game/flow/screens/ViewCombat.h"
#include "game/world/ArrowMgr.h"
#include "game/world/Npc.h"

void SMBRpgStart::OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);
  Npc* n = npc.Get();
  if (n == nullptr) return;
  // Shown before the screen is looked up, so the arrow appears even when there is no combat
  // screen.
  if (ArrowMgr* arrows = ArrowMgr::Instance()) arrows->ShowArrow(n->GetSceneObject(), ArrowType::TIMER, n->arrowOffset);
  auto* combat = dynamic_cast<ViewCombat*>(Daruvex::UI::View::Get(static_cast<int>(UIType::VIEW_COMBAT)));
  if (combat == nullptr) {
    WarnOnce("no combat screen to show the rocket warning on");
    return;
  }
  combat->DisplayRpgWarn();
}

void SMBRpgEnd::OnExit(engine::Animator&, const engine::StateInfo&, int) {
  Npc* n = npc.Get();
  if (n == nullptr) return;
  if (ArrowMgr* arrows = ArrowMgr::Instance()) arrows->HideArrow(n->GetSceneObject());
}

void SMBReloadRpg::OnExit(engine::Animator&, const engine::StateInfo&, int) {
  const Npc* n = npc.Get();
  // Done on exit, so the rocket appears when the reload state is left, even if it was cut short.
  if (engine::SceneObject* rocket = n != nullptr ? n->fakeRocket.Get() : nullptr) rocket->SetActive(true);
}
