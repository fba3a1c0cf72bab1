/*
 * Walks an agent over a navigation mesh by keeping a Detour path corridor under it and steering
 * along the corridor's next corners. Step resolves the mesh, places the agent or plans again where
 * needed, then crosses a link or moves, and the result goes to the transform. The state in s_ ties
 * the methods together: placed means position and corridor stand on s_.mesh, hasPath that there is
 * a route, onLink that the agent is between two mesh points. The system's generation and the
 * mesh's version show when polygon references may be stale.
 */
#include "engine/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include <DetourPathCorridor.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

namespace {

// Corners looked ahead per step. Move brakes for the end of the path only once the end is among
// them.
constexpr int kMaxSteerCorners = 4;
// Closer than this to a corner counts as there.
constexpr float kArriveEpsilon = 1.0e-3f;

// Detour takes points as three consecutive floats, so this relies on x, y and z lying next to each
// other in Vector3.
inline const float* F(const Vector3& v) { return &v.x; }
inline float* F(Vector3& v) { return &v.x; }

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }

}  // namespace

NavigationAgent::State::State() : corridor(std::make_unique<dtPathCorridor>()) {
  // The corridor gets the same polygon limit that RequestPath gives the search, so a path that was
  // found fits.
  corridor->init(NavigationMesh::kMaxPathPolys);
}

NavigationAgent::State::~State() = default;

NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

// ---- Mesh and placement ----------------------------------------------------------------------

bool NavigationAgent::ResolveMesh() {
  // A new generation, or having no mesh yet, picks the mesh again and drops the placement; a new
  // version of the same mesh places the agent again and replans. A true result only means there is
  // a mesh: callers still have to check s_.placed.
  NavigationSystem& system = NavigationSystem::Of(GetWorld());
  if (s_.mesh == nullptr || s_.systemGeneration != system.Generation()) {
    NavigationMesh* mesh = system.MeshFor(s_.sceneHandle);
    if (mesh == nullptr) mesh = system.DefaultMesh();
    // A new generation may put a new mesh at the old one's address: always stand again.
    s_.systemGeneration = system.Generation();
    s_.mesh = mesh;
    // Makes Filter() build again even if the new mesh has the old one's address.
    s_.filterMesh = nullptr;
    s_.placed = false;
    s_.meshVersion = mesh != nullptr ? mesh->Version() : 0;
  }
  if (s_.mesh == nullptr) {
    s_.placed = false;
    return false;
  }
  if (s_.mesh->Version() != s_.meshVersion) {
    // Tiles were rebuilt: polygon references may be stale, so stand again and plan again.
    s_.meshVersion = s_.mesh->Version();
    if (s_.placed && !s_.onLink) {
      const Vector3 at = s_.position;
      // Place expects a transform position and subtracts baseOffset, so the offset is added to the
      // mesh position first.
      if (Place(at + Vec3::up * baseOffset) && s_.hasPath) RequestPath(s_.requested);
    }
  }
  return true;
}

// The filter is cached and built again only when the mesh, its version, the area mask or the area
// table's version differs from the one it was made for. The reference points into s_, so a later
// call can change what it refers to.
const dtQueryFilter& NavigationAgent::Filter() {
  const NavigationAreas& areas = NavigationSystem::Of(GetWorld()).Areas();
  if (s_.filterMesh != s_.mesh || s_.filterMask != areaMask || s_.filterAreas != areas.Version() ||
      (s_.mesh != nullptr && s_.filterMeshVersion != s_.mesh->Version())) {
    if (s_.mesh != nullptr) s_.mesh->MakeFilter(areas, areaMask, s_.filter);
    s_.filterMesh = s_.mesh;
    s_.filterMask = areaMask;
    s_.filterAreas = areas.Version();
    s_.filterMeshVersion = s_.mesh != nullptr ? s_.mesh->Version() : 0;
  }
  return s_.filter;
}

