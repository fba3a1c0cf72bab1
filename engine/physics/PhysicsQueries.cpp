// The queries of PhysicsWorld: Bullet's broadphase finds the candidates, each collider answers
// exactly for itself.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldBullet.h"
#include "engine/physics/ShapeMath.h"

namespace engine {
namespace {

// A ray as the queries use it: finite origin, unit direction, positive finite length.
struct CheckedRay {
  Vector3 origin;
  Vector3 dir;
  float length;
};

// Turns a caller's ray into a CheckedRay or refuses it: non-finite vectors, a NaN or non-positive
// distance and a direction too short to normalize all give nullopt, which the casts report as no
// hit. Direction (0,0,5) with an infinite distance becomes (0,0,1) with length kMaxRayDistance.
std::optional<CheckedRay> CheckRay(const Vector3& origin, const Vector3& direction, float maxDistance) {
  if (!ShapeMath::IsFinite(origin) || !ShapeMath::IsFinite(direction) || std::isnan(maxDistance)) return std::nullopt;
  const float len = glm::length(direction);
  if (!(len > 1e-6f) || !(maxDistance > 0.0f)) return std::nullopt;
  return CheckedRay{origin, direction / len, std::min(maxDistance, PhysicsWorld::kMaxRayDistance)};
}

// The queries call the broadphase directly, so the fields its ray test reads must be filled here.
// Direction (0,-1,0) gives inverses (BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT) and signs (0,1,0); the
// large number avoids a division by zero.
void SetUpRay(btBroadphaseRayCallback& cb, const CheckedRay& r) {
  for (int i = 0; i < 3; ++i) {
    cb.m_rayDirectionInverse[i] = r.dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / r.dir[i];
    cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0;
  }
  cb.m_lambda_max = r.length;
}

// Keeps the nearest accepted hit in `best`. The broadphase matches bounds only and does not report
// them by distance, so the colliders behind each proxy are asked for an exact hit and the
// distances compared.
template <class Accept>
class ClosestRay final : public btBroadphaseRayCallback {
 public:
  ClosestRay(const CheckedRay& r, Accept accept) : ray_(r), accept_(accept) { SetUpRay(*this, r); }
  bool process(const btBroadphaseProxy* proxy) override {
    ForEachColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), [this](const Collider& c) {
      if (!accept_(c)) return;
      // After a hit at 7, later colliders are tested only up to 7; an equal distance does not
      // replace the hit already held.
      const float limit = best ? best->distance : ray_.length;
      if (auto h = c.RayTest(ray_.origin, ray_.dir, limit); h && (!best || h->distance < best->distance)) {
        best = h;
        m_lambda_max = h->distance;
      }
    });
    return true;
  }
  std::optional<RayHit> best;

 private:
  CheckedRay ray_;
  Accept accept_;
};

// Hands every hit along the ray to `sink`, in the order the broadphase meets the colliders.
template <class Accept, class Sink>
class AllRays final : public btBroadphaseRayCallback {
 public:
  AllRays(const CheckedRay& r, Accept accept, Sink& sink) : ray_(r), accept_(accept), sink_(sink) { SetUpRay(*this, r); }
  bool process(const btBroadphaseProxy* proxy) override {
    ForEachColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), [this](const Collider& c) {
      if (!accept_(c)) return;
      // Tested over the full ray each time: unlike in ClosestRay, a hit here must not shorten the
      // search, or farther ones would be lost.
      if (auto h = c.RayTest(ray_.origin, ray_.dir, ray_.length)) sink_(*h);
    });
    return true;
  }

 private:
  CheckedRay ray_;
  Accept accept_;
  Sink& sink_;
};

// Keeps the nearest hits that fit in a caller's buffer, nearest first (equal distances in the
// order they came).
class NearestHits {
 public:
  explicit NearestHits(std::span<RayHit> buffer) : buffer_(buffer) {}
  // An insertion sort as hits arrive. With room for two and hits at 5, 3 and 4, the buffer goes
  // [5], [3, 5], [3, 4]: the 4 overwrites the 5 and stops behind the 3. With an empty buffer
  // `count_` stays 0 and every hit is dropped.
  void operator()(const RayHit& hit) {
    std::size_t i = 0;
    if (count_ < buffer_.size()) {
      i = count_++;
    } else if (count_ > 0 && hit.distance < buffer_[count_ - 1].distance) {
      i = count_ - 1;  // the farthest one makes room
    } else {
      return;
    }
    for (; i > 0 && buffer_[i - 1].distance > hit.distance; --i) buffer_[i] = buffer_[i - 1];
    buffer_[i] = hit;
  }
  int Count() const { return static_cast<int>(count_); }

