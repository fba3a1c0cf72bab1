#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/render/Display.h"

namespace engine {

Camera* Camera::Main() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  std::vector<Camera*> cameras;
  world->FindObjectsOfType<Camera>(cameras);
  for (Camera* c : cameras) {
    if (c->IsActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

int Camera::PixelWidth() const {
  const RenderTexture* t = targetTexture_.Get();
  return t != nullptr ? t->Width() : Screen::Width();
}
int Camera::PixelHeight() const {
  const RenderTexture* t = targetTexture_.Get();
  return t != nullptr ? t->Height() : Screen::Height();
}
float Camera::Aspect() const {
  const int h = PixelHeight();
  return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

namespace {
// Half the view height at one unit of distance (perspective) or in world units (orthographic).
float HalfHeight(const Camera& c) {
  return c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * kDeg2Rad);
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 local = GetTransform().InverseTransformPoint(world);
  const float w = static_cast<float>(PixelWidth());
  const float h = static_cast<float>(PixelHeight());
  const float halfH = HalfHeight(*this);
  const float halfW = halfH * Aspect();
  float nx = 0.0f;
  float ny = 0.0f;
  if (orthographic) {
    nx = local.x / halfW;
    ny = local.y / halfH;
  } else if (std::fabs(local.z) > 1e-6f) {
    nx = local.x / (local.z * halfW);
    ny = local.y / (local.z * halfH);
  }
  return Vector3((nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * h, local.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const float w = static_cast<float>(PixelWidth());
  const float h = static_cast<float>(PixelHeight());
  const float nx = w > 0.0f ? screen.x / w * 2.0f - 1.0f : 0.0f;
  const float ny = h > 0.0f ? screen.y / h * 2.0f - 1.0f : 0.0f;
  const float halfH = HalfHeight(*this);
  const float halfW = halfH * Aspect();
  Vector3 local;
  if (orthographic) {
    local = Vector3(nx * halfW, ny * halfH, screen.z);
  } else {
    local = Vector3(nx * halfW * screen.z, ny * halfH * screen.z, screen.z);
  }
  return GetTransform().TransformPoint(local);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  if (orthographic) {
    const Vector3 origin = ScreenToWorldPoint(Vector3(screen, nearClipPlane));
    return Ray(origin, GetTransform().Forward());
  }
  const Vector3 origin = GetTransform().Position();
  const Vector3 through = ScreenToWorldPoint(Vector3(screen, 1.0f));
  return Ray(origin, through - origin);
}

void Camera::VisitFields(FieldVisitor& v) {
  VisitField(v, "fieldOfView", fieldOfView);
  VisitField(v, "nearClipPlane", nearClipPlane);
  VisitField(v, "farClipPlane", farClipPlane);
  VisitField(v, "orthographic", orthographic);
  VisitField(v, "orthographicSize", orthographicSize);
  VisitField(v, "depth", depth);
}

}  // namespace engine
