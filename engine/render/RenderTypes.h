#pragma once
// Registers the render library's components by the type names documents use ("Camera").
namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
