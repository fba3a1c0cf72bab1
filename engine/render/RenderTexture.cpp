/*
 * Keeps the size, format and sample count of a render target and a flag for whether it counts as
 * created. Create only sets the flag after checking the size, and Release clears it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Negative sizes become 0, which Create then refuses.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(std::max(width, 0), std::max(height, 0)), depthBits_(depthBits), format_(format) {}

void RenderTexture::SetAntiAliasing(int samples) {
  // Tested from the largest down, so 6 gives 4, 16 gives 8, and 0 or a negative count gives 1.
  if (samples >= 8) {
    antiAliasing_ = 8;
  } else if (samples >= 4) {
    antiAliasing_ = 4;
  } else if (samples >= 2) {
    antiAliasing_ = 2;
  } else {
    antiAliasing_ = 1;
  }
}

bool RenderTexture::Create() {
  if (width_ <= 0 || height_ <= 0) {
    Log::Error("render texture of " + std::to_string(width_) + "x" + std::to_string(height_) +
               " pixels cannot be created");
    return false;
  }
  created_ = true;
  return true;
}

void RenderTexture::Release() { created_ = false; }

}  // namespace engine
