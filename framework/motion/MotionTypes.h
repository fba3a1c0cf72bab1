#pragma once
// Registers the motion and effect components under their document names, at start-up.
namespace engine {
class TypeRegistry;
}

namespace Daruvex {

void RegisterMotionTypes(engine::TypeRegistry& registry);

}  // namespace Daruvex
