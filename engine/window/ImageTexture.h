#pragma once
// A texture with its pixels, for drawing in a window: PNG images decoded with stb_image.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class AssetCache;

class ImageTexture final : public Texture {
 public:
  // RGBA, rows top first.
  ImageTexture(int width, int height, std::vector<std::uint8_t> rgba)
      : Texture(width, height), rgba_(std::move(rgba)) {}

  const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

  // Null and the reason in `problem` when the file is not a readable image.
  static std::shared_ptr<ImageTexture> Load(const std::filesystem::path& file, std::string& problem);
  // Replaces the cache's "texture" loader by one that keeps the pixels (sprites share it).
  static void RegisterLoader(AssetCache& cache);

 private:
  std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
