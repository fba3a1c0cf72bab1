/*
 * Builds a graphic's mesh and works out the colour its vertices are drawn in. The graphic's own
 * colour is baked into the mesh, so changing it needs a rebuild, while tint, material colour and
 * render alpha are applied on reading.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"

namespace engine::ui {

void VisitColor(FieldVisitor& v, const char* name, Color& color) { v.Visit(name, color); }

void Graphic::OnCreate() { RequireRect(GetSceneObject()); }

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
  for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
    if (Canvas* c = t->GetSceneObject().GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

void Graphic::Populate(VertexBuffer& buffer) {
  buffer.AddRect(GetRectTransform().GetRect(), Rect(0.0f, 0.0f, 1.0f, 1.0f), VertexColor());
}

void Graphic::Rebuild() {
  mesh_.Clear();
  Populate(mesh_);
  const auto& components = GetSceneObject().Components();
  // Each modifier works on the mesh the ones before it left, so component order changes the
  // result.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c == nullptr || !c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (auto* modifier = dynamic_cast<MeshModifier*>(c)) modifier->ModifyMesh(mesh_);
  }
  // Cleared last, so a dirty mark set while the mesh is being built does not lead to another
  // rebuild.
  verticesDirty_ = false;
  layoutDirty_ = false;
}

Color32 Graphic::DrawColor(const Color32& vertex) const {
  Color c = ToColor(vertex) * renderTint_ * material.color;
  // A vertex alpha of 1 with tint alpha 0.5, material alpha 1 and render alpha 0.5 is drawn at
  // 0.25.
  c.a *= renderAlpha_;
  return ToColor32(c);
}

bool Graphic::Raycast(const Vector2& screen, const Camera* camera) const {
  return GetRectTransform().ContainsScreenPoint(screen, camera);
}

void Graphic::VisitFields(FieldVisitor& v) {
  // Visited through a copy, so a visitor that only reads leaves the mesh clean.
  Color c = color_;
  VisitColor(v, "color", c);
  if (c != color_) SetColor(c);
  VisitField(v, "raycastTarget", raycastTarget);
  VisitField(v, "material", material);
}

}  // namespace engine::ui
