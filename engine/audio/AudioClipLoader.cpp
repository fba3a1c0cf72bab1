/*
 * Turns a sound file into a clip, falling back to silence of the declared length so that callers
 * get a clip even when the file is missing or broken. LoadAsset serves the cache and only
 * describes the problem in its result; Load calls it directly, bypassing the cache, and therefore
 * logs the problem itself.
 */
#include "engine/audio/AudioClipLoader.h"

#include <system_error>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace engine {

AssetLoadResult AudioClipLoader::LoadAsset(const AssetRequest& request) {
  AssetLoadResult result;
  // "media/ui/enter.wav" gives the name "enter".
  const std::string name = std::filesystem::path(request.path).stem().string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(request.file, ec)) {
    result.asset = AudioClip::Silent(name, request.declaredLength);
    result.standIn = true;
    result.problem = "no such sound file; playing silence for " + std::to_string(request.declaredLength) + " s";
    return result;
  }
  std::string error;
  auto wav = WavReader::ReadFile(request.file, error);
  if (!wav) {
    result.asset = AudioClip::Silent(name, request.declaredLength);
    result.standIn = true;
    // The file exists but cannot be decoded, so this is logged as an error rather than a warning.
    result.standInIsError = true;
    result.problem = "unreadable sound file (" + error + "); playing silence";
    return result;
  }
  result.asset = std::make_shared<AudioClip>(name, wav->channels, wav->frequency, std::move(wav->samples));
  return result;
}

std::shared_ptr<AudioClip> AudioClipLoader::Load(const std::filesystem::path& file, float declaredLength) {
  AssetRequest request;
  request.path = file.string();
  request.file = file;
  request.declaredLength = declaredLength;
  AssetLoadResult r = LoadAsset(request);
  if (r.standIn) {
    const std::string text = file.string() + ": " + r.problem;
    if (r.standInIsError) {
      Log::Error(text);
    } else {
      Log::Warning(text);
    }
  }
  // The cast holds because LoadAsset puts an AudioClip in the result on each of its return paths.
  return std::static_pointer_cast<AudioClip>(r.asset);
}

void AudioClipLoader::Register(AssetCache& cache) { cache.RegisterLoader<AudioClip>("clip", &AudioClipLoader::LoadAsset); }

}  // namespace engine
