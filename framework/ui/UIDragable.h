#pragma once
// A Dragable that reports positions in the local space of a rectangle: `rect`, or, when none is
// set, the rectangle of the nearest canvas above it (found on the first drag event and kept).
// The pointer's screen position is converted and written into the event's position, so later
// receivers of the same event see the local point too; a screen point that does not meet the
// rectangle's plane is written as it is. Events re-sent to the receivers beneath still go to
// what lies under the pointer on the screen.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Dragable.h"

namespace Daruvex::UI {

class UIDragable : public engine::CopyableComponent<UIDragable, Dragable> {
 public:
  engine::Ref<engine::ui::RectTransform> rect;

  void OnBeginDrag(engine::ui::PointerEvent& eventData) override;
  void OnDrag(engine::ui::PointerEvent& eventData) override;
  void OnEndDrag(engine::ui::PointerEvent& eventData) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void ToRectSpace(engine::ui::PointerEvent& e);
};

}  // namespace Daruvex::UI
