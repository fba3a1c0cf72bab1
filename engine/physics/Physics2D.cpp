/*
 * Answers line casts and circle overlaps by walking the current world's whole list of 2D
 * colliders, with no broadphase in front. Physics2DWorld holds that list: Add appends and Remove
 * takes out, so its order is the order of adding. Each query checks its input, lets Accepts drop
 * colliders by trigger flag and layer, and leaves the exact geometry to the collider's own RayTest
 * or OverlapsCircle.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

// Layer 3 passes a mask of 0b1000, since shifting that right by 3 leaves bit 0 set; a trigger
// needs INCLUDE as well.
bool Accepts(const Collider2D& c, uint32_t layerMask, TriggerQuery triggers) {
  if (c.isTrigger && triggers != TriggerQuery::INCLUDE) return false;
  return ((layerMask >> c.GetSceneObject().Layer()) & 1u) != 0;
}

bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Physics2DWorld& Physics2DWorld::Of(World& world) {
  if (Physics2DWorld* p = world.GetSystem<Physics2DWorld>()) return *p;
  return world.AddSystem<Physics2DWorld>();
}

void Physics2DWorld::Add(Collider2D& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.sequence_ = nextSequence_++;
  colliders_.push_back(&c);
}

void Physics2DWorld::Remove(Collider2D& c) {
  if (c.world_ != this) return;
  // Erasing this way keeps the remaining colliders in order, which OverlapCircle's results follow.
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  c.world_ = nullptr;
}

std::optional<RayHit2D> Physics2D::LineCast(const Vector2& start, const Vector2& end, uint32_t layerMask,
                                            TriggerQuery triggers) {
  World* w = World::Current();
  if (w == nullptr || !Finite(start) || !Finite(end)) return std::nullopt;
  const Vector2 d = end - start;
  const float len = glm::length(d);
  // Coinciding ends have no direction and would make the next line divide by zero.
  if (!(len > 1e-6f)) return std::nullopt;
  const Vector2 dir = d / len;
  std::optional<RayHit2D> best;
  for (Collider2D* c : Physics2DWorld::Of(*w).Colliders()) {
    if (!Accepts(*c, layerMask, triggers)) continue;
    // Each hit shortens the reach for the colliders after it; at equal distance the one added
    // first stays.
    const auto h = c->RayTest(start, dir, best ? best->distance : len);
    if (!h || (best && h->distance >= best->distance)) continue;
    RayHit2D hit;
    hit.distance = h->distance;
    // From (0,0) to (10,0) with a hit at distance 4: fraction 0.4, point (4,0).
    hit.fraction = h->distance / len;
    hit.point = start + dir * h->distance;
    hit.normal = h->normal;
    hit.collider = Ref<Collider2D>(c);
    best = hit;
  }
  return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircle(const Vector2& center, float radius, uint32_t layerMask,
                                                  TriggerQuery triggers) {
  std::vector<Collider2D*> out;
  World* w = World::Current();
  if (w == nullptr || !Finite(center) || !std::isfinite(radius) || radius < 0.0f) return out;
  for (Collider2D* c : Physics2DWorld::Of(*w).Colliders()) {
    if (Accepts(*c, layerMask, triggers) && c->OverlapsCircle(center, radius)) out.push_back(c);
  }
  return out;
}

int Physics2D::OverlapCircle(const Vector2& center, float radius, std::span<Collider2D*> results, uint32_t layerMask,
                             TriggerQuery triggers) {
  World* w = World::Current();
  if (w == nullptr || !Finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
  std::size_t n = 0;
  for (Collider2D* c : Physics2DWorld::Of(*w).Colliders()) {
    // Tested before the write, so an empty buffer returns 0 and a full one keeps the earliest
    // added.
    if (n >= results.size()) break;
    if (Accepts(*c, layerMask, triggers) && c->OverlapsCircle(center, radius)) results[n++] = c;
  }
  return static_cast<int>(n);
}

}  // namespace engine
