#pragma once
// Registers the UI's components by the type names documents use ("RectTransform", "Button").
namespace engine {
class TypeRegistry;
}

namespace engine::ui {

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine::ui
