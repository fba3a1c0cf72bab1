#pragma once
// How the gesture components hand an event they handled on to the receivers beneath them.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace Daruvex::UI {

// Re-sends `e` as `kind` from `sender` to every other receiver under the pointer (or only
// `target`), through the UI tools service.
void RelayPointerEvent(const engine::Component& sender, engine::ui::PointerEvent& e, engine::ui::PointerEventKind kind,
                       engine::SceneObject* target = nullptr);

}  // namespace Daruvex::UI
