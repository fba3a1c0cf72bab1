/*
 * Decodes an image file into a texture that keeps its pixels in memory, and registers that as the
 * asset cache's texture loader. Failures come back as null with a reason, which the loader passes
 * on in its result.
 */
#include "engine/window/ImageTexture.h"

#include <cstring>

#include <stb/stb_image.h>

#include "engine/assets/AssetCache.h"

namespace engine {

std::shared_ptr<ImageTexture> ImageTexture::Load(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem = "no such file";
    return nullptr;
  }
  int w = 0;
  int h = 0;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, so the size below is right
  // for grey and RGB pictures too.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (data == nullptr || w <= 0 || h <= 0) {
    if (data != nullptr) stbi_image_free(data);
    problem = "not a PNG image";
    return nullptr;
  }
  // Casting first makes the product a size_t; a 2 by 3 picture takes 24 bytes.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  std::memcpy(rgba.data(), data, rgba.size());
  stbi_image_free(data);
  return std::make_shared<ImageTexture>(w, h, std::move(rgba));
}

void ImageTexture::RegisterLoader(AssetCache& cache) {
  cache.RegisterLoader<Texture>("texture", [](const AssetRequest& request) {
    AssetLoadResult result;
    std::shared_ptr<ImageTexture> t = Load(request.file, result.problem);
    if (t) result.asset = std::shared_ptr<Texture>(t);
    return result;
  });
}

}  // namespace engine
