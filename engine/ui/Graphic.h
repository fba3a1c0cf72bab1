#pragma once
// Something drawn on a canvas. A graphic builds its mesh in its element's local space: by
// default the rectangle as one quad in its colour. A dirty graphic is rebuilt once per frame,
// after the layout pass: clear, Populate, then each active mesh modifier on the same object in
// component order; the final mesh is kept for drawing and for tests.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexBuffer.h"

namespace engine {
class Camera;
class Texture;
}

namespace engine::ui {

class Canvas;

class Graphic : public CopyableComponent<Graphic>, public RectDimensionsListener {
 public:
  bool raycastTarget = true;
  // Per-graphic material; its colour tints the whole graphic when drawn (screens fade its alpha).
  Material material;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c);
  // Applied when drawn, without rebuilding the mesh: an alpha that toggles set (0 hides) and a
  // tint that controls set for their state. A vertex is drawn in mesh colour × tint × material
  // colour, its alpha also times the render alpha.
  float RenderAlpha() const { return renderAlpha_; }
  void SetRenderAlpha(float alpha) { renderAlpha_ = alpha; }
  const Color& RenderTint() const { return renderTint_; }
  void SetRenderTint(const Color& tint) { renderTint_ = tint; }
  // The colour a vertex of the final mesh is drawn in.
  Color32 DrawColor(const Color32& vertex) const;

  bool IsActive() const { return IsActiveAndEnabled(); }
  RectTransform& GetRectTransform() const { return RequireRect(GetSceneObject()); }
  // The nearest active canvas at or above this graphic.
  Canvas* GetCanvas() const;
  // The texture the mesh is drawn with; none means plain white.
  virtual Texture* MainTexture() const { return material.mainTexture.Get(); }

  void SetVerticesDirty() { verticesDirty_ = true; }
  void SetLayoutDirty() { layoutDirty_ = true; }
  void SetAllDirty() {
    verticesDirty_ = true;
    layoutDirty_ = true;
  }
  bool IsVerticesDirty() const { return verticesDirty_; }
  bool IsLayoutDirty() const { return layoutDirty_; }

  // Builds the final mesh now and clears the dirty flags.
  void Rebuild();
  const VertexBuffer& Mesh() const { return mesh_; }
  // Draw position among the graphics of its canvas, depth first in sibling order (later is on
  // top); -1 before the canvas has been updated.
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  // Whether a screen point falls on this graphic (its rectangle, seen through `camera`).
  virtual bool Raycast(const Vector2& screen, const Camera* camera) const;

  void OnCreate() override;
  void OnEnable() override { SetAllDirty(); }
  void OnDisable() override { SetAllDirty(); }
  void OnRectDimensionsChanged() override { SetVerticesDirty(); }
  void VisitFields(FieldVisitor& v) override;

 protected:
  // Fills `buffer` (already cleared) with the graphic's own mesh.
  virtual void Populate(VertexBuffer& buffer);
  Color32 VertexColor() const { return ToColor32(color_); }

 private:
  Color color_ = Color::White();
  float renderAlpha_ = 1.0f;
  Color renderTint_ = Color::White();
  bool verticesDirty_ = true;
  bool layoutDirty_ = true;
  int depth_ = -1;
  VertexBuffer mesh_;
};

// Colours through the visitor's colour hook.
void VisitColor(FieldVisitor& v, const char* name, Color& color);

}  // namespace engine::ui
