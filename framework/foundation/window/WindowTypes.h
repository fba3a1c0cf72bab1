#pragma once
// Registers the debug windows under their document names, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex::Window {

void RegisterWindowTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::Window
