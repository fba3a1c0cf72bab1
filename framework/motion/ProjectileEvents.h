#pragma once
// The events a projectile raises. Listeners run in the order they were added; an event nobody
// listens to costs nothing.
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/physics/RayHit.h"

namespace engine {
class SceneObject;
}

namespace Daruvex::Movement {

class Projectile;

// (projectile, hit object, hit point): the prediction made at Fire found what the shot will hit.
class PredictTargetHitEvent : public engine::Event<Projectile&, engine::SceneObject&, const engine::Vector3&> {};
// (projectile, ray hit, destroyBullet): a hit in flight; destroyBullet is true when the projectile
// stops at it, false when it passes through.
class TargetHitEvent : public engine::Event<Projectile&, const engine::RayHit&, bool> {};
// (projectile): the flight ended beyond the projectile's range.
class MaxRangeEvent : public engine::Event<Projectile&> {};
// (projectile): the flight ended without a hit to report: the projectile met something outside its
// hit cone (a bullet that dropped to the ground at its shooter's feet, say).
class ExpireEvent : public engine::Event<Projectile&> {};

}  // namespace Daruvex::Movement
