/*
 * Fits root canvases to the screen or to their camera, and walks the transform parents to find
 * which canvas is the root of a tree. Placement derives position, rotation, scale and size afresh
 * from the current pixel size on every call, so it can be repeated each frame. A forced update
 * runs the same pass as the LAYOUT stage, at the moment of the call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/render/Display.h"
#include "engine/ui/CanvasSystem.h"

namespace engine::ui {

const char* ToString(RenderMode mode) {
  switch (mode) {
    case RenderMode::SCREEN_SPACE_OVERLAY: return "SCREEN_SPACE_OVERLAY";
    case RenderMode::SCREEN_SPACE_CAMERA: return "SCREEN_SPACE_CAMERA";
    case RenderMode::WORLD_SPACE: return "WORLD_SPACE";
  }
  return "?";
}

void Canvas::OnCreate() {
  RequireRect(GetSceneObject());
  UpdatePlacement();
}

// Inactive or disabled canvases above are passed over, so disabling an outer canvas turns the
// nested one into a root that places itself.
bool Canvas::IsRootCanvas() const {
  const Transform* p = GetTransform().Parent();
  while (p != nullptr) {
    if (const Canvas* c = p->GetSceneObject().GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) {
      return false;
    }
    p = p->Parent();
  }
  return true;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (const Transform* p = GetTransform().Parent(); p != nullptr; p = p->Parent()) {
    // The walk goes on to the top instead of stopping at the first hit, so with three nested
    // active canvases the outermost is returned.
    if (Canvas* c = p->GetSceneObject().GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) root = c;
  }
  return *root;
}

Camera* Canvas::EventCamera() const {
  switch (renderMode) {
    case RenderMode::SCREEN_SPACE_OVERLAY: return nullptr;
    case RenderMode::SCREEN_SPACE_CAMERA: return worldCamera.Get();
    case RenderMode::WORLD_SPACE: return worldCamera.Get() != nullptr ? worldCamera.Get() : Camera::Main();
  }
  return nullptr;
}

void Canvas::UpdatePlacement() {
  if (!IsRootCanvas() || renderMode == RenderMode::WORLD_SPACE) return;
  // A camera canvas whose camera is missing takes the null path below and is placed like an
  // overlay.
  const Camera* camera = renderMode == RenderMode::SCREEN_SPACE_CAMERA ? worldCamera.Get() : nullptr;
  // Guards the divisions below: a zero or negative factor counts as 1.
  const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
  const float w = static_cast<float>(camera != nullptr ? camera->PixelWidth() : Screen::Width());
  const float h = static_cast<float>(camera != nullptr ? camera->PixelHeight() : Screen::Height());
  RectTransform& rect = GetRectTransform();
  Transform& t = GetTransform();
  if (rect.AnchorMin() != Vector2(0.0f) || rect.AnchorMax() != Vector2(0.0f)) rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
  if (rect.Pivot() != Vector2(0.5f)) rect.SetPivot(Vector2(0.5f));
  // At 1920 x 1080 and scale 2 the size is 960 x 540, which the local scale of 2 brings back to
  // full pixels.
  const Vector2 size(w / scale, h / scale);
  if (camera == nullptr) {
    const Vector3 position(w * 0.5f, h * 0.5f, 0.0f);
    if (t.Position() != position) t.SetPosition(position);
    if (t.Rotation() != QuaternionIdentity()) t.SetRotation(QuaternionIdentity());
    if (t.LocalScale() != Vector3(scale)) t.SetLocalScale(Vector3(scale));
  } else {
    const Transform& ct = camera->GetTransform();
    // Height of the view at the plane: a 60 degree field of view at distance 100 sees about 115.5
    // units.
    const float worldHeight = camera->orthographic
                                  ? 2.0f * camera->orthographicSize
                                  : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
    const Vector3 position = ct.Position() + ct.Forward() * planeDistance;
    if (t.Position() != position) t.SetPosition(position);
    if (t.Rotation() != ct.Rotation()) t.SetRotation(ct.Rotation());
    // Makes size.y times s equal the view height. With h = 1080, scale 2 and a height of 10, s is
    // about 0.0185, and 540 x s = 10.
    const float s = h > 0.0f ? worldHeight * scale / h : 1.0f;
    if (t.LocalScale() != Vector3(s)) t.SetLocalScale(Vector3(s));
  }
  if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
}

void Canvas::ForceUpdateCanvases() {
  World* world = World::Current();
  if (world == nullptr) return;
  if (CanvasSystem* system = world->GetSystem<CanvasSystem>()) {
    system->UpdateCanvases(*world);
  } else {
    // A world without the system still gets the pass, from a short-lived one whose buffers are
    // dropped afterwards.
    CanvasSystem temporary;
    temporary.UpdateCanvases(*world);
  }
}

void Canvas::VisitFields(FieldVisitor& v) {
  VisitField(v, "renderMode", renderMode);
  VisitField(v, "scaleFactor", scaleFactor);
  VisitField(v, "worldCamera", worldCamera);
  VisitField(v, "planeDistance", planeDistance);
  VisitField(v, "sortingOrder", sortingOrder);
}

}  // namespace engine::ui
