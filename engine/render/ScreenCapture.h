#pragma once
// Reading what a camera shows into a texture and writing it as PNG. The window installs a frame
// source that reads its framebuffer; headless, where nothing is drawn, a camera's picture is a
// frame filled with its clear colour.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Rect.h"
#include "engine/render/PixelTexture.h"

namespace engine {

class Camera;
class World;

class ScreenCapture final : public WorldSystem {
 public:
  // Fills `out` (already sized) with the drawn pixels of `pixels` of the screen; false when the
  // source cannot read them.
  using FrameSource = std::function<bool(const Rect& pixels, PixelTexture& out)>;

  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}

  // The world's capture service, added on first use.
  static ScreenCapture& Of(World& world);

  void SetFrameSource(FrameSource source) { source_ = std::move(source); }
  bool HasFrameSource() const { return static_cast<bool>(source_); }

  // A new texture of the camera's viewport in pixels holding its picture. Null (with an error)
  // for a viewport of no pixels.
  std::unique_ptr<PixelTexture> CaptureCamera(const Camera& camera) const;

  // The texture as PNG bytes, its bottom row last as PNG stores rows top first; empty (with an
  // error) for a texture of no pixels.
  static std::vector<std::uint8_t> EncodeToPng(const PixelTexture& texture);
  // Writes `bytes` to `path` exactly as named, replacing any file there without ever leaving half
  // a file; false with an error when it cannot be written.
  static bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

 private:
  FrameSource source_;
};

}  // namespace engine
