#pragma once
// Registers every cutscene clip kind's asset under its document name ("ClipAssetOpen1", ...).
// Called by RegisterCutsceneTypes.
namespace engine {
class TypeRegistry;
}

void RegisterCutsceneClipKinds(engine::TypeRegistry& registry);
