/*
 * Shows the sniper when the clip stops; the asset lists that binding and resolves it into the
 * behaviour it builds.
 */
#include "game/flow/cutscene/kinds/Stage5Kinds.h"

#include "game/flow/cutscene/kinds/CutsceneActions.h"

void ClipBehaviourOpen5::StopActions() { CutsceneActions::SetShown(sniper, true); }

void ClipAssetOpen5::VisitFields(engine::FieldVisitor& v) {
  // Without this call the visit would miss the fields the base asset visits itself.
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "sniper", sniper);
}

void ClipAssetOpen5::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen5& b) const {
  b.sniper = context.Resolve(sniper, "sniper");
}