 private:
  std::span<RayHit> buffer_;
  std::size_t count_ = 0;
};

// Called for entries whose bounds meet the box around the sphere; OverlapsSphere then decides
// exactly. Colliders are appended in the order the broadphase meets them, so the caller has to
// sort.
template <class Accept>
class SphereCandidates final : public btBroadphaseAabbCallback {
 public:
  SphereCandidates(const Vector3& c, float r, Accept accept, std::vector<Collider*>& out)
      : center_(c), radius_(r), accept_(accept), out_(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    ForEachColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), [this](Collider& c) {
      if (accept_(c) && c.OverlapsSphere(center_, radius_)) out_.push_back(&c);
    });
    return true;
  }

 private:
  Vector3 center_;
  float radius_;
  Accept accept_;
  std::vector<Collider*>& out_;
};

// The base class keeps the closest hit of the sweep; this one picks what is swept against. Its
// needsCollision does without the base's group and mask test, so objects entered for queries only,
// with a mask of 0, can still be hit when `accept_` allows them.
template <class Accept>
class SphereSweep final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SphereSweep(const btVector3& from, const btVector3& to, Accept accept, const Vector3& start, float radius)
      : ClosestConvexResultCallback(from, to), accept_(accept), start_(start), radius_(radius) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // What the sphere already overlaps where it starts is not hit.
    bool any = false, overlapped = false;
    // The answer holds for the whole Bullet object: one accepted collider overlapping at the start
    // keeps a body with several out of the sweep. `accept_` goes first, so filtered colliders do
    // not count as overlapping.
    ForEachColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), [&](const Collider& c) {
      if (!accept_(c)) return;
      any = true;
      overlapped = overlapped || c.OverlapsSphere(start_, radius_);
    });
    return any && !overlapped;
  }

 private:
  Accept accept_;
  Vector3 start_;
  float radius_;
};

// The collider behind one contact: a collider's own object, or a body's child shape.
Collider* Resolve(const btCollisionObject* o, int childIndex) {
  if (Collider* c = PhysicsWorld::ColliderOf(o)) return c;
  if (RigidBody* b = BodyOfBulletObject(o)) return b->CarriedCollider(childIndex);
  return nullptr;
}

// Collects the colliders touching the probe box, whichever side of the contact Bullet puts them
// on. needsCollision filters whole objects, so a body gets through when one of its colliders is
// accepted; addSingleResult therefore applies `accept_` again to the collider actually touched.
template <class Accept>
class BoxContacts final : public btCollisionWorld::ContactResultCallback {
 public:
  BoxContacts(Accept accept, std::vector<Collider*>& out) : accept_(accept), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    bool any = false;
    ForEachColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                      [&](const Collider& c) { any = any || accept_(c); });
    return any;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // Bullet reports near points too: only touching ones count.
    if (cp.getDistance() > 1e-4) return 0;
    Collider* c = Resolve(a->getCollisionObject(), indexA);
    if (c == nullptr) c = Resolve(b->getCollisionObject(), indexB);
    // Only consecutive repeats are dropped here; CollectBoxOverlaps removes the others after
    // sorting.
    if (c != nullptr && accept_(*c) && (out_.empty() || out_.back() != c)) out_.push_back(c);
    return 0;
  }

 private:
  Accept accept_;
  std::vector<Collider*>& out_;
};

// PhysicsWorld::Add hands out rising sequence numbers, so this order is that of registration and
// does not depend on the broadphase.
bool BySequence(const Collider* a, const Collider* b) { return a->Sequence() < b->Sequence(); }

}  // namespace

