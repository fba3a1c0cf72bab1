/*
 * Swaps or hides the stage's two bad guys as a clip starts. Each asset visits its exposed
 * references under fixed names and resolves them under the same names into the behaviour's fields,
 * which StartActions then uses. Neither behaviour overrides StopActions, so nothing here shows the
 * hidden objects again when a clip ends.
 */
#include "game/flow/cutscene/kinds/Stage7Kinds.h"

#include "game/flow/cutscene/kinds/CutsceneActions.h"

// Hides the real pair and shows the doubles in the same call, so no frame passes between the two
// changes.
void ClipBehaviourBadGuiesDead::StartActions() {
  CutsceneActions::SetShown(badGuy1, false);
  CutsceneActions::SetShown(badGuy2, false);
  CutsceneActions::SetShown(roleBadGuy1, true);
  CutsceneActions::SetShown(roleBadGuy2, true);
}

void ClipAssetBadGuiesDead::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "badGuy1", badGuy1);
  VisitField(v, "badGuy2", badGuy2);
  VisitField(v, "roleBadGuy1", roleBadGuy1);
  VisitField(v, "roleBadGuy2", roleBadGuy2);
}

void ClipAssetBadGuiesDead::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBadGuiesDead& b) const {
  // Each name must match its own field: binding a role object to badGuy1 would hide the double
  // instead of showing it.
  b.badGuy1 = context.Resolve(badGuy1, "badGuy1");
  b.badGuy2 = context.Resolve(badGuy2, "badGuy2");
  b.roleBadGuy1 = context.Resolve(roleBadGuy1, "roleBadGuy1");
  b.roleBadGuy2 = context.Resolve(roleBadGuy2, "roleBadGuy2");
}

void ClipBehaviourBusBomb::StartActions() {
  CutsceneActions::SetShown(badGuy1, false);
  CutsceneActions::SetShown(badGuy2, false);
}

void ClipAssetBusBomb::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "badGuy1", badGuy1);
  VisitField(v, "badGuy2", badGuy2);
}

void ClipAssetBusBomb::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBusBomb& b) const {
  b.badGuy1 = context.Resolve(badGuy1, "badGuy1");
  b.badGuy2 = context.Resolve(badGuy2, "badGuy2");
}
