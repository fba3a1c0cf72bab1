#pragma once
// The developer test components ("test", "test1", "testRagdoll") for the scene files of test
// scenes; built only with VORLAT_DEV_TEST.
namespace engine {
class TypeRegistry;
}

// Names already taken are left alone.
void RegisterDevTestTypes(engine::TypeRegistry& registry);
