#pragma once
// Base of the on-screen debug windows: a draggable, collapsible window whose body a subclass
// fills with immediate-mode layout calls in Draw(), shown only while the window is expanded.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace Daruvex::Window {

class FloatWindow : public engine::Component {
 public:
  engine::Rect windowRect{0.0f, 0.0f, 500.0f, 400.0f};
  std::string title;

  void OnGui() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  FloatWindow() = default;
  FloatWindow(const FloatWindow& other);

  // The body of the expanded window.
  virtual void Draw() = 0;

 private:
  void DrawWindow(int id);

  bool _collapsed = false;
  float _collapsedWidth = 50.0f;
  float _collapsedHeight = 50.0f;
};

}  // namespace Daruvex::Window
