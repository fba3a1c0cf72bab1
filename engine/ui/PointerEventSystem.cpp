/*
 * Turns each frame's touches and mouse state into hover, press, drag, click and scroll events for
 * UI objects. RunStage makes one ProcessPointer call per pointer, which updates that pointer's
 * lasting record, ray-casts once and hands the topmost object to the press, release, hover and
 * drag steps, in an order that differs for touch and mouse. Press stores the pressed and drag
 * objects in the record; Drag and Release read and clear them in later frames. Ray casts walk the
 * canvases' object trees in drawing order, then sort the hits topmost first.
 */
#include "engine/ui/PointerEventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/math/VectorMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

namespace {
// Stable and without the temporary buffer std::stable_sort takes; the lists are short and
// mostly in order already.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
  for (std::size_t i = 1; i < v.size(); ++i) {
    // Only a strictly smaller element moves left, so equal ones keep their order; GetRootCanvases
    // relies on this for canvases that share a sort order.
    for (std::size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
  }
}
}  // namespace

void GetRootCanvases(World& world, std::vector<Canvas*>& out) {
  out.clear();
  world.FindObjectsOfType<Canvas>(out);
  std::erase_if(out, [](Canvas* c) { return !c->IsActiveAndEnabled() || !c->IsRootCanvas(); });
  InsertionSort(out, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

PointerEventSystem::PointerEventSystem(World& world) : world_(world) {
  // Records are not erased, and the vector does not move them while there are at most 11, so a
  // reference held across handler calls stays good up to that number.
  pointers_.reserve(11);
  results_.reserve(32);
  canvases_.reserve(8);
  graphics_.reserve(16);
}

PointerEventSystem* PointerEventSystem::Current() {
  World* world = World::Current();
  return world == nullptr ? nullptr : world->GetSystem<PointerEventSystem>();
}

namespace {

// Collects the hits of one root canvas, parents before children. The depth counter is a reference
// shared by the walks of one ray cast, so numbers keep rising from canvas to canvas.
struct RaycastWalk {
  const Vector2& screen;
  const Camera* camera;
  const Canvas& canvas;
  int canvasIndex;
  int& depth;
  std::vector<RaycastResult>& out;
  std::vector<Graphic*>& graphics;  // a stack: each object uses the part it appended

  void Walk(const Transform& t, bool clipped) {
    const SceneObject& object = t.GetSceneObject();
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    // Once clipped, a subtree stays clipped, so deeper masks need no test. The flag is passed by
    // value and does not leak to siblings.
    if (const Mask* m = object.GetComponent<Mask>(); m != nullptr && m->IsActiveAndEnabled() && !clipped) {
      clipped = !m->IsPointVisible(screen, camera);
    }
    const std::size_t first = graphics.size();
    object.GetComponents<Graphic>(graphics);
    for (std::size_t i = first; i < graphics.size(); ++i) {
      Graphic* g = graphics[i];
      if (!g->IsActive()) continue;
      // Counted before the hit tests, so clipped and non-target graphics use up a number too and
      // depth stays the draw order.
      const int d = depth++;
      if (clipped || !g->raycastTarget || !g->Raycast(screen, camera)) continue;
      RaycastResult r;
      r.object = const_cast<SceneObject*>(&object);
      r.graphic = g;
      r.sortingOrder = canvas.sortingOrder;
      r.canvasIndex = canvasIndex;
      r.depth = d;
      r.screenPosition = screen;
      if (auto world = g->GetRectTransform().ScreenPointToWorldPoint(screen, camera)) r.worldPosition = *world;
      if (camera != nullptr) r.distance = Distance(camera->GetTransform().Position(), r.worldPosition);
      out.push_back(r);
    }
    // Drops this object's part before going into the children, which then reuse the same space.
    graphics.resize(first);
    for (int i = 0; i < t.ChildCount(); ++i) Walk(*t.GetChild(i), clipped);
  }
};

}  // namespace

void PointerEventSystem::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out) const {
  out.clear();
  GetRootCanvases(world_, canvases_);
  int depth = 0;
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    const Canvas* canvas = canvases_[i];
    RaycastWalk walk{screen, canvas->EventCamera(), *canvas, static_cast<int>(i), depth, out, graphics_};
    walk.Walk(canvas->GetTransform(), false);
  }
  // Within a canvas the later drawn is on top. Between canvases of one sort order, those seen
  // through a camera stand nearer or farther; overlay canvases (no distance) by drawing order.
  // The walk finds hits bottom first: reversed, the list is nearly in order for the sort.
  std::reverse(out.begin(), out.end());
  // Example: at equal sort order, a hit 5 units from its camera comes before one at 8 on another
  // canvas, whatever their depths. If either distance is 0, or both hits share a canvas, the
  // higher depth wins.
  InsertionSort(out, [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.canvasIndex != b.canvasIndex && a.distance > 0.0f && b.distance > 0.0f && a.distance != b.distance) {
      return a.distance < b.distance;
    }
    return a.depth > b.depth;
  });
  for (std::size_t i = 0; i < out.size(); ++i) out[i].index = static_cast<int>(i);
}