// Stands the agent on the mesh point nearest its foot, baseOffset below the transform: with a
// baseOffset of 0.5, a transform at y 2 searches around y 1.5. Success cuts the corridor down to
// that one polygon but leaves hasPath as it was, so callers that keep a route must request it
// again. On failure the agent stays unplaced.
bool NavigationAgent::Place(const Vector3& transformPosition) {
  s_.placed = false;
  if (s_.mesh == nullptr) return false;
  const Vector3 foot = transformPosition - Vec3::up * baseOffset;
  Vector3 nearest;
  const dtPolyRef ref = s_.mesh->FindNearest(foot, s_.mesh->SearchExtents(), Filter(), nearest);
  if (ref == 0) {
    // Step tries again on each call while the agent is unplaced; the flag limits this to one
    // warning until a placement succeeds.
    if (!s_.reportedOffMesh) {
      Log::Warning(fmt::format("Navigation agent \"{}\" is not close enough to a navigation mesh", Name()), this);
      s_.reportedOffMesh = true;
    }
    return false;
  }
  s_.reportedOffMesh = false;
  s_.corridor->reset(ref, F(nearest));
  s_.position = nearest;
  s_.steering = nearest;
  // Step compares the transform with this value. Storing the position just used keeps it from
  // taking that same position for an outside move.
  s_.lastWritten = transformPosition;
  s_.placed = true;
  s_.remainingDirty = true;
  return true;
}

// Gives 0 unless the corridor's first polygon still exists in the mesh. On 0 the callers plan from
// the position alone.
dtPolyRef NavigationAgent::StandingPoly() const {
  if (!s_.placed || s_.onLink || s_.mesh == nullptr || s_.corridor->getPathCount() == 0) return 0;
  const dtPolyRef ref = s_.corridor->getFirstPoly();
  return s_.mesh->Detour()->isValidPolyRef(ref) ? ref : 0;
}

// Plans from the polygon the agent stands on when it is known, which avoids choosing a start
// polygon by position. On failure the corridor, the destination and hasPath keep their former
// values.
bool NavigationAgent::RequestPath(const Vector3& target) {
  if (!s_.placed || s_.mesh == nullptr) return false;
  dtPolyRef* path = s_.mesh->PathScratch();
  int count = 0;
  Vector3 startPos = s_.position, endPos;
  const dtPolyRef standing = StandingPoly();
  const engine::PathStatus status =
      standing != 0 ? s_.mesh->FindPolygonPathFrom(standing, s_.position, target, Filter(), path,
                                                   NavigationMesh::kMaxPathPolys, count, endPos)
                    : s_.mesh->FindPolygonPath(s_.position, target, Filter(), path, NavigationMesh::kMaxPathPolys,
                                               count, startPos, endPos);
  if (status == engine::PathStatus::INVALID) return false;
  // reset sets the corridor's position and setCorridor its target and polygons; setCorridor does
  // not touch the position, so both calls are needed.
  s_.corridor->reset(path[0], F(startPos));
  s_.corridor->setCorridor(F(endPos), path, count);
  s_.position = startPos;
  // requested is the caller's target, kept for planning again; planned is the anchor NudgePathEnd
  // measures from; destination is the mesh point the path really ends at.
  s_.requested = target;
  s_.planned = target;
  s_.destination = endPos;
  s_.status = status;
  s_.hasPath = true;
  s_.remainingDirty = true;
  return true;
}

// Drags the end of a complete path to a nearby target instead of searching again. planned is
// deliberately left alone, so small moves cannot add up: with a radius of 0.5 and a target walking
// away by 0.2 at a time, 0.2 and 0.4 are taken and 0.6 is refused. A false return may leave the
// corridor's end already moved, so the caller must plan anew.
bool NavigationAgent::NudgePathEnd(const Vector3& target) {
  if (!s_.hasPath || s_.status != engine::PathStatus::COMPLETE || s_.planAfterLink) return false;
  dtPathCorridor& c = *s_.corridor;
  const int count = c.getPathCount();
  // Written as a negated <= so that a NaN distance is refused as well.
  if (count == 0 || !(glm::distance(target, s_.planned) <= radius)) return false;
  NavigationMesh& mesh = *s_.mesh;
  const dtQueryFilter& filter = Filter();
  if (!c.moveTargetPosition(F(target), mesh.Query(), &filter)) return false;
  Vector3 end(c.getTarget()[0], c.getTarget()[1], c.getTarget()[2]);
  // Starts as the end's own height, which stays in use when the polygon gives none.
  float h = end.y;
  if (dtStatusSucceed(mesh.Query()->getPolyHeight(c.getLastPoly(), F(end), &h))) end.y = h;
  // Stopped by an edge on the way, or the point is not over this polygon: plan properly.
  if (glm::length(Flat(end - target)) > kArriveEpsilon || std::abs(end.y - target.y) > mesh.SearchExtents().y) {
    return false;
  }
  // The corridor's end onto the surface (the move keeps its old height).
  dtPolyRef* scratch = mesh.PathScratch();
  // setCorridor copies into the corridor's own buffer, so the polygons are handed over from a
  // separate array.
  std::copy(c.getPath(), c.getPath() + c.getPathCount(), scratch);
  c.setCorridor(F(end), scratch, c.getPathCount());
  s_.requested = target;
  s_.destination = end;
  s_.remainingDirty = true;
  return true;
}

