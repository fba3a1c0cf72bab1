#pragma once
// Registers the navigation components by the type names documents use ("NavigationAgent").
namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace engine
