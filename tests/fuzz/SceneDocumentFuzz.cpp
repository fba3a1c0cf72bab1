// Scene and template documents, read as content is: the shared JSON reading path, then the
// document builder with every game type and the shipped templates at hand.
#include "engine/assets/AssetCache.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSetup.h"
#include "framework/ui/FrameworkUiTypes.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::InitializeForContent(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<engine::Json> doc = fuzz::Document(data, size);
  if (!doc) return 0;
  engine::World world;
  world.AddSystem<engine::AppServices>(world, fuzz::ScratchDir());
  auto& content = world.AddSystem<engine::ContentLibrary>(world, fuzz::SourceDir() / "content", fuzz::GameTypes());
  content.InstallFallbackCloner();
  engine::AssetCache& assets = engine::AssetCache::Of(world);
  engine::RegisterAudioAssetLoaders(assets);
  engine::MediaAssetLoaders::Register(assets);
  Daruvex::UI::RegisterFrameworkUiAssetLoaders(assets);
  world.AddSystem<engine::DisplaySystem>(1280, 720);
  engine::ui::InstallUi(world);
  // A document with a "root" is a template; anything else is read as a scene.
  if (doc->is_object() && doc->contains("root")) {
    engine::DocumentBuilder builder(world, fuzz::GameTypes(), &content);
    builder.BuildTemplate(*doc, "fuzz.json", nullptr);
  } else {
    content.BuildScene(*doc, "fuzz.json", world.ActiveScene());
  }
  return 0;
}
