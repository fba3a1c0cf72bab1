/*
 * Binds each navigation component class to the name it is registered under.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationModifier.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& r) {
  // The strings are what documents refer to, so renaming a class must leave its string alone or
  // those documents no longer match.
  r.Register<NavigationSurface>("NavigationSurface");
  r.Register<NavigationModifier>("NavigationModifier");
  r.Register<NavigationLink>("NavigationLink");
  r.Register<NavigationObstacle>("NavigationObstacle");
  r.Register<NavigationAgent>("NavigationAgent");
}

}  // namespace engine
