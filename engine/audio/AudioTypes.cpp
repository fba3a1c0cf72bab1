/*
 * Connects the audio code to content loading: component types go into the given registry, and the
 * clip loader is registered with the given asset cache.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
}

void RegisterAudioAssetLoaders(AssetCache& cache) { AudioClipLoader::Register(cache); }

}  // namespace engine
