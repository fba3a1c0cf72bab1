#pragma once
// Registers the hex grid family's components under their document names, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex::Grid {

void RegisterGridTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex::Grid
