#pragma once
// Registers the framework's UI components (gestures and the stick) under their document names,
// at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex::UI {

void RegisterFrameworkUiTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::UI
