#pragma once
// The LAYOUT stage of the canvases: place the root canvases, apply rectangle changes down the
// trees, run the layout groups (parents before children), then number the graphics in drawing
// order and rebuild the dirty ones. It also captures what a renderer would draw.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class World;
class Transform;
}

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic as a renderer draws it: its final mesh in world space with the colours it is drawn
// in (Graphic::DrawColor), its texture (0 = white)
// and how many masks above it clip it (the stencil value it is tested against).
struct DrawItem {
  Ref<Graphic> graphic;
  std::vector<Vector3> worldVertices;
  std::vector<Color32> colors;
  std::vector<int> indices;
  int textureId = 0;
  int stencilDepth = 0;
  bool isMaskGraphic = false;
  bool visible = true;  // false for a mask graphic that only clips
};

class CanvasSystem final : public WorldSystem {
 public:
  CanvasSystem();

  uint32_t Stages() const override { return StageBit(FrameStage::LAYOUT); }
  void RunStage(FrameStage stage, World& world) override;

  void UpdateCanvases(World& world);
  // The draw list of the current frame's meshes, canvases by sort order, depth first. The items
  // of `out` are reused from the last call, so a caller keeping the list allocates nothing once
  // its canvases stop growing.
  void CaptureDrawList(World& world, std::vector<DrawItem>& out);

 private:
  void Layout(Transform& t);
  void Number(Transform& t, int& depth);

  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine::ui
