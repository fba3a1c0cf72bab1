#pragma once
// Registers the UI flow controller and the persistence holder under their document names, and
// readies a world for the screens' media.
namespace engine {
class TypeRegistry;
class World;
}

void RegisterUIFlowTypes(engine::TypeRegistry& registry);
// The asset loaders the screens need (UI sounds, pictures) on the world's asset cache.
void InstallUIFlowAssets(engine::World& world);
