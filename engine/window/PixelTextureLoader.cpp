/*
 * Reads a whole file into memory, decodes it into a pixel texture and registers this as the asset
 * cache's texture loader. A failure gives null and a short reason, which the loader passes on.
 */
#include "engine/window/PixelTextureLoader.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {

std::unique_ptr<PixelTexture> LoadPixelTexture(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem = "no such file";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. A file that
  // cannot be opened gives an empty vector, which goes to the decoder like any other contents.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The decoder's own error would name no file; the cache reports the problem with it.
  LogCapture quiet;
  std::unique_ptr<PixelTexture> t = DecodePng(bytes, file.string());
  if (!t) problem = "not a PNG image";
  return t;
}

void RegisterPixelTextureLoader(AssetCache& cache) {
  cache.RegisterLoader<Texture>("texture", [](const AssetRequest& request) {
    AssetLoadResult result;
    std::unique_ptr<PixelTexture> t = LoadPixelTexture(request.file, result.problem);
    // Ownership moves from the unique_ptr into a shared one of the base type the loader is
    // registered for.
    if (t) result.asset = std::shared_ptr<Texture>(std::move(t));
    return result;
  });
}

}  // namespace engine
