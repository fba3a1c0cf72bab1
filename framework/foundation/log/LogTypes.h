#pragma once
// Registers the logging components under their document names, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex::Log {

void RegisterLogTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::Log