// ---- Public operations ------------------------------------------------------------------------

bool NavigationAgent::SetDestination(const Vector3& target) {
  if (!IsActiveAndEnabled()) {
    Log::Error(fmt::format("Navigation agent \"{}\" is not active: no destination can be set", Name()), this);
    return false;
  }
  if (!ResolveMesh()) return false;
  if (!s_.placed && !Place(GetTransform().Position())) return false;
  // On a link the target is only noted, and CompleteOffMeshLink plans to it afterwards. True does
  // not yet mean that a path exists.
  if (s_.onLink) {
    s_.requested = target;
    s_.planAfterLink = true;
    return true;
  }
  // A destination that walks (a followed character, say) keeps its path while it stays near
  // where that path was planned to.
  if (NudgePathEnd(target)) return true;
  return RequestPath(target);
}

// The reference points into the state, so the value behind it changes when the agent moves or
// replans.
const Vector3& NavigationAgent::Destination() const { return s_.hasPath ? s_.destination : s_.position; }
bool NavigationAgent::HasPath() const { return s_.hasPath; }
engine::PathStatus NavigationAgent::PathStatus() const { return s_.status; }
const Vector3& NavigationAgent::DesiredVelocity() const { return s_.desired; }
const Vector3& NavigationAgent::Velocity() const { return s_.velocity; }
bool NavigationAgent::IsStopped() const { return s_.stopped; }
void NavigationAgent::SetIsStopped(bool stopped) { s_.stopped = stopped; }
bool NavigationAgent::IsOnNavMesh() const { return s_.placed && s_.mesh != nullptr; }
Vector3 NavigationAgent::SteeringTarget() const { return s_.steering; }
bool NavigationAgent::IsOnOffMeshLink() const { return s_.onLink; }

float NavigationAgent::RemainingDistance() const {
  if (!s_.hasPath || s_.mesh == nullptr) return 0.0f;
  // After a new build the agent stands again on the new mesh before it answers.
  const NavigationSystem* system = GetWorld().GetSystem<NavigationSystem>();
  if (system == nullptr) return s_.remaining;
  if (system->Generation() != s_.systemGeneration) {
    // ResolveMesh, Place and RequestPath are not const, so this query can move the agent onto a
    // new mesh and plan again.
    auto& self = const_cast<NavigationAgent&>(*this);
    if (!self.ResolveMesh()) return s_.remaining;
    if (!s_.placed && !s_.onLink) {
      if (!self.Place(GetTransform().Position())) return s_.remaining;
      if (s_.hasPath) self.RequestPath(s_.requested);
    }
    if (!s_.hasPath || s_.mesh == nullptr) return 0.0f;
  }
  if (s_.remainingDirty) {
    const dtPathCorridor& c = *s_.corridor;
    // Walks the corridor only when the cached value is out of date. With 5 units along the
    // corridor and 2 more to the end of the current link, the answer is 7.
    float d = c.getPathCount() > 0
                  ? s_.mesh->StraightDistance(Vector3(c.getPos()[0], c.getPos()[1], c.getPos()[2]),
                                              Vector3(c.getTarget()[0], c.getTarget()[1], c.getTarget()[2]),
                                              c.getPath(), c.getPathCount())
                  : 0.0f;
    // On a link the corridor already stands at its end.
    if (s_.onLink) d += glm::distance(s_.position, s_.link.endPos);
    s_.remaining = d;
    s_.remainingDirty = false;
  }
  return s_.remaining;
}

