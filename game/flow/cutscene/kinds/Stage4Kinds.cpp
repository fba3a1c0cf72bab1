/*
 * Puts up the scope mask for the opening and swaps characters with their doubles in all three
 * cutscenes. The opening swaps at its end, giving the stage back its own Henry, while the two
 * killings swap at their start and leave the doubles in place, having no stop action.
 */
#include "game/flow/cutscene/kinds/Stage4Kinds.h"

#include "game/flow/cutscene/kinds/CutsceneActions.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/Npc.h"

// The cutscene mode is on by now (the shared start steps ran), so the mask goes over the overlay.
void ClipBehaviourOpen4::StartActions() { SendToUI(MsgDisplayTelescope::pool.Get(), "the scope mask"); }

// The double is hidden first but stays the source of the pose Henry takes, so it must still be
// there for the second call.
void ClipBehaviourOpen4::StopActions() {
  CutsceneActions::SetShown(roleHenry, false);
  CutsceneActions::MoveToPoseAndShow(henry, roleHenry);
}

void ClipAssetOpen4::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "roleHenry", roleHenry);
  VisitField(v, "henry", henry);
}

void ClipAssetOpen4::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen4& b) const {
  b.roleHenry = context.Resolve(roleHenry, "roleHenry");
  b.henry = context.Resolve(henry, "henry");
}

void ClipBehaviourKillerDead::StartActions() {
  CutsceneActions::SetShown(killer, false);
  CutsceneActions::SetShown(roleKiller, true);
}

void ClipAssetKillerDead::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "killer", killer);
  VisitField(v, "roleKiller", roleKiller);
}

void ClipAssetKillerDead::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourKillerDead& b) const {
  b.killer = context.Resolve(killer, "killer");
  b.roleKiller = context.Resolve(roleKiller, "roleKiller");
}

// Here `henry` is a plain scene object, so his character is looked up as a component. The state is
// set before he is hidden, and the swap below runs even if he has no Npc.
void ClipBehaviourKillerKillHenry::StartActions() {
  if (engine::SceneObject* h = henry.Get()) {
    if (Npc* npc = h->GetComponent<Npc>()) {
      npc->agentState = AgentState::HIT;
    } else {
      LogError("'henry' (" + h->Name() + ") is no character; only his double is swapped in");
    }
  }
  CutsceneActions::SetShown(henry, false);
  CutsceneActions::SetShown(roleHenry, true);
}

void ClipAssetKillerKillHenry::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "henry", henry);
  VisitField(v, "roleHenry", roleHenry);
}

void ClipAssetKillerKillHenry::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourKillerKillHenry& b) const {
  b.henry = context.Resolve(henry, "henry");
  b.roleHenry = context.Resolve(roleHenry, "roleHenry");
}