PointerEvent* PointerEventSystem::GetPointer(int pointerId) {
  for (PointerEvent& e : pointers_) {
    if (e.pointerId == pointerId) return &e;
  }
  return nullptr;
}

// Reads the hover left by the last processed step and casts no new ray. An unseen pointer, a
// released touch or a destroyed hovered object gives false.
bool PointerEventSystem::IsPointerOverUI(int pointerId) const {
  for (const PointerEvent& e : pointers_) {
    if (e.pointerId == pointerId) return static_cast<bool>(e.pointerEnter);
  }
  return false;
}

PointerEvent& PointerEventSystem::PointerRecord(int pointerId, bool isTouch) {
  if (PointerEvent* e = GetPointer(pointerId)) return *e;
  PointerEvent& e = pointers_.emplace_back();
  e.pointerId = pointerId;
  e.isTouch = isTouch;
  e.hovered.reserve(8);
  return e;
}

void PointerEventSystem::RunStage(FrameStage stage, World& world) {
  if (stage != FrameStage::INPUT) return;
  // Press measures double clicks with this value, so a direct ProcessPointer call uses the time of
  // the latest INPUT stage.
  now_ = world.GetClock().UnscaledTime();
  const InputSystem* input = world.GetSystem<InputSystem>();
  if (input == nullptr) return;
  const InputState& s = input->State();
  for (const Touch& t : s.Touches()) {
    const bool pressed = t.phase == TouchPhase::BEGAN;
    // A cancelled touch takes the same path as an ended one, so its press, drag and hover are all
    // closed.
    const bool released = t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
    ProcessPointer(t.fingerId, true, t.position, pressed, released, !released, Vector2(0.0f));
  }
  // On a touch platform the mouse is not a pointer of its own (windows mirror touches to it).
  if (s.IsMobilePlatform()) return;
  ProcessPointer(kMousePointerId, false, s.MousePosition(), s.GetMouseButtonDown(0), s.GetMouseButtonUp(0),
                 s.GetMouseButton(0), Vector2(0.0f, s.MouseScroll()));
}

void PointerEventSystem::ProcessPointer(int pointerId, bool isTouch, const Vector2& position, bool pressedThisFrame,
                                        bool releasedThisFrame, bool held, const Vector2& scroll) {
  PointerEvent& e = PointerRecord(pointerId, isTouch);
  e.isTouch = isTouch;
  // Must come before screenPosition is overwritten: moving from (100, 50) to (104, 47) gives (4,
  // -3).
  e.delta = position - e.screenPosition;
  e.position = position;
  e.screenPosition = position;
  e.scrollDelta = scroll;
  e.button = PointerButton::LEFT;
  RaycastAll(position, results_);
  e.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
  SceneObject* hit = e.pointerCurrentRaycast.object.Get();

  if (isTouch) {
    if (pressedThisFrame) {
      // The record still holds where this finger id was last seen; without the reset, enter
      // handlers would get the jump from there as movement.
      e.delta = Vector2(0.0f);
      HandleEnterExit(e, hit);
      Press(e, hit);
    }
    if (releasedThisFrame) {
      Release(e, hit);
      // A lifted finger hovers over nothing, so the exits go out here, after the release handlers
      // have still seen the hover.
      HandleEnterExit(e, nullptr);
      return;
    }
    HandleEnterExit(e, hit);
    Drag(e, held);
  } else {
    // The mouse is over its target before it presses; hover changes from a release come after
    // the release.
    if (pressedThisFrame) {
      HandleEnterExit(e, hit);
      Press(e, hit);
    }
    if (releasedThisFrame) Release(e, hit);
    HandleEnterExit(e, hit);
    // On the release frame Release has already cleared the drag object, and no further drag may go
    // out.
    Drag(e, held && !releasedThisFrame);
  }
  if (scroll != Vector2(0.0f)) ExecuteUp(hit, e, PointerEventKind::SCROLL);
}

