/*
 * Forwards each static call to the system whose pass is running, looked up afresh through
 * GuiSystem::Active(). Drawing calls hand the backend the state as it stands at that moment, so a
 * setter affects only what is drawn after it. Areas and scroll views are also entered in the
 * system's scope stack, which decides whether an end call reaches the backend.
 */
#include "engine/gui/ImmediateGui.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Outside a pass the getters return the same values a fresh GuiState starts with, and the setters
// are dropped without effect.
Color ImmediateGui::GetColor() {
  GuiSystem* s = GuiSystem::Active();
  return s != nullptr ? s->State().color : Color::White();
}
void ImmediateGui::SetColor(const Color& c) {
  if (GuiSystem* s = GuiSystem::Active()) s->State().color = c;
}
Color ImmediateGui::BackgroundColor() {
  GuiSystem* s = GuiSystem::Active();
  return s != nullptr ? s->State().backgroundColor : Color::White();
}
void ImmediateGui::SetBackgroundColor(const Color& c) {
  if (GuiSystem* s = GuiSystem::Active()) s->State().backgroundColor = c;
}
Color ImmediateGui::ContentColor() {
  GuiSystem* s = GuiSystem::Active();
  return s != nullptr ? s->State().contentColor : Color::White();
}
void ImmediateGui::SetContentColor(const Color& c) {
  if (GuiSystem* s = GuiSystem::Active()) s->State().contentColor = c;
}
int ImmediateGui::Depth() {
  GuiSystem* s = GuiSystem::Active();
  return s != nullptr ? s->State().depth : 0;
}
void ImmediateGui::SetDepth(int depth) {
  if (GuiSystem* s = GuiSystem::Active()) s->State().depth = depth;
}
Matrix4x4 ImmediateGui::GetMatrix() {
  GuiSystem* s = GuiSystem::Active();
  return s != nullptr ? s->State().matrix : Matrix4x4(1.0f);
}
void ImmediateGui::SetMatrix(const Matrix4x4& m) {
  if (GuiSystem* s = GuiSystem::Active()) s->State().matrix = m;
}
void ImmediateGui::ScaleAroundPivot(const Vector2& scale, const Vector2& pivot) {
  GuiSystem* s = GuiSystem::Active();
  if (s == nullptr) return;
  // glm multiplies on the right, so the last call acts on a point first: move the pivot to the
  // origin, scale, move back. With scale 2 and pivot (100, 50), the point (110, 50) becomes (10,
  // 0), then (20, 0), then (120, 50).
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), Vector3(pivot, 0.0f));
  m = glm::scale(m, Vector3(scale, 1.0f));
  m = glm::translate(m, Vector3(-pivot, 0.0f));
  // Multiplied on the left, the scaling applies after the present matrix, which is why the pivot
  // is in screen pixels.
  s->State().matrix = m * s->State().matrix;
}
Vector2 ImmediateGui::ScreenSize() {
  GuiSystem* s = GuiSystem::Active();
  // A caller that divides by this size must allow for zero outside the pass.
  return s != nullptr ? s->Backend().ScreenSize() : Vector2(0.0f);
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiTextStyle& style) {
  if (GuiSystem* s = GuiSystem::Active()) s->Backend().Label(rect, text, style, s->State());
}
bool ImmediateGui::Button(const Rect& rect, std::string_view text) {
  GuiSystem* s = GuiSystem::Active();
  return s != nullptr && s->Backend().Button(rect, text, s->State());
}
void ImmediateGui::DrawTexture(const Rect& rect, const Texture* texture, GuiScaleMode mode, bool alphaBlend,
                               float imageAspect) {
  if (GuiSystem* s = GuiSystem::Active()) s->Backend().DrawTexture(rect, texture, mode, alphaBlend, imageAspect, s->State());
}
Rect ImmediateGui::Window(int id, const Rect& rect, std::function<void(int)> body, std::string_view title) {
  GuiSystem* s = GuiSystem::Active();
  // Without a pass the body is dropped, never run, and the rectangle comes back unchanged.
  if (s == nullptr) return rect;
  // The move is settled before queuing, so the body is drawn at the same rectangle the caller gets
  // back.
  const Rect moved = s->Backend().MoveWindow(id, title, rect);
  s->QueueWindow(id, moved, title, std::move(body));
  return moved;
}

void ImmediateGui::DragWindow(const Rect& area) {
  if (GuiSystem* s = GuiSystem::Active()) s->Backend().DragWindow(area);
}
void ImmediateGui::DragWindow() {
  // Stands for the whole window: an area this large from its top-left corner covers any window up
  // to 10000 pixels a side.
  constexpr float kEverywhere = 10000.0f;
  DragWindow(Rect(0.0f, 0.0f, kEverywhere, kEverywhere));
}

void ImmediateGui::BeginArea(const Rect& rect) {
  GuiSystem* s = GuiSystem::Active();
  if (s == nullptr) return;
  s->Backend().BeginArea(rect, s->State());
  s->Open(GuiSystem::Scope::AREA);
}
void ImmediateGui::EndArea() {
  GuiSystem* s = GuiSystem::Active();
  // Close goes first: when the innermost scope is not an area it reports the error and the backend
  // is not called, which keeps the backend's nesting intact.
  if (s != nullptr && s->Close(GuiSystem::Scope::AREA)) s->Backend().EndArea();
}
void ImmediateGui::LayoutLabel(std::string_view text, const GuiTextStyle& style) {
  // No rectangle means the backend places the label itself.
  if (GuiSystem* s = GuiSystem::Active()) s->Backend().Label(std::nullopt, text, style, s->State());
}
bool ImmediateGui::LayoutButton(std::string_view text) {
  GuiSystem* s = GuiSystem::Active();
  return s != nullptr && s->Backend().Button(std::nullopt, text, s->State());
}
Vector2 ImmediateGui::BeginScrollView(const Vector2& position, bool expandWidth, bool expandHeight) {
  GuiSystem* s = GuiSystem::Active();
  if (s == nullptr) return position;
  const Vector2 result = s->Backend().BeginScrollView(position, expandWidth, expandHeight, s->State());
  s->Open(GuiSystem::Scope::SCROLL_VIEW);
  return result;
}
void ImmediateGui::EndScrollView() {
  GuiSystem* s = GuiSystem::Active();
  if (s != nullptr && s->Close(GuiSystem::Scope::SCROLL_VIEW)) s->Backend().EndScrollView();
}

}  // namespace engine
