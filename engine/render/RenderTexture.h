#pragma once
// A texture that a camera renders into. Headless: created and released are recorded only.
#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat : int { ARGB32 = 0, DEPTH = 1, ARGB_HALF = 2, DEFAULT = 7 };

class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int DepthBits() const { return depthBits_; }
  RenderTextureFormat Format() const { return format_; }
  // Samples per pixel of the colour buffer: 1, 2, 4 or 8 (others are rounded down to one of those).
  int AntiAliasing() const { return antiAliasing_; }
  void SetAntiAliasing(int samples);

  // Allocates the buffers; true once created. Releasing frees them; the object stays usable.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

 private:
  int depthBits_ = 0;
  RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
  int antiAliasing_ = 1;
  bool created_ = false;
};

}  // namespace engine
