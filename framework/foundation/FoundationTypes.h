#pragma once
// Registers the foundation's components under their document names, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex {

void RegisterFoundationTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex
