#pragma once
// Registers the cutscene clips' records and the Scroll component under their document names,
// at start-up. Each clip kind registers its asset here too.
namespace engine {
class TypeRegistry;
}

void RegisterCutsceneTypes(engine::TypeRegistry& registry);