void PointerEventSystem::Press(PointerEvent& e, SceneObject* hit) {
  e.eligibleForClick = true;
  e.delta = Vector2(0.0f);
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.screenPosition;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  e.pressEventCamera = nullptr;
  if (const Graphic* g = e.pointerCurrentRaycast.graphic.Get()) {
    if (Canvas* c = g->GetCanvas()) e.pressEventCamera = c->RootCanvas().EventCamera();
  }
  SceneObject* pressed = ExecuteUp(hit, e, PointerEventKind::DOWN);
  // Without a DOWN handler the nearest CLICK handler counts as pressed, so components that only
  // handle clicks still get theirs on release.
  if (pressed == nullptr) pressed = FindHandlerUp(hit, PointerEventKind::CLICK);
  // Time runs from press to press on the same object: presses at 1.0, 1.2 and 1.6 s give counts 1,
  // 2 and 1, since the last gap of 0.4 is not below 0.3.
  if (pressed != nullptr && e.lastPress.Get() == pressed && now_ - e.clickTime < kDoubleClickTime) {
    ++e.clickCount;
  } else {
    e.clickCount = 1;
  }
  e.clickTime = now_;
  e.pointerPress = pressed;
  e.rawPointerPress = hit;
  e.pointerDrag = FindHandlerUp(hit, PointerEventKind::DRAG);
  // Sent after useDragThreshold was set to true, so a handler can turn the threshold off for this
  // press.
  if (SceneObject* drag = e.pointerDrag.Get()) Execute(drag, e, PointerEventKind::INITIALIZE_DRAG);
}

void PointerEventSystem::Release(PointerEvent& e, SceneObject* hit) {
  SceneObject* pressed = e.pointerPress.Get();
  Execute(pressed, e, PointerEventKind::UP);
  // Searched again from the object now under the pointer: a press that slid off its target finds
  // another handler, or none, and gives no click.
  SceneObject* clickHandler = FindHandlerUp(hit, PointerEventKind::CLICK);
  if (pressed != nullptr && pressed == clickHandler && e.eligibleForClick) {
    Execute(pressed, e, PointerEventKind::CLICK);
  } else if (e.pointerDrag && e.dragging) {
    ExecuteUp(hit, e, PointerEventKind::DROP);
  }
  e.eligibleForClick = false;
  // Kept for the click count of the next press. It is null when a drag has already taken the press
  // away, so counting then restarts at 1.
  e.lastPress = e.pointerPress;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  // Comes after DROP, and pointerDrag is cleared only below, so handlers of both events can read
  // what was dragged.
  if (e.dragging) Execute(e.pointerDrag.Get(), e, PointerEventKind::END_DRAG);
  e.dragging = false;
  e.pointerDrag = nullptr;
}