// Leaves the result in `overlapScratch_` for both OverlapBox overloads, sorted and without
// duplicates. The vector is a member shared with the buffer form of OverlapSphere, so the next
// such query overwrites it.
void PhysicsWorld::CollectBoxOverlaps(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                      uint32_t layerMask, TriggerQuery triggers) {
  overlapScratch_.clear();
  // One sum checks all four rotation components: a NaN or infinity in any of them makes it
  // non-finite. The scratch is already empty here, so bad input yields no colliders rather than
  // those of the last query.
  if (!ShapeMath::IsFinite(center) || !ShapeMath::IsFinite(halfExtents) ||
      !std::isfinite(rotation.w + rotation.x + rotation.y + rotation.z)) {
    return;
  }
  SyncForQuery();
  auto accept = [this, layerMask, triggers](const Collider& c) { return Accepts(c, layerMask, triggers); };
  // Negative half sizes count as positive and a flat side is given 1e-4: (-2, 0, 1) becomes (2,
  // 0.0001, 1).
  btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
  box.setMargin(0.0f);
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(ToBt(center, glm::normalize(rotation)));
  BoxContacts<decltype(accept)> cb(accept, overlapScratch_);
  bt_->world.contactTest(&probe, cb);
  std::sort(overlapScratch_.begin(), overlapScratch_.end(), BySequence);
  overlapScratch_.erase(std::unique(overlapScratch_.begin(), overlapScratch_.end()), overlapScratch_.end());
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation, uint32_t layerMask, TriggerQuery triggers) {
  CollectBoxOverlaps(center, halfExtents, rotation, layerMask, triggers);
  return overlapScratch_;
}

int PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                             const Quaternion& rotation, uint32_t layerMask, TriggerQuery triggers) {
  CollectBoxOverlaps(center, halfExtents, rotation, layerMask, triggers);
  // With five found and room for three, the three registered earliest are copied and 3 is
  // returned.
  const std::size_t n = std::min(results.size(), overlapScratch_.size());
  std::copy_n(overlapScratch_.begin(), n, results.begin());
  return static_cast<int>(n);
}

bool PhysicsWorld::Accepts(const Collider& c, uint32_t layerMask, TriggerQuery triggers) const {
  if (c.IsTrigger() && triggers != TriggerQuery::INCLUDE) return false;
  // Destroyed this frame: still registered until the frame ends, but every handle reads null.
  if (!c.IsAlive()) return false;
  const int layer = c.GetSceneObject().Layer();
  // Mask 0b1000 accepts layer 3 only. A collider without a shape has nothing to be tested against.
  return ((layerMask >> layer) & 1u) != 0 && c.BulletShape() != nullptr;
}

std::optional<RayHit> PhysicsWorld::RayCast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, TriggerQuery triggers) {
  const auto ray = CheckRay(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  // Comes before the broadphase search, which would otherwise work on the poses of an earlier
  // sync.
  SyncForQuery();
  auto accept = [this, layerMask, triggers](const Collider& c) { return Accepts(c, layerMask, triggers); };
  ClosestRay<decltype(accept)> cb(*ray, accept);
  bt_->broadphase.rayTest(ToBt(ray->origin), ToBt(ray->origin + ray->dir * ray->length), cb);
  return cb.best;
}

int PhysicsWorld::RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                             std::vector<RayHit>& out, uint32_t layerMask, TriggerQuery triggers) {
  // Cleared before the ray is checked, so a refused ray leaves an empty vector, not earlier hits.
  out.clear();
  const auto ray = CheckRay(origin, direction, maxDistance);
  if (!ray) return 0;
  SyncForQuery();
  auto accept = [this, layerMask, triggers](const Collider& c) { return Accepts(c, layerMask, triggers); };
  auto append = [&out](const RayHit& hit) { out.push_back(hit); };
  AllRays<decltype(accept), decltype(append)> cb(*ray, accept, append);
  bt_->broadphase.rayTest(ToBt(ray->origin), ToBt(ray->origin + ray->dir * ray->length), cb);
  std::stable_sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return static_cast<int>(out.size());
}

int PhysicsWorld::RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                             std::span<RayHit> results, uint32_t layerMask, TriggerQuery triggers) {
  const auto ray = CheckRay(origin, direction, maxDistance);
  if (!ray) return 0;
  SyncForQuery();
  auto accept = [this, layerMask, triggers](const Collider& c) { return Accepts(c, layerMask, triggers); };
  // Keeps the buffer sorted while hits come in, so no sort follows; entries past the returned
  // count are left as they were.
  NearestHits nearest(results);
  AllRays<decltype(accept), NearestHits> cb(*ray, accept, nearest);
  bt_->broadphase.rayTest(ToBt(ray->origin), ToBt(ray->origin + ray->dir * ray->length), cb);
  return nearest.Count();
}

