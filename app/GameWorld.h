#pragma once
// The services of the world the game runs in, in the order the game adds them: app services and
// the preferences store in the data directory, the content library over the content root with the
// asset loaders, the immediate-mode GUI, the scene loader, the screen and the UI systems. The
// executable builds its world so, and so does the stage benchmark, which measures a stage as the
// game runs it. Input backends and drivers come after, from the caller.
#include <filesystem>

namespace engine {
class SceneLoader;
class TypeRegistry;
class World;
}  // namespace engine

// An empty `dataDir` saves nothing. Returns the scene loader, with no scene loaded yet.
engine::SceneLoader& InstallGameServices(engine::World& world, const engine::TypeRegistry& types,
                                         const std::filesystem::path& dataDir,
                                         const std::filesystem::path& contentRoot, int screenWidth, int screenHeight);