// Forgets the route but keeps the placement, with the corridor cut down to its first polygon. On a
// link the corridor is left alone, because it already starts at the link's far end.
void NavigationAgent::ResetPath() {
  s_.hasPath = false;
  s_.planAfterLink = false;
  s_.status = engine::PathStatus::COMPLETE;
  s_.velocity = s_.desired = Vector3(0.0f);
  s_.remaining = 0.0f;
  s_.remainingDirty = false;
  if (s_.placed && !s_.onLink && s_.corridor->getPathCount() > 0) {
    s_.corridor->reset(s_.corridor->getFirstPoly(), F(s_.position));
  }
}

bool NavigationAgent::Warp(const Vector3& position) {
  if (!ResolveMesh()) return false;
  // Read before Place, which clears placed and overwrites the position.
  const bool wasPlaced = s_.placed;
  const Vector3 was = s_.position;
  if (!Place(position)) {
    // Stay where the agent was.
    if (wasPlaced) Place(was + Vec3::up * baseOffset);
    return false;
  }
  s_.onLink = false;
  s_.link = NavigationLinkData{};
  ResetPath();
  WriteTransform();
  return true;
}

// The result goes to the caller's path and is not followed, though the agent may first be placed
// on the mesh.
bool NavigationAgent::CalculatePath(const Vector3& target, NavigationPath& path) {
  path.Clear();
  if (!ResolveMesh()) return false;
  if (!s_.placed && !Place(GetTransform().Position())) return false;
  if (const dtPolyRef standing = StandingPoly()) return s_.mesh->CalculatePathFrom(standing, s_.position, target, Filter(), path);
  return s_.mesh->CalculatePath(s_.position, target, Filter(), path);
}

NavigationLinkData NavigationAgent::CurrentOffMeshLinkData() const {
  if (!s_.onLink) return NavigationLinkData{};
  NavigationLinkData d = s_.link;
  // The component may have been switched since the link was entered, so its present value replaces
  // the copy; if it is gone, the copy stands.
  if (const NavigationLink* l = d.link.Get()) d.activated = l->activated;
  return d;
}

void NavigationAgent::CompleteOffMeshLink() {
  if (!s_.onLink) return;
  ResolveMesh();
  // Must come before the planning below, since StandingPoly gives 0 on a link. The end position is
  // likewise taken before the link data is cleared.
  s_.onLink = false;
  s_.position = s_.link.endPos;
  s_.velocity = s_.desired = Vector3(0.0f);
  s_.link = NavigationLinkData{};
  s_.remainingDirty = true;
  // The corridor already starts past the link, unless tiles were rebuilt meanwhile.
  const bool stale = s_.mesh == nullptr || s_.mesh->Version() != s_.meshVersion ||
                     !s_.mesh->Detour()->isValidPolyRef(s_.corridor->getFirstPoly());
  if (s_.mesh != nullptr && s_.mesh->Version() != s_.meshVersion) s_.meshVersion = s_.mesh->Version();
  if (stale || s_.corridor->getPathCount() == 0) {
    // Place has cut the corridor to one polygon, so an agent with a route has to plan again.
    if (Place(s_.position + Vec3::up * baseOffset) && s_.hasPath) s_.planAfterLink = true;
  }
  if (s_.planAfterLink) {
    s_.planAfterLink = false;
    // Without a new route the old one is dropped, or the agent would go on along a corridor that
    // does not lead to the requested target.
    if (!RequestPath(s_.requested)) s_.hasPath = false;
  }
  WriteTransform();
}

// ---- Movement -----------------------------------------------------------------------------

std::optional<NavigationNeighbour> NavigationAgent::AsNeighbour() const {
  // An agent that is unplaced or on a link is left out, so others are not pushed away by it.
  if (!s_.placed || s_.mesh == nullptr || s_.onLink) return std::nullopt;
  return NavigationNeighbour{this, s_.mesh, s_.position, radius};
}

void NavigationAgent::Step(float dt, const std::vector<NavigationNeighbour>& neighbours) {
  if (!ResolveMesh()) return;
  if (!s_.placed) {
    if (!Place(GetTransform().Position())) return;
    // Placing reduced the corridor to one polygon; the stored request brings the route back.
    if (s_.hasPath) RequestPath(s_.requested);
  }
  if (s_.onLink) {
    // Without automatic crossing the agent waits here until CompleteOffMeshLink or a successful
    // Warp ends the link.
    if (autoTraverseOffMeshLink) TraverseLink(dt);
    return;
  }
  // Someone else moved the object: stand where it is now.
  const Vector3 now = GetTransform().Position();
  if (glm::distance(now, s_.lastWritten) > kArriveEpsilon) {
    if (!Place(now)) return;
    if (s_.hasPath) RequestPath(s_.requested);
  }
  Move(dt, neighbours);
}

