/*
 * Delivers pointer events to the components of scene objects. FindHandlerUp climbs from an object
 * to the first one with a live, enabled handler for the kind, and Execute then calls the matching
 * hook on each such component there; ExecuteUp joins the two. They all pick components through
 * AsHandler, so finding and delivering follow the same rule.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine::ui {

const char* ToString(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::ENTER: return "ENTER";
    case PointerEventKind::EXIT: return "EXIT";
    case PointerEventKind::DOWN: return "DOWN";
    case PointerEventKind::UP: return "UP";
    case PointerEventKind::CLICK: return "CLICK";
    case PointerEventKind::INITIALIZE_DRAG: return "INITIALIZE_DRAG";
    case PointerEventKind::BEGIN_DRAG: return "BEGIN_DRAG";
    case PointerEventKind::DRAG: return "DRAG";
    case PointerEventKind::END_DRAG: return "END_DRAG";
    case PointerEventKind::DROP: return "DROP";
    case PointerEventKind::SCROLL: return "SCROLL";
  }
  // Reached by numbers outside the enumeration.
  return "?";
}

// Does not check HandledKinds itself; Execute gets its handlers from AsHandler, which does. An
// unknown kind calls nothing.
void PointerHandler::Dispatch(PointerEventKind kind, PointerEvent& e) {
  switch (kind) {
    case PointerEventKind::ENTER: OnPointerEnter(e); break;
    case PointerEventKind::EXIT: OnPointerExit(e); break;
    case PointerEventKind::DOWN: OnPointerDown(e); break;
    case PointerEventKind::UP: OnPointerUp(e); break;
    case PointerEventKind::CLICK: OnPointerClick(e); break;
    case PointerEventKind::INITIALIZE_DRAG: OnInitializeDrag(e); break;
    case PointerEventKind::BEGIN_DRAG: OnBeginDrag(e); break;
    case PointerEventKind::DRAG: OnDrag(e); break;
    case PointerEventKind::END_DRAG: OnEndDrag(e); break;
    case PointerEventKind::DROP: OnDrop(e); break;
    case PointerEventKind::SCROLL: OnScroll(e); break;
  }
}

namespace {
PointerHandler* AsHandler(Component* c, PointerEventKind kind) {
  if (c == nullptr || !c->IsAlive() || !c->IsActiveAndEnabled()) return nullptr;
  // PointerHandler is not a base of Component, so only a dynamic cast can find it on the concrete
  // object.
  auto* h = dynamic_cast<PointerHandler*>(c);
  return h != nullptr && h->Handles(kind) ? h : nullptr;
}
}  // namespace

bool CanHandle(const SceneObject& object, PointerEventKind kind) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return false;
  for (const auto& c : object.Components()) {
    if (AsHandler(c.get(), kind) != nullptr) return true;
  }
  return false;
}

bool Execute(SceneObject* object, PointerEvent& event, PointerEventKind kind) {
  if (object == nullptr || object->IsDestroyed()) return false;
  const Ref<SceneObject> guard(object);
  bool any = false;
  // By index, and through a handle check: a handler may add components or destroy the object.
  for (std::size_t i = 0; i < object->Components().size(); ++i) {
    if (!guard) break;
    PointerHandler* h = AsHandler(object->Components()[i].get(), kind);
    if (h == nullptr) continue;
    // Set before the call, so the result stays true even if the handler destroys the object.
    any = true;
    h->Dispatch(kind, event);
  }
  return any;
}

// The search includes the starting object: a hit on a label without handlers climbs to the button
// that holds it. A null start gives null.
SceneObject* FindHandlerUp(SceneObject* object, PointerEventKind kind) {
  for (SceneObject* o = object; o != nullptr;) {
    if (CanHandle(*o, kind)) return o;
    const Transform* parent = o->GetTransform().Parent();
    o = parent != nullptr ? &parent->GetSceneObject() : nullptr;
  }
  return nullptr;
}

SceneObject* ExecuteUp(SceneObject* object, PointerEvent& event, PointerEventKind kind) {
  SceneObject* handler = FindHandlerUp(object, kind);
  if (handler == nullptr) return nullptr;
  const Ref<SceneObject> guard(handler);
  Execute(handler, event, kind);
  // Read through the handle, so the result is also null when a handler destroyed the object;
  // callers never get a dead one.
  return guard.Get();
}

}  // namespace engine::ui
