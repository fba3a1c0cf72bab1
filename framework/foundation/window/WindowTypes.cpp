/*
 * Enters SysInfo under a name spelled out as text, so renaming the class leaves it unchanged.
 */
#include "framework/foundation/window/WindowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/foundation/window/SysInfo.h"

namespace Daruvex::Window {

void RegisterWindowTypes(engine::TypeRegistry& registry) { registry.Register<SysInfo>("Daruvex.Window.SysInfo"); }

}  // namespace Daruvex::Window