void PointerEventSystem::Drag(PointerEvent& e, bool held) {
  SceneObject* drag = e.pointerDrag.Get();
  if (!held || drag == nullptr || !e.IsPointerMoving()) return;
  if (!e.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a root: with threshold 10, a move of (6, 8) gives 36 + 64 = 100 and
    // just begins the drag.
    if (!e.useDragThreshold || SqrMagnitude(e.pressPosition - e.screenPosition) >= threshold * threshold) {
      Execute(drag, e, PointerEventKind::BEGIN_DRAG);
      e.dragging = true;
    }
  }
  if (!e.dragging) return;
  // A drag handled by another object than the pressed one ends the press: that object gets its UP
  // now, and Release then sends it neither UP nor CLICK. When both are the same object, the press
  // stays and can still click.
  if (SceneObject* pressed = e.pointerPress.Get(); pressed != nullptr && pressed != e.pointerDrag.Get()) {
    Execute(pressed, e, PointerEventKind::UP);
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  // The handle is read again because a handler above may have destroyed the object; Execute
  // ignores null.
  Execute(e.pointerDrag.Get(), e, PointerEventKind::DRAG);
}

void PointerEventSystem::HandleEnterExit(PointerEvent& e, SceneObject* newEnter) {
  // Drop hovered entries whose objects are gone. When the hovered object itself is gone, its
  // innermost live ancestor that was entered counts as hovered, so the others stay entered.
  std::erase_if(e.hovered, [](const Ref<SceneObject>& r) { return !r; });
  // Tells a handle whose object is gone from one that was never set.
  if (!e.pointerEnter && !e.pointerEnter.IsEmpty()) {
    e.pointerEnter = e.hovered.empty() ? Ref<SceneObject>() : e.hovered.back();
  }
  SceneObject* oldEnter = e.pointerEnter.Get();
  if (newEnter == nullptr || oldEnter == nullptr) {
    if (oldEnter == nullptr && newEnter == nullptr) {
      e.pointerEnter = nullptr;
      e.hovered.clear();
      return;
    }
    if (oldEnter != nullptr) {
      // Exit everything still hovered, innermost first.
      for (auto it = e.hovered.rbegin(); it != e.hovered.rend(); ++it) {
        if (SceneObject* o = it->Get()) Execute(o, e, PointerEventKind::EXIT);
      }
      e.hovered.clear();
      e.pointerEnter = nullptr;
      if (newEnter == nullptr) return;
    }
  }
  // The usual case of an unchanged hover: no events.
  if (e.pointerEnter.Get() == newEnter) return;

  // The nearest ancestor of the old hover that also contains the new one stays entered.
  const Transform* common = nullptr;
  // Going from A/B/C to A/D finds A: C and B exit, only D enters. Moving to a child makes the old
  // object itself the common one, so nothing exits. With no shared ancestor both chains run to
  // their roots.
  if (SceneObject* old = e.pointerEnter.Get()) {
    for (const Transform* t = &old->GetTransform(); t != nullptr && common == nullptr; t = t->Parent()) {
      for (const Transform* n = &newEnter->GetTransform(); n != nullptr; n = n->Parent()) {
        if (n == t) {
          common = t;
          break;
        }
      }
    }
    for (const Transform* t = &old->GetTransform(); t != nullptr && t != common; t = t->Parent()) {
      SceneObject& o = t->GetSceneObject();
      Execute(&o, e, PointerEventKind::EXIT);
      std::erase_if(e.hovered, [&](const Ref<SceneObject>& r) { return r.Get() == &o; });
    }
  }
  // Set between the two groups of events: EXIT handlers still see the old object, ENTER handlers
  // the new one.
  e.pointerEnter = newEnter;
  e.enterEventCamera = e.pressEventCamera;
  // Enter from the outermost new ancestor inward, so hovered lists outer before inner.
  std::size_t insertAt = e.hovered.size();
  for (const Transform* t = &newEnter->GetTransform(); t != nullptr && t != common; t = t->Parent()) {
    SceneObject& o = t->GetSceneObject();
    // Inserting at a fixed index puts each parent before its child: with [A] entered, adding C and
    // then its parent B gives [A, B, C].
    e.hovered.insert(e.hovered.begin() + static_cast<std::ptrdiff_t>(insertAt), Ref<SceneObject>(&o));
  }
  // A separate pass, so that handlers find the hovered list complete. Events go from the new
  // object upward.
  for (const Transform* t = &newEnter->GetTransform(); t != nullptr && t != common; t = t->Parent()) {
    Execute(&t->GetSceneObject(), e, PointerEventKind::ENTER);
  }
}

}  // namespace engine::ui
