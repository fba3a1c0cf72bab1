#pragma once
// A kinematic character motor: moves a target transform by itself, without a rigid body, over
// any collider ground. Movement comes from the per-frame move input, from constant-speed
// gravity and from named timed forces (a velocity blended linearly from one vector to another
// over a time), which carry jumps, jump and fall momentum and pushes from moving rigid bodies.
// It runs late in the frame in sub-steps of at most `_maxSimulationTime`: forces, then a fall
// or, on the ground, a slide, a walk or idling, then the push out of overlapping colliders.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/RayHit.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Daruvex::Movement {

class MovementController : public engine::CopyableComponent<MovementController> {
 public:
  // A named velocity that changes linearly from `moveFrom` to `moveTo` over `moveTime` seconds,
  // applied in the target's own axes.
  struct Force {
    float moveTime = 0.0f;
    float elapsedTime = 0.0f;
    std::function<void(const Force&)> onDone;
    engine::Vector3 moveFrom{0.0f};
    engine::Vector3 moveTo{0.0f};
  };

  // The surface a ground search chose.
  struct Ground {
    Ground(const engine::RayHit& hit_, bool isTouching_) : hit(hit_), isTouching(isTouching_) {}

    engine::RayHit hit;
    bool isTouching = false;
    // Target position minus the ground object's position, refreshed each frame while touching.
    engine::Vector3 offset{0.0f};

    // The hit collider's transform; null once that collider is gone.
    engine::Transform* Transform() const { return hit.GetTransform(); }
    const engine::Vector3& Normal() const { return hit.normal; }
    const engine::Vector3& Point() const { return hit.point; }
  };

  // A collision sphere whose centre sits `offset` above the target position.
  struct BoundSphere : engine::Reflected {
    BoundSphere() = default;
    BoundSphere(float offset_, float radius_, bool isFeet_, bool isHead_)
        : offset(offset_), radius(radius_), isFeet(isFeet_), isHead(isHead_) {}
    void VisitFields(engine::FieldVisitor& v) override;

    float offset = 0.0f;
    float radius = 0.0f;
    bool isFeet = false;
    bool isHead = false;
  };

  using Callback = std::function<void()>;

  // ---- Designer fields ------------------------------------------------------------------------
  engine::Ref<engine::Transform> _target;  // the component's own transform when unset
  std::vector<BoundSphere> boundSpheres{{0.4f, 0.4f, true, false}, {0.75f, 0.4f, false, false},
                                        {1.15f, 0.4f, false, true}};
  // Ground within this distance counts as touching for a falling or idle character...
  float _fallClampEpsilon = 0.025f;
  // ...and within this one for a walking or sliding character (the step height).
  float _stepOffset = 0.2f;
  float _maxSimulationTime = 0.01f;
  uint32_t _collidable = 0;  // layers of ground, obstacles and pushing bodies
  bool _gravityEnabled = true;
  // A falling velocity: a fall has constant speed, not acceleration.
  engine::Vector3 _gravity{0.0f, -10.0f, 0.0f};
  engine::Vector3 _jumpForce{0.0f, 20.0f, 0.0f};
  float _jumpTime = 0.75f;
  float _slideAngle = 45.0f;  // degrees; steeper ground slides
  float _slideSpeedModifier = 0.5f;
  float _slideMagnitude = 0.5f;  // an obstacle this close down the slope keeps a slide from starting
  bool _rigidbodyTransferEnabled = true;
  float _rigidbodyTransferTime = 1.0f;
  float _rigidbodyTransferAmount = 1.0f;
  // This frame's move direction in the target's own axes; cleared at the end of every frame.
  engine::Vector3 moveInput{0.0f};
  float moveSpeed = 4.0f;
  bool displayConfigGizmos = true;
  bool displayDebugInfo = true;
  bool displayExtendedDebugInfo = true;

  void VisitFields(engine::FieldVisitor& v) override;

  // ---- Callbacks (each optional) --------------------------------------------------------------
  const Callback& OnJump() const { return state_.onJump; }
  void SetOnJump(Callback fn) { state_.onJump = std::move(fn); }
  const Callback& OnLand() const { return state_.onLand; }
  void SetOnLand(Callback fn) { state_.onLand = std::move(fn); }
  const Callback& OnIdle() const { return state_.onIdle; }
  void SetOnIdle(Callback fn) { state_.onIdle = std::move(fn); }
  const Callback& OnMove() const { return state_.onMove; }
  void SetOnMove(Callback fn) { state_.onMove = std::move(fn); }
  const Callback& OnFall() const { return state_.onFall; }
  void SetOnFall(Callback fn) { state_.onFall = std::move(fn); }
  const Callback& OnSlide() const { return state_.onSlide; }
  void SetOnSlide(Callback fn) { state_.onSlide = std::move(fn); }

