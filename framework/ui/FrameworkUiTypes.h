#pragma once
// Registers the framework's UI components under their document names, and the loaders of the
// assets they name, at start-up.
namespace engine {
class AssetCache;
class TypeRegistry;
}  // namespace engine

namespace Daruvex::UI {

void RegisterFrameworkUiTypes(engine::TypeRegistry& registry);
void RegisterFrameworkUiAssetLoaders(engine::AssetCache& cache);

}  // namespace Daruvex::UI
