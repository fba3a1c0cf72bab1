/*
 * Forwards the event to the UI tools service if an instance exists; without one the event is
 * dropped, with no error or retry.
 */
#include "framework/ui/PointerRelay.h"

#include "framework/foundation/utilities/UITools.h"

namespace Daruvex::UI {

void RelayPointerEvent(const engine::Component& sender, engine::ui::PointerEvent& e, engine::ui::PointerEventKind kind,
                       engine::SceneObject* target) {
  if (Utilities::UITools* tools = Utilities::UITools::Instance()) {
    tools->PassPointerEventFrom(sender.GetSceneObject(), e, kind, target);
  }
}

}  // namespace Daruvex::UI
