/*
 * Installs the UI systems a world lacks and turns an element into a screen pixel. LocateElement
 * finds the object by path in the current world and hands it to ScreenPointOf; a failure at either
 * stage comes back as nullopt.
 */
#include "engine/ui/UiSetup.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerEventSystem.h"

namespace engine::ui {

// Calling it again adds nothing, and a system that is already there keeps its place in the order.
void InstallUi(World& world) {
  if (world.GetSystem<DisplaySystem>() == nullptr) world.AddSystem<DisplaySystem>();
  if (world.GetSystem<InputSystem>() == nullptr) world.AddSystem<InputSystem>();
  if (world.GetSystem<PointerEventSystem>() == nullptr) world.AddSystem<PointerEventSystem>(world);
  if (world.GetSystem<CanvasSystem>() == nullptr) world.AddSystem<CanvasSystem>();
}

std::optional<Vector2> ScreenPointOf(const SceneObject& element) {
  const RectTransform* rect = element.GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  Canvas* canvas = nullptr;
  // The walk goes on to the root, so with nested canvases the outermost active one decides the
  // camera.
  for (const Transform* t = &element.GetTransform(); t != nullptr; t = t->Parent()) {
    if (Canvas* c = t->GetSceneObject().GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) canvas = c;
  }
  if (canvas == nullptr) return std::nullopt;
  const Vector2 centre = rect->GetRect().Center();
  const Vector3 world = rect->GetTransform().TransformPoint(Vector3(centre, 0.0f));
  const Camera* camera = canvas->EventCamera();
  // Without a camera, world x and y are taken as screen pixels directly.
  if (camera == nullptr) return Vector2(world.x, world.y);
  const Vector3 screen = camera->WorldToScreenPoint(world);
  // A point on or behind the camera's plane has no usable projection.
  if (screen.z <= 0.0f) return std::nullopt;
  return Vector2(screen.x, screen.y);
}

std::optional<Vector2> LocateElement(std::string_view path) {
  const World* world = World::Current();
  if (world == nullptr) return std::nullopt;
  const SceneObject* o = world->Find(path);
  if (o == nullptr) return std::nullopt;
  return ScreenPointOf(*o);
}

}  // namespace engine::ui
