/*
 * Ties the renderers to the stages of the world's frame. RunStage clears the back buffer, then
 * draws the scene and the canvases over it, and at the later GUI stage calls the GUI painter.
 * Install registers the system and hands ReadFramePixels to the screen capture, which can then
 * copy out what has been drawn so far.
 */
#include "engine/window/FrameDrawing.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/math/Rect.h"
#include "engine/render/Display.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/WindowColors.h"

namespace engine {

FrameDrawing& FrameDrawing::Install(World& world, Painters painters) {
  // Systems run in the order they joined.
  GuiSystem::Of(world);
  FrameDrawing& drawing = world.AddSystem<FrameDrawing>(std::move(painters));
  ScreenCapture::Of(world).SetFrameSource(&FrameDrawing::ReadFramePixels);
  return drawing;
}

// The fractions of the rectangle's position and size are cut off, so a width of 99.7 counts as 99
// and `out` must be exactly 99 wide.
bool FrameDrawing::ReadFramePixels(const Rect& pixels, PixelTexture& out) {
  const int w = static_cast<int>(pixels.width);
  const int h = static_cast<int>(pixels.height);
  if (w <= 0 || h <= 0 || out.Width() != w || out.Height() != h) return false;
  std::vector<Color32> read(static_cast<std::size_t>(w) * h);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(static_cast<int>(pixels.x), static_cast<int>(pixels.y), w, h, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  return out.SetPixels32(read);  // both count rows from the bottom
}

void FrameDrawing::RunStage(FrameStage stage, World& world) {
  const DisplaySystem* display = world.GetSystem<DisplaySystem>();
  // A world without a display system is drawn at the default size.
  const int w = display != nullptr ? display->Width() : DisplaySystem::kDefaultWidth;
  const int h = display != nullptr ? display->Height() : DisplaySystem::kDefaultHeight;
  if (stage == FrameStage::DRAW) {
    glViewport(0, 0, w, h);
    glClearColor(kClearColor.r, kClearColor.g, kClearColor.b, 1.0f);
    // The canvas renderer clears the stencil again without setting a value, so its mask depths
    // start from this zero.
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (painters_.scene != nullptr) painters_.scene->Draw(world, w, h);
    if (painters_.canvas != nullptr) painters_.canvas->Draw(world, w, h);
  } else if (stage == FrameStage::GUI_END && painters_.gui) {
    painters_.gui();
  }
}

}  // namespace engine
