/*
 * Reads a clip's shared fields and hands their resolved values to its behaviour. The constructor's
 * steps choose which fields are visited; the rest keep their defaults.
 */
#include "game/flow/cutscene/CutsceneClipAsset.h"

#include "engine/sequence/ClipGraphContext.h"

void CutsceneClipAsset::VisitFields(engine::FieldVisitor& v) {
  if (steps_.cutsceneMode) {
    VisitField(v, "cgCam", cgCam);
    VisitField(v, "director", director);
  }
  if (steps_.finalShot) VisitField(v, "finalVCam", finalVCam);
  if (steps_.speaksDialog) VisitField(v, "sceneRefDialogs", sceneRefDialogs);
}

void CutsceneClipAsset::BuildShared(engine::ClipGraphContext& context, CutsceneClipBehaviour& behaviour) const {
  behaviour.cgCamera = context.Resolve(cgCam, "cgCam");
  // The test is whether a director was named, not whether it resolved, so a missing one gets no
  // fallback.
  behaviour.director = director.IsSet() ? context.Resolve(director, "director") : &context.Director();
  behaviour.finalVCam = context.Resolve(finalVCam, "finalVCam");
  behaviour.dialogs = MakeDialogs(sceneRefDialogs);
}
