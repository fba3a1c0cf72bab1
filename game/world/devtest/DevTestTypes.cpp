/*
 * Registers the test components by name, going through a helper that first checks whether the name
 * is taken, so a repeated call changes nothing.
 */
#include "game/world/devtest/DevTestTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/world/devtest/test.h"
#include "game/world/devtest/test1.h"
#include "game/world/devtest/testRagdoll.h"

namespace {
template <class T>
void Add(engine::TypeRegistry& registry, const char* name) {
  if (!registry.Contains(name)) registry.Register<T>(name);
}
}  // namespace

void RegisterDevTestTypes(engine::TypeRegistry& registry) {
  Add<test>(registry, "test");
  Add<test1>(registry, "test1");
  Add<testRagdoll>(registry, "testRagdoll");
}
