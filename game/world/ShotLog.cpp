/*
 * Builds a shot's log line. The first four parts are joined without separators, so any spaces must
 * come with the prefix and the verb.
 */
#include "game/world/ShotLog.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"
#include "framework/motion/Projectile.h"

std::string ShotLine(std::string_view prefix, const Daruvex::Movement::Projectile& bullet, std::string_view verb,
                     const engine::SceneObject& target, const engine::Vector3& point) {
  return fmt::format("{}{}{}{} at {}, the distance {}", prefix, bullet.Name(), verb, target.Name(),
                     engine::ToString(point), glm::distance(bullet.MuzzlePos(), point));
}
