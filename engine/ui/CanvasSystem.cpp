/*
 * Brings the canvases up to date in two sweeps: the first places and lays out all the trees, the
 * second numbers their graphics and rebuilds the dirty ones, so meshes are built from final
 * rectangles. Capturing a draw list copies the meshes as they stand and rebuilds nothing, so it
 * belongs after an update. Both paths refill the same member buffers of canvases and graphics, so
 * neither may be run from inside the other.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventSystem.h"

namespace engine::ui {

CanvasSystem::CanvasSystem() {
  canvases_.reserve(8);
  graphics_.reserve(16);
}

void CanvasSystem::RunStage(FrameStage stage, World& world) {
  if (stage == FrameStage::LAYOUT) UpdateCanvases(world);
}

void CanvasSystem::Layout(Transform& t) {
  SceneObject& o = t.GetSceneObject();
  if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
  // By index: a group's placements never add components, but hooks it triggers might.
  for (std::size_t i = 0; i < o.Components().size(); ++i) {
    if (auto* group = dynamic_cast<LayoutGroup*>(o.Components()[i].get())) group->UpdateLayout();
  }
  // Children come after this object's groups, because a group may resize a child whose own group
  // then arranges within that new size.
  for (int i = 0; i < t.ChildCount(); ++i) Layout(*t.GetChild(i));
}

void CanvasSystem::Number(Transform& t, int& depth) {
  SceneObject& o = t.GetSceneObject();
  if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
  const std::size_t first = graphics_.size();
  o.GetComponents<Graphic>(graphics_);
  for (std::size_t i = first; i < graphics_.size(); ++i) {
    Graphic* g = graphics_[i];
    // A disabled graphic takes no number and is not rebuilt; it keeps its old depth and its dirty
    // flags.
    if (!g->IsActive()) continue;
    g->SetDepth(depth++);
    if (g->IsVerticesDirty() || g->IsLayoutDirty()) g->Rebuild();
  }
  // Dropped before descending, so the children fill the same slots again.
  graphics_.resize(first);
  for (int i = 0; i < t.ChildCount(); ++i) Number(*t.GetChild(i), depth);
}

void CanvasSystem::UpdateCanvases(World& world) {
  GetRootCanvases(world, canvases_);
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    const Ref<Canvas> canvas(canvases_[i]);
    canvas->UpdatePlacement();
    // Placement and layout can trigger hooks, so the handle is tested again before each further
    // step and a canvas destroyed meanwhile is skipped.
    if (canvas) canvas->GetRectTransform().RefreshTree();
    if (canvas) Layout(canvas->GetTransform());
  }
  // One counter runs through all the canvases: if the first has three graphics (0 to 2), the next
  // starts at 3.
  int depth = 0;
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    if (const Ref<Canvas> canvas(canvases_[i]); canvas) Number(canvas->GetTransform(), depth);
  }
}

namespace {

// Fills `out` from slot `used` on, reusing the slots' buffers so a steady canvas allocates nothing.
void Capture(Transform& t, int stencil, std::vector<DrawItem>& out, std::size_t& used, std::vector<Graphic*>& scratch) {
  SceneObject& o = t.GetSceneObject();
  if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
  const Mask* mask = o.GetComponent<Mask>();
  // A mask that is disabled or has no graphic clips nothing, and its children keep the parent's
  // stencil depth.
  const bool masking = mask != nullptr && mask->IsActiveAndEnabled() && mask->GetGraphic() != nullptr;
  const std::size_t first = scratch.size();
  o.GetComponents<Graphic>(scratch);
  for (std::size_t i = first; i < scratch.size(); ++i) {
    Graphic* g = scratch[i];
    if (!g->IsActive()) continue;
    if (used == out.size()) out.emplace_back();
    DrawItem& item = out[used++];
    item.graphic = g;
    const Transform& gt = g->GetTransform();
    const auto& vertices = g->Mesh().Vertices();
    item.worldVertices.clear();
    item.colors.clear();
    for (const UIVertex& v : vertices) {
      item.worldVertices.push_back(gt.TransformPoint(v.position));
      item.colors.push_back(g->DrawColor(v.color));
    }
    const auto& indices = g->Mesh().Indices();
    item.indices.assign(indices.begin(), indices.end());
    const Texture* tex = g->MainTexture();
    item.textureId = tex != nullptr ? tex->GetInstanceID() : 0;
    item.isMaskGraphic = masking && g == mask->GetGraphic();
    item.stencilDepth = stencil;
    // A hidden mask graphic stays in the list, since its shape is still needed for clipping.
    item.visible = !item.isMaskGraphic || mask->showMaskGraphic;
  }
  scratch.resize(first);
  // The mask's own object is tested at the outer depth, its children one deeper. With two nested
  // masks the outer graphic has 0, the inner one 1 and the inner one's children 2.
  for (int i = 0; i < t.ChildCount(); ++i) Capture(*t.GetChild(i), masking ? stencil + 1 : stencil, out, used, scratch);
}

}  // namespace

void CanvasSystem::CaptureDrawList(World& world, std::vector<DrawItem>& out) {
  std::size_t used = 0;
  GetRootCanvases(world, canvases_);
  for (Canvas* c : canvases_) Capture(c->GetTransform(), 0, out, used, graphics_);
  // Cuts off items left from a longer list: after 10 items last time and 7 now, the last 3 go.
  out.resize(used);
}

}  // namespace engine::ui
