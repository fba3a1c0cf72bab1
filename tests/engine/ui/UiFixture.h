#pragma once
// A world with the UI installed on a 1280 x 720 screen, and builders for elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSetup.h"

namespace engine::ui {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    InstallUi(world);
    Screen::SetResolution(1280, 720);
    events = world.GetSystem<PointerEventSystem>();
    input = world.GetSystem<InputSystem>();
  }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    SceneObject& o = world.CreateObject(name);
    Canvas& c = o.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    c.UpdatePlacement();
    return c;
  }

  // An element of `size` whose centre sits at `position` from the parent's centre.
  RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 position = Vector2(0.0f),
                          Vector2 size = Vector2(100.0f)) {
    SceneObject& o = world.CreateObject(name, parent);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
  }

  template <class T = Graphic>
  T& MakeGraphic(const std::string& name, Transform& parent, Vector2 position = Vector2(0.0f),
                 Vector2 size = Vector2(100.0f)) {
    RectTransform& r = MakeRect(name, parent, position, size);
    return r.GetSceneObject().AddComponent<T>();
  }

  // One frame of the pointer step for the mouse at `p`.
  void Mouse(Vector2 p, bool down, bool up, bool held) {
    events->ProcessPointer(kMousePointerId, false, p, down, up, held, Vector2(0.0f));
  }
  void Touch(int id, Vector2 p, bool down, bool up) { events->ProcessPointer(id, true, p, down, up, !up, Vector2(0.0f)); }

  World world;
  PointerEventSystem* events = nullptr;
  InputSystem* input = nullptr;
};

}  // namespace engine::ui
