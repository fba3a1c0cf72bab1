// The pointer tools of TransformTools: picking and placing under the mouse through the main
// camera, and GUI coordinates of world points.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/foundation/utilities/TransformTools.h"

namespace Daruvex::Utilities {

using engine::Vector3;

engine::SceneObject* TransformTools::GetPointerObject(uint32_t layerMask) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return nullptr;
  const auto hit =
      engine::Physics::RayCast(camera->ScreenPointToRay(engine::Input::MousePosition()), engine::Physics::kInfinity,
                               layerMask);
  // No hit and a hit without a collider both give null, so the dereference below has a collider to
  // work on.
  if (!hit || hit->GetCollider() == nullptr) return nullptr;
  return &hit->GetCollider()->GetSceneObject();
}

std::optional<Vector3> TransformTools::MoveToPointerPos(const engine::Transform& tar) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  // The mouse supplies only x and y, so the depth comes from the transform's own screen point.
  // This keeps the result at the depth the transform already has.
  const float depth = camera->WorldToScreenPoint(tar.Position()).z;
  const engine::Vector2 mouse = engine::Input::MousePosition();
  return camera->ScreenToWorldPoint(Vector3(mouse.x, mouse.y, depth));
}

std::optional<Vector3> TransformTools::GetGUIPoint(const Vector3& worldPos) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  // The point is converted without a check that it is in view; z is passed on for the caller to
  // judge.
  Vector3 screen = camera->WorldToScreenPoint(worldPos);
  // Flips the vertical origin: in a view 1080 pixels high, a screen y of 1000 becomes 80.
  screen.y = static_cast<float>(camera->PixelHeight()) - screen.y;
  return screen;
}

}  // namespace Daruvex::Utilities
