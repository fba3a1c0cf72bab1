#pragma once
// Textures for a window keep their pixels: the "texture" loader of the asset cache is replaced by
// one that decodes PNG files into pixel textures (sprites load their texture through it too).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/PixelTexture.h"

namespace engine {

class AssetCache;

// Null and the reason in `problem` when the file is no readable image.
std::unique_ptr<PixelTexture> LoadPixelTexture(const std::filesystem::path& file, std::string& problem);
void RegisterPixelTextureLoader(AssetCache& cache);

}  // namespace engine