  template <class Fn, class... Args>
  static void InvokeCallback(const Fn& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
  }

  // ---- State --------------------------------------------------------------------------------
  bool IsJumping() const { return state_.isJumping; }
  bool IsSliding() const { return state_.isSliding; }
  // The length of the current sub-step.
  float DeltaTime() const { return state_.deltaTime; }
  const Ground* CurrentGround() const { return state_.currentGround ? &*state_.currentGround : nullptr; }
  bool HasGround() const { return state_.currentGround.has_value(); }
  bool IsTouchingGround() const { return HasGround() && state_.currentGround->isTouching; }
  bool IsFalling() const { return HasGround() && !state_.currentGround->isTouching; }
  // Game time since the last ground contact.
  float GroundDelta() const;
  float LastGroundTouchTimer() const { return state_._lastGroundTouchTimer; }
  // Names of the forces the next force pass removes.
  const std::vector<std::string>& ExpiredForces() const { return state_._expiredForces; }

  // ---- Forces -------------------------------------------------------------------------------
  // Stores a new force under `name`, replacing one of that name, and cancels a pending removal
  // of the name. An empty name is ignored.
  void AddForce(std::string_view name, const engine::Vector3& from, const engine::Vector3& to, float time,
                std::function<void(const Force&)> onDone = {});
  // Removes the force at the start of the next force pass. An empty name is ignored.
  void RemoveForce(std::string_view name);
  const Force* GetForce(std::string_view name) const;

  // ---- Actions ------------------------------------------------------------------------------
  // Starts a jump from touching ground; refused while jumping or sliding.
  bool Jump();
  // Turns the target about the world's up axis through its own position.
  void Yaw(float angles);
  // Sets the target's rotation to this yaw with no pitch or roll.
  void SetYaw(float angles);
  // Drops the forces, the ground and the move input (the jump and slide flags and the pending
  // removals stay).
  void Reset();

  // ---- Ground and contacts --------------------------------------------------------------------
  // The surfaces over and under `point` (every surface of every collider on its vertical line),
  // each list nearest first; false when there is none.
  bool FindGroundPoints(const engine::Vector3& point, std::vector<engine::RayHit>& above,
                        std::vector<engine::RayHit>& below);
  // Chooses the ground record and handles landing.
  void FindGround(float clampEpsilon);
  // Puts the target's height on the ground point.
  void ClampToGround();
  // Pushes each collision sphere out of the colliders it overlaps.
  void FeedBack();

  // Editor drawing of the collision spheres.
  void DrawGizmos() const;

  // ---- Hooks --------------------------------------------------------------------------------
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnTriggerEnter(engine::Collider& other) override { RigidbodyPush(other); }
  void OnTriggerStay(engine::Collider& other) override { RigidbodyPush(other); }

 private:
  struct NamedForce {
    std::string name;
    Force force;
    uint32_t serial = 0;  // new for every AddForce: a pass acts only on forces older than itself
  };

  // Motion state and callbacks. A copy of the motor starts afresh: the forces and callbacks of
  // the original point back at it.
  struct State {
    State();
    State(const State&) : State() {}
    State& operator=(const State&) = delete;

    Callback onJump, onLand, onIdle, onMove, onFall, onSlide;
    bool isJumping = false;
    bool isSliding = false;
    float deltaTime = 0.0f;
    std::optional<Ground> currentGround;
    // Height before this step's fall, while a ground search follows it.
    std::optional<float> fallStartHeight;
    float _lastGroundTouchTimer = 0.0f;
    std::vector<std::string> _expiredForces;
    std::vector<NamedForce> _forces;
    uint32_t nextSerial = 1;
    // Reused buffers of the per-step work.
    std::vector<uint32_t> passForces;
    std::array<engine::RayHit, 32> castHits;  // the highest surfaces on the line, if ever more
    std::vector<engine::RayHit> keptHits;
    std::vector<engine::RayHit> above;
    std::vector<engine::RayHit> below;
    std::array<engine::Collider*, 32> overlaps{};
  };

  // The transform moved: the designer's target, else this object's own; null once destroyed.
  engine::Transform* Target() const;
  engine::Vector3 OffsetPosition(float y) const;
  NamedForce* FindForce(std::string_view name);
  void Step();
  void ForcePass();
  void MovementStep();
  // Slides down ground steeper than `_slideAngle`; true while sliding.
  bool SlideCheck();
  void StopSliding();
  void JumpDone();
  void RigidbodyPush(engine::Collider& other);
  // Whether the hit lies on the current ground's object.
  bool OnGroundObject(const engine::RayHit& hit) const;

  State state_;
};

}  // namespace Daruvex::Movement