// Needs a mesh and a placed agent, which Step sees to. The order is corners, wanted speed,
// separation, acceleration limit, corridor move, distance left: each stage uses the result of
// those before it.
void NavigationAgent::Move(float dt, const std::vector<NavigationNeighbour>& neighbours) {
  NavigationMesh& mesh = *s_.mesh;
  const dtQueryFilter& filter = Filter();
  if (!s_.hasPath) {
    s_.velocity = s_.desired = Vector3(0.0f);
    WriteTransform();
    return;
  }
  float cornerVerts[kMaxSteerCorners * 3];
  unsigned char cornerFlags[kMaxSteerCorners];
  dtPolyRef cornerPolys[kMaxSteerCorners];
  // Detour drops corners that are almost underfoot and ends the list at the first off-mesh
  // connection, so nothing beyond a link is seen here.
  const int n = s_.corridor->findCorners(cornerVerts, cornerFlags, cornerPolys, kMaxSteerCorners, mesh.Query(), &filter);
  if (n == 0) {
    s_.velocity = s_.desired = Vector3(0.0f);
    s_.steering = s_.position;
    s_.remaining = 0.0f;
    s_.remainingDirty = false;
    WriteTransform();
    return;
  }
  const Vector3 c0(cornerVerts[0], cornerVerts[1], cornerVerts[2]);
  s_.steering = c0;
  const bool c0IsLink = (cornerFlags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
  const bool lastIsEnd = (cornerFlags[n - 1] & DT_STRAIGHTPATH_END) != 0;
  const bool c0IsEnd = n == 1 && lastIsEnd;
  // Flat length through the corners in view: 3 to the first and 4 to the second give 7. It is the
  // whole way left only when lastIsEnd holds.
  float visible = glm::length(Flat(c0 - s_.position));
  const float toC0 = visible;
  for (int i = 1; i < n; ++i) {
    visible += glm::length(Flat(Vector3(cornerVerts[i * 3], 0.0f, cornerVerts[i * 3 + 2]) -
                                Vector3(cornerVerts[(i - 1) * 3], 0.0f, cornerVerts[(i - 1) * 3 + 2])));
  }

  // Within the stopping distance of the end: stand still.
  if (c0IsEnd && visible <= std::max(stoppingDistance, kArriveEpsilon)) {
    s_.velocity = s_.desired = Vector3(0.0f);
    s_.remainingDirty = true;
    WriteTransform();
    return;
  }

  float wanted = s_.stopped ? 0.0f : std::max(speed, 0.0f);
  if (!s_.stopped && autoBraking && lastIsEnd) {
    const float left = std::max(visible - stoppingDistance, 0.0f);
    // sqrt(2 * a * s) is the speed from which a constant deceleration a stops within s:
    // acceleration 8 with 1 unit left gives 4, and 4.05 with the small extra. That extra keeps the
    // agent creeping forward where the root goes to zero.
    wanted = std::min(wanted, std::sqrt(2.0f * std::max(acceleration, 0.01f) * left) + 0.05f);
  }
  // A corner straight above or below has no flat distance; the zero direction avoids dividing by
  // it.
  const Vector3 dir = toC0 > 0.0f ? Flat(c0 - s_.position) / toC0 : Vector3(0.0f);
  s_.desired = dir * wanted;
  if (wanted > 0.0f) {
    // Separation: lean away from overlapping agents, never faster than wanted.
    Vector3 push(0.0f);
    for (const NavigationNeighbour& n : neighbours) {
      if (n.agent == this || n.mesh != s_.mesh) continue;
      const Vector3 d = Flat(s_.position - n.position);
      const float dist = glm::length(d);
      const float reach = radius + n.radius;
      // Agents at practically the same spot give no direction to lean in, and those more than
      // height above or below are taken to be out of the way.
      if (dist >= reach || dist < 1.0e-4f || std::abs(s_.position.y - n.position.y) > height) continue;
      // The push grows as the overlap does: two radii of 0.5 at a distance of 0.75 give (1 - 0.75)
      // / 1 = 0.25.
      push += d / dist * ((reach - dist) / reach);
    }
    if (push != Vector3(0.0f)) {
      const Vector3 steered = s_.desired + push * wanted;
      const float len = glm::length(steered);
      s_.desired = len > wanted ? steered * (wanted / len) : steered;
    }
  }
  // An acceleration of zero or less means practically no limit, so the velocity takes the desired
  // value at once.
  const float maxChange = acceleration > 0.0f ? acceleration * dt : 1.0e9f;
  const Vector3 dv = s_.desired - s_.velocity;
  const float dvLen = glm::length(dv);
  // The limit holds for speeding up, slowing down and turning alike. With maxChange 1 and a
  // difference of length 4, a quarter of the difference is applied.
  s_.velocity = dvLen <= maxChange ? s_.desired : s_.velocity + dv * (maxChange / dvLen);

  const Vector3 step = s_.velocity * dt;
  const float stepLen = glm::length(step);
  Vector3 next = s_.position + step;
  bool reached = false;
  // Only the path's end and a link's start are snapped to; an ordinary corner may be passed, and
  // the corridor keeps the agent on the mesh.
  if ((c0IsEnd || c0IsLink) && stepLen >= toC0 - kArriveEpsilon) {
    // Never past the end or a link's start.
    next = c0;
    reached = stepLen > 0.0f || toC0 <= kArriveEpsilon;
  }
  if (stepLen > 0.0f || reached) {
    s_.corridor->movePosition(F(next), mesh.Query(), &filter);
    // The position is read back because movePosition stays on the surface and may stop short of
    // next at an edge.
    const float* p = s_.corridor->getPos();
    s_.position = Vector3(p[0], p[1], p[2]);
    s_.remainingDirty = true;
  }
  if (reached && c0IsEnd) {
    s_.velocity = s_.desired = Vector3(0.0f);
  }
  if (lastIsEnd) {
    // The end is among the corners in view: the way left runs through them, no need to walk
    // the whole corridor again when asked.
    float left = 0.0f;
    // Arrival leaves exactly zero. Otherwise the distance is measured in three dimensions from the
    // new position, unlike visible, which is flat and from the old one.
    if (!(reached && c0IsEnd)) {
      Vector3 from = s_.position;
      for (int i = 0; i < n; ++i) {
        const Vector3 c(cornerVerts[i * 3], cornerVerts[i * 3 + 1], cornerVerts[i * 3 + 2]);
        left += glm::distance(from, c);
        from = c;
      }
    }
    s_.remaining = left;
    s_.remainingDirty = false;
  }
  WriteTransform(stepLen > 1.0e-6f ? Turn(step, dt) : std::nullopt);
  // Comes last because it puts the agent at the link's start, marks the distance as out of date
  // and writes the transform again.
  if (reached && c0IsLink) EnterLink(cornerPolys[0]);
}

// Moving over the connection cuts the corridor up to and including the link and sets its position
// at the far end. From then on the corridor is ahead of s_.position until the link is completed.
// If Detour refuses, the agent does not enter the link.
void NavigationAgent::EnterLink(dtPolyRef linkPoly) {
  NavigationMesh& mesh = *s_.mesh;
  dtPolyRef refs[2] = {0, 0};
  Vector3 start, end;
  if (!s_.corridor->moveOverOffmeshConnection(linkPoly, refs, F(start), F(end), mesh.Query())) return;
  s_.onLink = true;
  s_.link = NavigationLinkData{};
  s_.link.valid = true;
  s_.link.startPos = start;
  s_.link.endPos = end;
  // refs[1] is the connection's own polygon and refs[0] the one before it. Without a record the
  // link is still valid, but keeps its default type and component.
  if (const NavigationLinkRecord* r = mesh.LinkOf(refs[1])) {
    s_.link.activated = r->activated;
    s_.link.linkType = r->linkType;
    s_.link.link = r->link;
  }
  s_.position = start;
  s_.remainingDirty = true;
  if (!autoTraverseOffMeshLink) s_.velocity = s_.desired = Vector3(0.0f);
  WriteTransform();
}

// Crosses in a straight line at full speed, without acceleration or corridor, since there is no
// walkable surface between the two ends.
void NavigationAgent::TraverseLink(float dt) {
  const Vector3 to = s_.link.endPos;
  const Vector3 d = to - s_.position;
  const float len = glm::length(d);
  const float step = std::max(speed, 0.0f) * dt;
  // With speed 4 and dt 0.02 a step is 0.08, so a remainder of up to 0.08 finishes the link, and
  // completion sets the exact end point.
  if (len <= step || len <= kArriveEpsilon) {
    CompleteOffMeshLink();
    return;
  }
  s_.velocity = d / len * std::max(speed, 0.0f);
  s_.position += d / len * step;
  s_.remainingDirty = true;
  WriteTransform(Turn(d, dt));
}

// An empty result means the rotation stays as it is: turning is switched off, or the direction has
// no usable horizontal part.
std::optional<Quaternion> NavigationAgent::Turn(const Vector3& direction, float dt) const {
  if (!updateRotation) return std::nullopt;
  const Transform& t = GetTransform();
  const Vector3 flat = Flat(direction);
  if (glm::length(flat) < 1.0e-6f) return std::nullopt;
  const float maxDegrees = std::max(angularSpeed, 0.0f) * dt;
  if (updateUpAxis) return RotateTowards(t.Rotation(), LookRotation(flat, Vec3::up), maxDegrees);
  // Keep the object's own tilt: turn about its up axis only.
  const Vector3 up = t.Up();
  // Taking out the part along up leaves both directions in the plane of the turn, so the angle
  // between them is purely about that axis.
  const Vector3 forward = t.Forward() - up * glm::dot(t.Forward(), up);
  const Vector3 goal = flat - up * glm::dot(flat, up);
  if (glm::length(forward) < 1.0e-6f || glm::length(goal) < 1.0e-6f) return std::nullopt;
  const Vector3 f = glm::normalize(forward), g = glm::normalize(goal);
  // The signed angle lies in -180..180, so the agent turns the shorter way. With angularSpeed 120
  // and dt 0.02, a goal 90 degrees off is clamped to 2.4 degrees this step.
  const float angle = glm::degrees(std::atan2(glm::dot(glm::cross(f, g), up), glm::dot(f, g)));
  return AngleAxis(std::clamp(angle, -maxDegrees, maxDegrees), up) * t.Rotation();
}

void NavigationAgent::WriteTransform(const std::optional<Quaternion>& turned) {
  Transform& t = GetTransform();
  const Vector3 p = s_.position + Vec3::up * baseOffset;
  // An agent standing still leaves its transform untouched, so that what hangs under it (a
  // character's colliders and bodies) is not synced again every step; a move and a turn are one
  // change of it.
  if (turned) {
    t.SetPositionAndRotation(p, *turned);
  } else if (t.Position() != p) {
    t.SetPosition(p);
  }
  // Read back instead of storing p, so that a transform returning a slightly different value is
  // not taken for an outside move in Step.
  s_.lastWritten = t.Position();
}

// ---- Component hooks ------------------------------------------------------------------------

void NavigationAgent::VisitFields(FieldVisitor& v) {
  v.Visit("speed", speed);
  v.Visit("angularSpeed", angularSpeed);
  v.Visit("acceleration", acceleration);
  v.Visit("stoppingDistance", stoppingDistance);
  v.Visit("autoBraking", autoBraking);
  v.Visit("radius", radius);
  v.Visit("height", height);
  v.Visit("baseOffset", baseOffset);
  v.Visit("areaMask", areaMask);
  v.Visit("autoTraverseOffMeshLink", autoTraverseOffMeshLink);
  v.Visit("updateRotation", updateRotation);
  v.Visit("updateUpAxis", updateUpAxis);
}

void NavigationAgent::OnEnable() {
  const Scene* scene = GetSceneObject().GetScene();
  s_.sceneHandle = scene != nullptr ? scene->Handle() : 0;
  // Clearing the mesh makes the next ResolveMesh choose one for the scene stored above, and the
  // agent then stands wherever its object is by that time.
  s_.mesh = nullptr;
  s_.placed = false;
  NavigationSystem::Of(GetWorld()).Register(*this);
}

void NavigationAgent::OnDisable() {
  // hasPath and the requested target are kept, so once enabled again the agent plans to that
  // target in its first Step that can place it.
  s_.velocity = s_.desired = Vector3(0.0f);
  if (NavigationSystem* system = GetWorld().GetSystem<NavigationSystem>()) system->Unregister(*this);
}

}  // namespace engine
