#pragma once
// PNG bytes to and from pixel textures (stb_image and stb_image_write). PNG stores rows from the
// top; textures keep row 0 at the bottom, so both directions flip.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/PixelTexture.h"

namespace engine {

// Empty (with an error) for a texture of no pixels.
std::vector<std::uint8_t> EncodePng(const PixelTexture& texture);
// A new RGBA texture; null (with an error naming `what`) for bytes that are not an image.
std::unique_ptr<PixelTexture> DecodePng(std::span<const std::uint8_t> bytes, std::string_view what = "image");

}  // namespace engine
