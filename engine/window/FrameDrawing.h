#pragma once
// The window's picture, drawn inside the world's frame: the scene and the canvases at the
// drawing stage, the immediate-mode GUI once its pass is over. So the frame is finished before
// the end-of-frame routines run, and a camera capture taken there (a screenshot) reads what the
// player sees. Install() also points the world's screen capture at the framebuffer.
#include <functional>
#include <utility>

#include "engine/core/WorldSystem.h"

namespace engine {

class CanvasRenderer;
struct Rect;
class PixelTexture;
class SceneRenderer;
class World;

class FrameDrawing final : public WorldSystem {
 public:
  // Each may be null (a test that draws only the scene).
  struct Painters {
    SceneRenderer* scene = nullptr;
    CanvasRenderer* canvas = nullptr;
    std::function<void()> gui;  // renders the GUI pass's draw data
  };

  explicit FrameDrawing(Painters painters) : painters_(std::move(painters)) {}

  // Joins `world` after its GUI system (whose pass must end before the GUI is drawn) and
  // makes camera captures read the framebuffer. Needs the window's GL context.
  static FrameDrawing& Install(World& world, Painters painters);

  // `pixels` of the frame drawn so far (rows from the bottom, as textures keep them) into `out`,
  // which has their size; false otherwise.
  static bool ReadFramePixels(const Rect& pixels, PixelTexture& out);

  uint32_t Stages() const override { return StageBit(FrameStage::DRAW) | StageBit(FrameStage::GUI_END); }
  void RunStage(FrameStage stage, World& world) override;

 private:
  Painters painters_;
};

}  // namespace engine
