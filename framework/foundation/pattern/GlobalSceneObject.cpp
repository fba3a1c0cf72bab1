/*
 * Asks the world, at creation, to keep this component's object across scene loads.
 */
#include "framework/foundation/pattern/GlobalSceneObject.h"

#include "engine/core/World.h"

namespace Daruvex::Pattern {

void GlobalSceneObject::OnCreate() { GetWorld().KeepAcrossSceneLoads(GetSceneObject()); }

}  // namespace Daruvex::Pattern
