/*
 * Hides the truck's double and sets the train sound to full volume when the opening stops; the
 * asset resolves both objects into the behaviour beforehand.
 */
#include "game/flow/cutscene/kinds/Stage9Kinds.h"

#include "engine/audio/AudioSource.h"
#include "game/flow/cutscene/kinds/CutsceneActions.h"

void ClipBehaviourOpen9::StopActions() {
  CutsceneActions::SetShown(roleTruck, false);
  // Sets 1.0 outright, whatever the volume was before; without a bound source this step is
  // skipped.
  if (engine::AudioSource* sound = trainSound.Get()) sound->volume = 1.0f;
}

void ClipAssetOpen9::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "roleTruck", roleTruck);
  VisitField(v, "trainSound", trainSound);
}

void ClipAssetOpen9::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen9& b) const {
  b.roleTruck = context.Resolve(roleTruck, "roleTruck");
  b.trainSound = context.Resolve(trainSound, "trainSound");
}
