/*
 * Handles the stage's own Frank around three cutscenes: he is placed and shown when his appearance
 * ends, and hidden when either death scene starts. Neither death scene has a stop action, so
 * nothing here shows him again afterwards.
 */
#include "game/flow/cutscene/kinds/Stage1Kinds.h"

#include "game/flow/cutscene/kinds/CutsceneActions.h"

void ClipBehaviourHenryBossAppear::StopActions() { CutsceneActions::MoveToPoseAndShow(frank, roleFrank); }

void ClipAssetHenryBossAppear::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "roleFrank", roleFrank);
  VisitField(v, "frank", frank);
}

void ClipAssetHenryBossAppear::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourHenryBossAppear& b) const {
  b.roleFrank = context.Resolve(roleFrank, "roleFrank");
  b.frank = context.Resolve(frank, "frank");
}

void ClipBehaviourFrankDead::StartActions() { CutsceneActions::SetShown(frank, false); }

void ClipBehaviourFrankDead::FrameActions(double t) {
  engine::SceneObject* pistol = henryPistol.Get();
  // No flag records that the time has passed. The active test skips the call once the pistol is
  // hidden, and also means that a pistol switched on again later is hidden on the next frame. With
  // the default time of 0, it goes on the first frame at or after zero.
  if (pistol != nullptr && pistol->ActiveSelf() && t >= henryPistolHideTime) pistol->SetActive(false);
}

void ClipAssetFrankDead::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "frank", frank);
  VisitField(v, "henryPistol", henryPistol);
  VisitField(v, "henryPistolHideTime", henryPistolHideTime);
}

void ClipAssetFrankDead::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourFrankDead& b) const {
  b.frank = context.Resolve(frank, "frank");
  b.henryPistol = context.Resolve(henryPistol, "henryPistol");
  b.henryPistolHideTime = henryPistolHideTime;
}

void ClipBehaviourBossKillHenry::StartActions() { CutsceneActions::SetShown(frank, false); }

void ClipAssetBossKillHenry::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "frank", frank);
}

void ClipAssetBossKillHenry::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossKillHenry& b) const {
  b.frank = context.Resolve(frank, "frank");
}
