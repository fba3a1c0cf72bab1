#pragma once
// The log lines of shots: "<prefix><bullet><verb><object> at (x.x, y.y, z.z), the distance <d>",
// the distance counted from the muzzle.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace Daruvex::Movement {
class Projectile;
}
namespace engine {
class SceneObject;
}

std::string ShotLine(std::string_view prefix, const Daruvex::Movement::Projectile& bullet, std::string_view verb,
                     const engine::SceneObject& target, const engine::Vector3& point);
