/*
 * Registers the records and Scroll by name, then hands over to RegisterCutsceneClipKinds for the
 * clip assets. The strings are document names, so renaming one breaks documents that use it.
 */
#include "game/flow/cutscene/CutsceneTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/flow/cutscene/CutsceneRecords.h"
#include "game/flow/cutscene/Scroll.h"
#include "game/flow/cutscene/kinds/ClipKindTypes.h"

void RegisterCutsceneTypes(engine::TypeRegistry& registry) {
  registry.Register<Dialog>("Dialog");
  registry.Register<SceneRefDialog>("SceneRefDialog");
  registry.Register<SubClipData>("SubClipData");
  registry.Register<SceneRefSubClipData>("SceneRefSubClipData");
  registry.Register<Scroll>("Scroll");
  RegisterCutsceneClipKinds(registry);
}
