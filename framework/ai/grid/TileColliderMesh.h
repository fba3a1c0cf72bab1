#pragma once
// The triangles a tile object's mesh collider takes: those of the mesh its template shows, as a
// collider added beside a mesh filter takes the filter's mesh.
#include <memory>

#include "engine/physics/TriangleList.h"

namespace engine {
class SceneObject;
}

namespace Daruvex::Grid {

// Null when the object has no mesh filter with a mesh.
std::shared_ptr<const engine::TriangleList> TileColliderMesh(const engine::SceneObject& tileObject);

}  // namespace Daruvex::Grid
