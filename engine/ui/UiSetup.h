#pragma once
// Wiring of the UI into a world: the systems in the right order, and where elements are on the
// screen (for scripted clicks).
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {
class SceneObject;
class World;
}

namespace engine::ui {

// Adds what is missing of: the display, the input system, the pointer event system (after the
// input system, so it routes this frame's input) and the canvas system.
void InstallUi(World& world);

// The screen pixel of the centre of an element's rectangle; none when it has no rectangle or
// no canvas, or its camera cannot see it.
std::optional<Vector2> ScreenPointOf(const SceneObject& element);
// The same for the element at an object path of the current world ("Canvas/Menu/Play").
std::optional<Vector2> LocateElement(std::string_view path);

}  // namespace engine::ui
