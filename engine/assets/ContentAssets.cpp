/*
 * Runs the content library's reads inside an AssetFileScope, so references that fail meanwhile are
 * reported against the document being read. The scope lasts until the library call has returned,
 * then puts back the previous name, which lets one read happen within another.
 */
#include "engine/assets/ContentAssets.h"

#include "engine/assets/AssetCache.h"

namespace engine {

namespace {
std::string FileOf(const ContentLibrary& library, const char* dir, const std::string& name) {
  return (library.Root() / dir / (name + ".json")).string();
}
}  // namespace

Reflected* ContentAssets::DataAsset(ContentLibrary& library, const std::string& name) {
  AssetFileScope scope(AssetCache::Of(library.GetWorld()), FileOf(library, "assets", name));
  return library.DataAsset(name);
}

bool ContentAssets::BuildScene(ContentLibrary& library, const std::string& sceneName, Scene& scene) {
  std::string file;
  auto doc = library.SceneDocument(sceneName, file);
  if (!doc) return false;
  // Opened only now because `file` is filled in by the SceneDocument call.
  AssetFileScope scope(AssetCache::Of(library.GetWorld()), file);
  return library.BuildScene(*doc, file, scene);
}

SceneObject* ContentAssets::InstantiateTemplate(ContentLibrary& library, const std::string& name, Transform* parent) {
  AssetFileScope scope(AssetCache::Of(library.GetWorld()), FileOf(library, "templates", name));
  return library.InstantiateTemplate(name, parent);
}

}  // namespace engine
