/*
 * Forwards static physics calls to the current PhysicsWorld, so callers need not hold a world
 * themselves. The world is looked up afresh in every call, so settings and results belong to
 * whichever one is current at that moment. Without one, setters do nothing and queries answer with
 * no hit, an empty list or a count of zero.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Falls back to the gravity of default-made PhysicsSettings, so callers get a usable vector even
// before a world exists.
Vector3 Physics::Gravity() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->Gravity() : PhysicsSettings{}.gravity;
}

// The value is not remembered when there is no world, so one that becomes current later does not
// receive it.
void Physics::SetGravity(const Vector3& gravity) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(a, b, ignore);
}

// Without a world no pair counts as ignored.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->GetIgnoreLayerCollision(a, b) : false;
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

std::optional<RayHit> Physics::RayCast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       uint32_t layerMask, TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->RayCast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

// Goes through the overload above, so both forms share the same filters and fallback.
std::optional<RayHit> Physics::RayCast(const Ray& ray, float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
  return RayCast(ray.Origin(), ray.Direction(), maxDistance, layerMask, triggers);
}

// The world appends to or fills the local vector, which goes back by value; the span overload
// below spares this allocation for frequent calls.
std::vector<RayHit> Physics::RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                        uint32_t layerMask, TriggerQuery triggers) {
  std::vector<RayHit> hits;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->RayCastAll(origin, direction, maxDistance, hits, layerMask, triggers);
  return hits;
}

// Results go into the caller's storage. Without a world the span is left untouched, so go by the
// returned count and not by the contents.
int Physics::RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::span<RayHit> results,
                        uint32_t layerMask, TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->RayCastAll(origin, direction, maxDistance, results, layerMask, triggers) : 0;
}

// Takes two end points, where the ray casts take a direction and a length.
std::optional<RayHit> Physics::LineCast(const Vector3& start, const Vector3& end, uint32_t layerMask,
                                        TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->LineCast(start, end, layerMask, triggers) : std::nullopt;
}

std::optional<RayHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

// The list holds plain pointers that keep nothing alive, so one stored beyond a collider's
// destruction would dangle.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results, uint32_t layerMask,
                           TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapSphere(center, radius, results, layerMask, triggers) : 0;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                           uint32_t layerMask, TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapBox(center, halfExtents, rotation, layerMask, triggers) : std::vector<Collider*>{};
}

// Here the results come before the rotation, unlike in the world-allocated form above, so
// switching between the two means reordering arguments as well.
int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                        const Quaternion& rotation, uint32_t layerMask, TriggerQuery triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapBox(center, halfExtents, results, rotation, layerMask, triggers) : 0;
}

}  // namespace engine
