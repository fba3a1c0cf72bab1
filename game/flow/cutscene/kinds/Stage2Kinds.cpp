/*
 * Releases the villain's hostage at a set clip time, with a flag to keep it to one release.
 */
#include "game/flow/cutscene/kinds/Stage2Kinds.h"

#include "game/world/Villain.h"

void ClipBehaviourSecurityEye::FrameActions(double t) {
  Villain* v = villain.Get();
  // Without a villain the flag stays false, so Crashed() reports a release that was really made,
  // not just a time reached.
  if (v == nullptr || _crashed || t < crashTime) return;
  v->Release();
  _crashed = true;
}

void ClipAssetSecurityEye::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "villain", villain);
  VisitField(v, "crashTime", crashTime);
}

void ClipAssetSecurityEye::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourSecurityEye& b) const {
  b.villain = context.Resolve(villain, "villain");
  b.crashTime = crashTime;
}
