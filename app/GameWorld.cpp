/*
 * Fills a world with its services one after another and hands the scene loader back to the caller.
 * Order matters where one step uses another: the content library goes in before the loader that
 * takes a reference to it. Loading a scene is left to the caller.
 */
#include "app/GameWorld.h"

#include "engine/assets/AssetCache.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/platform/AppServices.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSetup.h"
#include "framework/ui/FrameworkUiTypes.h"

engine::SceneLoader& InstallGameServices(engine::World& world, const engine::TypeRegistry& types,
                                         const std::filesystem::path& dataDir,
                                         const std::filesystem::path& contentRoot, int screenWidth, int screenHeight) {
  world.AddSystem<engine::AppServices>(world, dataDir);
  // An empty directory stays empty: joined with the file name it would become a relative path, and
  // the preferences would land in the working directory.
  world.AddSystem<engine::PreferencesStore>(dataDir.empty() ? dataDir : dataDir / engine::PreferencesStore::kFileName);
  auto& content = world.AddSystem<engine::ContentLibrary>(world, contentRoot, types);
  content.InstallFallbackCloner();
  engine::AssetCache& assets = engine::AssetCache::Of(world);
  engine::RegisterAudioAssetLoaders(assets);
  engine::MediaAssetLoaders::Register(assets);
  Daruvex::UI::RegisterFrameworkUiAssetLoaders(assets);
  engine::GuiSystem::Of(world);
  auto& loader = world.AddSystem<engine::SceneLoader>(world, content);
  world.AddSystem<engine::DisplaySystem>(screenWidth, screenHeight);
  engine::ui::InstallUi(world);
  return loader;
}