std::optional<RayHit> PhysicsWorld::LineCast(const Vector3& start, const Vector3& end, uint32_t layerMask,
                                             TriggerQuery triggers) {
  // RayCast normalizes `d`, and its length serves as the limit: from (0,0,0) to (0,3,4) the ray is
  // 5 long. Coinciding or non-finite ends are refused there by CheckRay.
  const Vector3 d = end - start;
  return RayCast(start, d, glm::length(d), layerMask, triggers);
}

std::optional<RayHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
  const auto ray = CheckRay(origin, direction, maxDistance);
  if (!ray || !std::isfinite(radius) || radius < 0.0f) return std::nullopt;
  if (radius == 0.0f) return RayCast(origin, direction, maxDistance, layerMask, triggers);
  SyncForQuery();
  auto accept = [this, layerMask, triggers](const Collider& c) { return Accepts(c, layerMask, triggers); };
  const btVector3 from = ToBt(ray->origin), to = ToBt(ray->origin + ray->dir * ray->length);
  SphereSweep<decltype(accept)> cb(from, to, accept, ray->origin, radius);
  btSphereShape sphere(radius);
  bt_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to), cb);
  if (!cb.hasHit()) return std::nullopt;
  RayHit hit;
  const Vector3 point = FromBt(cb.m_hitPointWorld);
  // A body made of several colliders: the one whose surface holds the hit point.
  Collider* hitCollider = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  // Colliders the filter refuses are skipped and the closest surface wins: with distances 0.3 and
  // 0.001 the second is taken.
  ForEachColliderOf(cb.m_hitCollisionObject, [&](Collider& c) {
    if (!accept(c)) return;
    const float d = glm::length(c.ClosestPoint(point) - point);
    if (d < nearest) {
      nearest = d;
      hitCollider = &c;
    }
  });
  hit.collider = Ref<Collider>(hitCollider);
  // How far the sphere's centre travels, not the distance to the hit point: fraction 0.25 of a
  // length of 8 gives 2.
  hit.distance = static_cast<float>(cb.m_closestHitFraction) * ray->length;
  hit.point = FromBt(cb.m_hitPointWorld);
  Vector3 n = FromBt(cb.m_hitNormalWorld);
  // Makes the normal face against the sweep; one too short to normalize is replaced by the
  // reversed direction.
  if (glm::dot(n, ray->dir) > 0.0f) n = -n;
  hit.normal = glm::length(n) > 1e-6f ? glm::normalize(n) : -ray->dir;
  return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                   TriggerQuery triggers) {
  std::vector<Collider*> result;
  if (!ShapeMath::IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) return result;
  SyncForQuery();
  auto accept = [this, layerMask, triggers](const Collider& c) { return Accepts(c, layerMask, triggers); };
  SphereCandidates<decltype(accept)> cb(center, radius, accept, result);
  // The box around the sphere only picks candidates: for radius 2 at the origin it spans -2 to 2
  // on each axis, and a point at (1.9, 1.9, 0) lies in it though about 2.69 away, so
  // OverlapsSphere has the last word.
  bt_->broadphase.aabbTest(ToBt(center - Vector3(radius)), ToBt(center + Vector3(radius)), cb);
  std::sort(result.begin(), result.end(), [](const Collider* a, const Collider* b) { return a->Sequence() < b->Sequence(); });
  return result;
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results, uint32_t layerMask,
                                TriggerQuery triggers) {
  // Collects into the member scratch, not the caller's buffer, because the sort must see all the
  // colliders before the list is cut to size; otherwise the broadphase's order would decide which
  // ones fit.
  overlapScratch_.clear();
  if (!ShapeMath::IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
  SyncForQuery();
  auto accept = [this, layerMask, triggers](const Collider& c) { return Accepts(c, layerMask, triggers); };
  SphereCandidates<decltype(accept)> cb(center, radius, accept, overlapScratch_);
  bt_->broadphase.aabbTest(ToBt(center - Vector3(radius)), ToBt(center + Vector3(radius)), cb);
  std::sort(overlapScratch_.begin(), overlapScratch_.end(),
            [](const Collider* a, const Collider* b) { return a->Sequence() < b->Sequence(); });
  const std::size_t n = std::min(results.size(), overlapScratch_.size());
  std::copy_n(overlapScratch_.begin(), n, results.begin());
  return static_cast<int>(n);
}

}  // namespace engine
