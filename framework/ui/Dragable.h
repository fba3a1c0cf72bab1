#pragma once
// Reports the drags of its element: onDragBegin with the pointer position, then onDragging on
// every movement and onDragEnd at the release, both with the object the pointer is over and
// the pointer position. The three handlers are public and virtual, so that a derived
// component can act before or after them.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace Daruvex::UI {

class Dragable : public engine::CopyableComponent<Dragable>, public engine::ui::PointerHandler {
 public:
  using BeginDragEvent = engine::ui::Event<engine::Vector2>;
  // The object is the one under the pointer, valid for the call only.
  using DraggingEvent = engine::ui::Event<engine::SceneObject*, engine::Vector2>;
  using EndDragEvent = engine::ui::Event<engine::SceneObject*, engine::Vector2>;

  BeginDragEvent onDragBegin;
  DraggingEvent onDragging;
  EndDragEvent onDragEnd;
  // Re-send each drag event to the receivers beneath, after raising it.
  bool passEvent = false;

  std::uint32_t HandledKinds() const override;
  void OnBeginDrag(engine::ui::PointerEvent& eventData) override;
  void OnDrag(engine::ui::PointerEvent& eventData) override;
  void OnEndDrag(engine::ui::PointerEvent& eventData) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::UI
