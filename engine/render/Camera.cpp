/*
 * Keeps the enabled cameras in a world system and maps points between world, viewport and screen
 * space for each of them. Enabling and disabling maintain that list, which the camera lookups read
 * without changing it. Every mapping starts from the pixel rectangle, which follows the target
 * texture or the screen, so its aspect feeds both the point conversions and the projection matrix.
 * World and screen conversions are chained through viewport space, and the rays build on the same
 * chain.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/render/Display.h"

namespace engine {

namespace {

// The world's enabled cameras, so that finding the main camera every frame walks no component
// list and allocates nothing.
class CameraSet final : public WorldSystem {
 public:
  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}
  std::vector<Ref<Camera>> cameras;
};

// Null both without a current world and before any camera has been enabled in it; callers treat
// either as having no cameras.
CameraSet* FindSet() {
  World* world = World::Current();
  return world != nullptr ? world->GetSystem<CameraSet>() : nullptr;
}

}  // namespace

void Camera::OnEnable() {
  World& world = GetWorld();
  CameraSet* set = world.GetSystem<CameraSet>();
  if (set == nullptr) set = &world.AddSystem<CameraSet>();
  // Entries whose camera is gone are dropped here, so the list cannot grow with dead references.
  // Erasing keeps the order of the rest, which the lookups rely on.
  std::erase_if(set->cameras, [](const Ref<Camera>& c) { return c.Get() == nullptr; });
  set->cameras.emplace_back(this);
}

// Uses this camera's own world, not the current one, so the entry leaves the list it was added to.
void Camera::OnDisable() {
  if (CameraSet* set = GetWorld().GetSystem<CameraSet>()) {
    const Ref<Camera> self(this);
    std::erase_if(set->cameras, [&self](const Ref<Camera>& c) { return c == self || c.Get() == nullptr; });
  }
}

Camera* Camera::Main() {
  const CameraSet* set = FindSet();
  if (set == nullptr) return nullptr;
  for (const Ref<Camera>& r : set->cameras) {
    Camera* c = r.Get();
    // The list alone is not enough: the active state and the tag are read at each call, so
    // changing a tag takes effect at once.
    if (c != nullptr && c->IsActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

int Camera::AllCameras(std::vector<Camera*>& out) {
  out.clear();
  if (const CameraSet* set = FindSet()) {
    for (const Ref<Camera>& r : set->cameras) {
      Camera* c = r.Get();
      if (c != nullptr && c->IsActiveAndEnabled()) out.push_back(c);
    }
  }
  // A stable sort is required, as a plain one could swap cameras of equal depth from one call to
  // the next.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return static_cast<int>(out.size());
}

int Camera::TargetWidth() const {
  const RenderTexture* t = targetTexture_.Get();
  return t != nullptr ? t->Width() : Screen::Width();
}
int Camera::TargetHeight() const {
  const RenderTexture* t = targetTexture_.Get();
  return t != nullptr ? t->Height() : Screen::Height();
}

// Clamps the edges rather than the size, so a part hanging outside is cut off. With x -0.25 and
// width 0.5 on a 1280 pixel target, the edges become 0 and 0.25, giving 0 to 320 pixels. Taking
// the larger edge turns a negative width into an empty rectangle instead of an inverted one.
Rect Camera::PixelRect() const {
  const float w = static_cast<float>(TargetWidth());
  const float h = static_cast<float>(TargetHeight());
  const float x0 = Clamp01(rect.x);
  const float y0 = Clamp01(rect.y);
  const float x1 = Clamp01(rect.x + rect.width);
  const float y1 = Clamp01(rect.y + rect.height);
  return Rect::MinMaxRect(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

// Stores fractions of the present target size, so the viewport scales when the target is resized.
// The values are kept unclipped; clipping happens on reading. The minimum of 1 prevents division
// by zero.
void Camera::SetPixelRect(const Rect& pixels) {
  const float w = static_cast<float>(std::max(TargetWidth(), 1));
  const float h = static_cast<float>(std::max(TargetHeight(), 1));
  rect = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

// Fractions of a pixel are cut off: half of 1281 gives 640. Aspect works on the uncut sizes.
int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }
float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

namespace {
// Half the view height at one unit of distance (perspective) or in world units (orthographic).
float HalfHeight(const Camera& c) {
  // A 60 degree view has a half angle of 30, whose tangent is about 0.577, so at distance 10 it
  // reaches 5.77 units up.
  return c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * kDeg2Rad);
}
}  // namespace

// Divides by the half extents to get -1..1 across the view, then shifts to 0..1. With an
// orthographic size of 5, a local y of 2.5 gives 0.5 and then 0.75. Behind a perspective camera z
// is negative and x and y come out mirrored, so check z before using them.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 local = GetTransform().InverseTransformPoint(world);
  const float halfH = HalfHeight(*this);
  const float halfW = halfH * Aspect();
  float nx = 0.0f;
  float ny = 0.0f;
  if (orthographic) {
    nx = local.x / halfW;
    ny = local.y / halfH;
  } else if (std::fabs(local.z) > 1e-6f) {
    // Skipped for points in the camera's own plane, where the division would blow up; they land on
    // the viewport's centre, 0.5 by 0.5.
    nx = local.x / (local.z * halfW);
    ny = local.y / (local.z * halfH);
  }
  return Vector3((nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const float halfH = HalfHeight(*this);
  const float halfW = halfH * Aspect();
  Vector3 local;
  if (orthographic) {
    local = Vector3(nx * halfW, ny * halfH, viewport.z);
  } else {
    // The perspective view widens in proportion to distance, so z scales x and y; at z 0 every
    // viewport point falls on the camera itself.
    local = Vector3(nx * halfW * viewport.z, ny * halfH * viewport.z, viewport.z);
  }
  return GetTransform().TransformPoint(local);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = PixelRect();
  return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = PixelRect();
  // An empty viewport gives 0 instead of dividing by zero.
  return Vector3(r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f,
                 screen.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  if (orthographic) {
    // Orthographic rays are parallel, so the viewport point moves the origin, on the near plane,
    // and not the direction.
    const Vector3 origin = ViewportToWorldPoint(Vector3(viewport, nearClipPlane));
    return Ray(origin, GetTransform().Forward());
  }
  const Vector3 origin = GetTransform().Position();
  // Any positive distance gives the same direction; at 0 the point would equal the origin and
  // leave no direction. The ray starts at the camera, not at the near plane.
  const Vector3 through = ViewportToWorldPoint(Vector3(viewport, 1.0f));
  return Ray(origin, through - origin);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 v = ScreenToViewportPoint(Vector3(screen, 0.0f));
  return ViewportPointToRay(Vector2(v.x, v.y));
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  // The inverse of the camera's placement, built with unit scale so that scaling the object does
  // not stretch the picture.
  return glm::inverse(TRS(t.Position(), t.Rotation(), Vector3(1.0f)));
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  // The near plane must lie above zero here, since the perspective depth mapping breaks down at
  // zero distance.
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect, nearClipPlane, farClipPlane);
}

void Camera::VisitFields(FieldVisitor& v) {
  VisitField(v, "fieldOfView", fieldOfView);
  VisitField(v, "nearClipPlane", nearClipPlane);
  VisitField(v, "farClipPlane", farClipPlane);
  VisitField(v, "orthographic", orthographic);
  VisitField(v, "orthographicSize", orthographicSize);
  VisitField(v, "depth", depth);
  VisitField(v, "clearMode", clearMode);
  VisitField(v, "clearColor", clearColor);
  v.VisitLayerMask("cullingMask", cullingMask);
  // The rectangle is visited as one four-part vector and copied back afterwards, so a visitor that
  // writes fields changes it too.
  Vector4 r(rect.x, rect.y, rect.width, rect.height);
  VisitField(v, "rect", r);
  rect = Rect(r.x, r.y, r.z, r.w);
}

}  // namespace engine
