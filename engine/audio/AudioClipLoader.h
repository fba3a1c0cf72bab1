#pragma once
// Audio clips from WAV files under the content directory ("media/ui/enter.wav"). A missing file
// gives a silent clip of the declared length with a warning; a broken one the same with an error.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipLoader {
 public:
  // The clip of `file`, named after the file's stem; reports problems itself.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, float declaredLength);
  // The cache's loader of clip references.
  static AssetLoadResult LoadAsset(const AssetRequest& request);
  // Adds the clip loader to `cache`.
  static void Register(AssetCache& cache);
};

}  // namespace engine
