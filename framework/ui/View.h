#pragma once
// A screen: a plain object registered by integer id the moment it is constructed, whose root
// is built under the canvas by UIFacade::RegisterViewUI. Only open (Active) screens get the
// per-frame step, walked in registration order.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Canvas;
}

namespace Daruvex::UI {

class View {
 public:
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // The copy of the screen's template; null until it is built.
  engine::SceneObject* UIRoot() const { return uiRoot_.Get(); }
  void SetUIRoot(engine::SceneObject* root) { uiRoot_ = engine::Ref<engine::SceneObject>(root); }
  int UIID() const { return uiID_; }
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  // A second screen under one id is a programming error (std::logic_error); the first stays.
  static void Add(int uiID, View* view);
  static void Remove(int uiID);
  // Null for an unknown id.
  static View* Get(int uiID);
  // OnUpdate() of every screen that is Active when the walk reaches it, in registration order.
  static void UpdateAll();

  // Base: finds the canvas above the root. Runs once, while the root is still active.
  virtual void Init();
  // Base: marks the screen open; asLastSibling draws it over the other screens of the canvas.
  // Neither Open nor Close shows or hides the root: subclasses do that after the base call.
  virtual void Open(bool asLastSibling);
  virtual void Close();
  virtual void OnUpdate() {}

 protected:
  // Registers the screen (and so raises for an id already taken).
  explicit View(int uiID);

  engine::ui::Canvas* Canvas() const;
  // Seconds since the last Close; 0 while open and when it was closed as the scene loaded.
  float GetEllapseTimeSinceClose() const;

 private:
  engine::Ref<engine::SceneObject> uiRoot_;
  int uiID_;
  bool active_ = false;
  engine::Ref<engine::ui::Canvas> canvas_;
  // Time since scene load at the last Close; 0 = not closed since the last open.
  float _closeTimer = 0.0f;
  // The same moment on the clock that does not restart with scene loads: screens outlive
  // scene loads, and a close before one must not read as a negative time after it.
  float closedAt_ = 0.0f;
};

}  // namespace Daruvex::UI
