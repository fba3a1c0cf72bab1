/*
 * Swaps the robbers for their doubles during the opening, hides their car for the escape, and
 * starts the traffic sequences by clip time. The opening's start and stop hooks share one function
 * with opposite arguments, so its swap is undone at the end, while the escape has no stop action
 * to bring the car back. The traffic keeps its place in the list with an index that only moves
 * forward.
 */
#include "game/flow/cutscene/kinds/Stage13Kinds.h"

#include "game/flow/cutscene/kinds/CutsceneActions.h"
#include "game/world/Npc.h"

// Everything here depends on the one flag, so an object added to the swap needs a line only here:
// passing `doubles` if it belongs to the cutscene, `!doubles` if it belongs to play.
void ClipBehaviourOpen13::ShowDoubles(bool doubles) {
  CutsceneActions::SetShown(roleRobber1, doubles);
  CutsceneActions::SetShown(roleRobber2, doubles);
  CutsceneActions::SetShown(roleRobber3, doubles);
  CutsceneActions::SetShown(CutsceneActions::ObjectOf(robber1), !doubles);
  CutsceneActions::SetShown(CutsceneActions::ObjectOf(robber2), !doubles);
  CutsceneActions::SetShown(CutsceneActions::ObjectOf(robber3), !doubles);
  CutsceneActions::SetShown(floorMoneys, !doubles);
}

void ClipBehaviourOpen13::StartActions() { ShowDoubles(true); }
void ClipBehaviourOpen13::StopActions() { ShowDoubles(false); }

void ClipAssetOpen13::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "roleRobber1", roleRobber1);
  VisitField(v, "roleRobber2", roleRobber2);
  VisitField(v, "roleRobber3", roleRobber3);
  VisitField(v, "robber1", robber1);
  VisitField(v, "robber2", robber2);
  VisitField(v, "robber3", robber3);
  VisitField(v, "floorMoneys", floorMoneys);
}

void ClipAssetOpen13::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen13& b) const {
  b.roleRobber1 = context.Resolve(roleRobber1, "roleRobber1");
  b.roleRobber2 = context.Resolve(roleRobber2, "roleRobber2");
  b.roleRobber3 = context.Resolve(roleRobber3, "roleRobber3");
  b.robber1 = context.Resolve(robber1, "robber1");
  b.robber2 = context.Resolve(robber2, "robber2");
  b.robber3 = context.Resolve(robber3, "robber3");
  b.floorMoneys = context.Resolve(floorMoneys, "floorMoneys");
}

void ClipBehaviourEscape::StartActions() { CutsceneActions::SetShown(robberCar, false); }

void ClipAssetEscape::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "robberCar", robberCar);
}

void ClipAssetEscape::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourEscape& b) const {
  b.robberCar = context.Resolve(robberCar, "robberCar");
}

void ClipBehaviourRandomVehicles::FrameActions(double t) {
  if (_curIdx >= static_cast<int>(subClips.size())) return;
  const SubClipData& entry = subClips[static_cast<std::size_t>(_curIdx)];
  // Only the current entry is looked at, so a late one holds back those behind it. With times 2, 2
  // and 5, a frame at 2.1 starts the first, the next frame the second, and the third waits for 5.
  // Listed as 5 then 2, both wait for 5.
  if (entry.time > t) return;
  // An entry whose director is missing (reported when the graph was built) is passed over.
  if (engine::SequenceDirector* sub = entry.subCG.Get()) sub->Play();
  // Moves on even when there was no director to play; otherwise one missing director would block
  // the rest of the list.
  ++_curIdx;
}

void ClipAssetRandomVehicles::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "sceneRefSubClips", sceneRefSubClips);
}

void ClipAssetRandomVehicles::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourRandomVehicles& b) const {
  b.subClips = MakeSubClips(sceneRefSubClips, context);
}
