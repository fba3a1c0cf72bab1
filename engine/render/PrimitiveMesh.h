#pragma once
// The built-in shapes, each a new mesh: a unit cube, spheres and capsules of radius 0.5, a
// cylinder of radius 0.5 and height 2, a 10 x 10 plane facing +y and a unit quad facing -z.
#include <memory>
#include <optional>
#include <string_view>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class SceneObject;
class World;

enum class PrimitiveType : int { SPHERE = 0, CAPSULE = 1, CYLINDER = 2, CUBE = 3, PLANE = 4, QUAD = 5 };
const char* ToString(PrimitiveType type);
// The type whose ToString is `name` ("Cube"); none for another name.
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);

std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type);

// A new active object named after the shape (or `name`) with a mesh filter showing the shape and a
// mesh renderer with a plain white material. Colliders belong to the physics library.
SceneObject& CreatePrimitiveObject(World& world, PrimitiveType type, std::string name = {});

}  // namespace engine
