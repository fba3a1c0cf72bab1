#pragma once
// A character that walks the navigation mesh: it follows a path corridor towards its
// destination each frame (after the frame step), keeps to the mesh, turns towards where it goes
// and stops on off-mesh links for its owner to carry it across unless it crosses them itself.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/navigation/NavigationLinkData.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationPath.h"

class dtPathCorridor;

namespace engine {

class NavigationAgent;

// Where another agent stands, for keeping agents apart.
struct NavigationNeighbour {
  const NavigationAgent* agent = nullptr;
  const NavigationMesh* mesh = nullptr;
  Vector3 position{0.0f};
  float radius = 0.0f;
};

class NavigationAgent final : public CopyableComponent<NavigationAgent> {
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;    // degrees per second
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;        // the transform stands this far above the mesh point
  int areaMask = -1;
  bool autoTraverseOffMeshLink = true;
  bool updateRotation = true;
  bool updateUpAxis = true;       // keep the object upright while turning

  NavigationAgent();
  ~NavigationAgent() override;

  // Plans a path from where the agent stands; false when the agent is not on a mesh (or not
  // active) or no path could be planned. On an off-mesh link the plan waits for the link's end.
  bool SetDestination(const Vector3& target);
  // The reachable end of the current path (the point asked for when it is reachable).
  const Vector3& Destination() const;
  bool HasPath() const;
  // Paths are planned at once, so none is ever waiting.
  bool PathPending() const { return false; }
  engine::PathStatus PathStatus() const;
  // Along the path from the agent to its end; 0 without a path.
  float RemainingDistance() const;
  const Vector3& DesiredVelocity() const;
  const Vector3& Velocity() const;
  bool IsStopped() const;
  void SetIsStopped(bool stopped);
  void ResetPath();
  // Moves the agent onto the mesh point nearest to `position` and drops its path.
  bool Warp(const Vector3& position);
  bool IsOnNavMesh() const;
  // The corner the agent heads for.
  Vector3 SteeringTarget() const;
  // The path the agent would take to `target` now, without taking it.
  bool CalculatePath(const Vector3& target, NavigationPath& path);

  bool IsOnOffMeshLink() const;
  NavigationLinkData CurrentOffMeshLinkData() const;
  // Puts the agent at the end of its link, clears the link state and resumes the path.
  void CompleteOffMeshLink();

  // One movement step (the navigation system calls it after the frame step). Moving agents
  // steer away from the neighbours they overlap.
  void Step(float dt, const std::vector<NavigationNeighbour>& neighbours);
  // The neighbour entry of an agent standing on a mesh and not on a link; none otherwise.
  std::optional<NavigationNeighbour> AsNeighbour() const;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Run-time state: never copied with the designer fields.
  struct State {
    State();
    ~State();
    State(const State&) : State() {}
    State& operator=(const State&) { return *this; }

    std::unique_ptr<dtPathCorridor> corridor;
    dtQueryFilter filter;
    int filterMask = 0;
    uint32_t filterAreas = 0;
    uint32_t filterMeshVersion = 0;
    NavigationMesh* filterMesh = nullptr;
    NavigationMesh* mesh = nullptr;
    uint32_t meshVersion = 0;
    uint32_t systemGeneration = 0;
    int sceneHandle = 0;
    bool placed = false;
    bool reportedOffMesh = false;
    Vector3 position{0.0f};     // on the mesh
    Vector3 lastWritten{0.0f};  // transform position the agent last set
    Vector3 velocity{0.0f};
    Vector3 desired{0.0f};
    Vector3 requested{0.0f};
    Vector3 planned{0.0f};      // the target the corridor was last planned to
    Vector3 destination{0.0f};
    Vector3 steering{0.0f};
    bool hasPath = false;
    engine::PathStatus status = engine::PathStatus::COMPLETE;
    bool stopped = false;
    bool onLink = false;
    bool planAfterLink = false;
    NavigationLinkData link;
    mutable float remaining = 0.0f;
    mutable bool remainingDirty = true;
  };

  bool ResolveMesh();
  const dtQueryFilter& Filter();
  bool Place(const Vector3& transformPosition);
  // The polygon the agent stands on, from its corridor; 0 when it must be looked up.
  dtPolyRef StandingPoly() const;
  bool RequestPath(const Vector3& target);
  // Moves the corridor's end to a target near the planned one; false when a plan is needed.
  bool NudgePathEnd(const Vector3& target);
  void EnterLink(dtPolyRef linkPoly);
  void TraverseLink(float dt);
  void Move(float dt, const std::vector<NavigationNeighbour>& neighbours);
  // The rotation one step of turning towards `direction` gives; none when there is nothing to turn.
  std::optional<Quaternion> Turn(const Vector3& direction, float dt) const;
  // Puts the transform where the agent stands (and at `turned`) in one change.
  void WriteTransform(const std::optional<Quaternion>& turned = std::nullopt);

  State s_;
};

}  // namespace engine
