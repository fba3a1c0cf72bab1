/*
 * Ties two components to the names documents use for them, so renaming a class must leave its
 * string here as it is.
 */
#include "framework/foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/foundation/pattern/GlobalSceneObject.h"
#include "framework/foundation/scene/SceneMgr.h"

namespace Daruvex {

void RegisterFoundationTypes(engine::TypeRegistry& registry) {
  registry.Register<Pattern::GlobalSceneObject>("Daruvex.Pattern.GlobalSceneObject");
  registry.Register<Scene::SceneMgr>("Daruvex.Scene.SceneMgr");
}

}  // namespace Daruvex
