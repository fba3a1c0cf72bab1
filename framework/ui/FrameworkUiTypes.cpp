#include "framework/ui/FrameworkUiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ui/Clickable.h"
#include "framework/ui/DoubleClickable.h"
#include "framework/ui/Dragable.h"
#include "framework/ui/JoyStick.h"
#include "framework/ui/LongPressable.h"
#include "framework/ui/PassPointerEvent.h"
#include "framework/ui/UIDragable.h"

namespace Daruvex::UI {

void RegisterFrameworkUiTypes(engine::TypeRegistry& registry) {
  registry.Register<Clickable>("Daruvex.UI.Clickable");
  registry.Register<DoubleClickable>("Daruvex.UI.DoubleClickable");
  registry.Register<LongPressable>("Daruvex.UI.LongPressable");
  registry.Register<Dragable>("Daruvex.UI.Dragable");
  registry.Register<UIDragable>("Daruvex.UI.UIDragable");
  registry.Register<PassPointerEvent>("Daruvex.UI.PassPointerEvent");
  registry.Register<JoyStick>("Daruvex.UI.JoyStick");
}

}  // namespace Daruvex::UI
