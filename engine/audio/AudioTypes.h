#pragma once
// Registers the audio components under their document names ("AudioSource", "AudioListener").
namespace engine {

class TypeRegistry;
class AssetCache;

void RegisterAudioTypes(TypeRegistry& registry);
// The clip loader, for clip references in documents.
void RegisterAudioAssetLoaders(AssetCache& cache);

}  // namespace engine
