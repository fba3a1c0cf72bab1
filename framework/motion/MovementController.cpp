// The motor's forces and stepping; the ground search and push-out are in
// MovementControllerGround.cpp.
#include "framework/motion/MovementController.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace Daruvex::Movement {

using engine::Vector3;

namespace {

constexpr char kJump[] = "Jump";
constexpr char kJumpMomentum[] = "JumpMomentum";
// FindGround drops this force on touching ground through its own literal "FallMomentum", so the
// two spellings must stay equal.
constexpr char kFallMomentum[] = "FallMomentum";
// Momentum of a jump while walking, whatever the walking speed.
constexpr float kJumpMomentumSpeed = 4.0f;
constexpr float kFallMomentumTime = 1.0f;
// Sub-steps: what float subtraction leaves over is not a step of its own.
constexpr float kStepTolerance = 1e-6f;
// Ground built at the slide angle itself reads a few millionths of a degree steeper.
constexpr float kSlideAngleTolerance = 1e-3f;
constexpr float kSlideProbeLift = 0.01f;
// Starting room for the vectors, not a limit: they grow when more forces or hits arrive.
constexpr int kForceCapacity = 8;
constexpr int kHitCapacity = 32;

// An exact test: the slightest non-zero input counts as walking, and since the input is normalised
// later, it walks at full speed.
bool IsZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void MovementController::BoundSphere::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "offset", offset);
  engine::VisitField(v, "radius", radius);
  engine::VisitField(v, "isFeet", isFeet);
  engine::VisitField(v, "isHead", isHead);
}

MovementController::State::State() {
  _expiredForces.reserve(kForceCapacity);
  _forces.reserve(kForceCapacity);
  passForces.reserve(kForceCapacity);
  keptHits.reserve(kHitCapacity);
  above.reserve(kHitCapacity);
  below.reserve(kHitCapacity);
}

// moveInput and state_ are not visited: the input lasts one frame and the state is built up while
// running. The layer mask has its own visitor call because its bits are layers, not a number.
void MovementController::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_target", _target);
  engine::VisitField(v, "boundSpheres", boundSpheres);
  engine::VisitField(v, "_fallClampEpsilon", _fallClampEpsilon);
  engine::VisitField(v, "_stepOffset", _stepOffset);
  engine::VisitField(v, "_maxSimulationTime", _maxSimulationTime);
  v.VisitLayerMask("_collidable", _collidable);
  engine::VisitField(v, "_gravityEnabled", _gravityEnabled);
  engine::VisitField(v, "_gravity", _gravity);
  engine::VisitField(v, "_jumpForce", _jumpForce);
  engine::VisitField(v, "_jumpTime", _jumpTime);
  engine::VisitField(v, "_slideAngle", _slideAngle);
  engine::VisitField(v, "_slideSpeedModifier", _slideSpeedModifier);
  engine::VisitField(v, "_slideMagnitude", _slideMagnitude);
  engine::VisitField(v, "_rigidbodyTransferEnabled", _rigidbodyTransferEnabled);
  engine::VisitField(v, "_rigidbodyTransferTime", _rigidbodyTransferTime);
  engine::VisitField(v, "_rigidbodyTransferAmount", _rigidbodyTransferAmount);
  engine::VisitField(v, "moveSpeed", moveSpeed);
  engine::VisitField(v, "displayConfigGizmos", displayConfigGizmos);
  engine::VisitField(v, "displayDebugInfo", displayDebugInfo);
  engine::VisitField(v, "displayExtendedDebugInfo", displayExtendedDebugInfo);
}

// Before the first contact the timer is still 0, so this gives the whole time since start-up.
float MovementController::GroundDelta() const { return engine::Time::TimeSinceStartup() - state_._lastGroundTouchTimer; }

// An unset reference and one whose transform has been destroyed differ: the first falls back to
// this object, the second gives null, so callers check the result.
engine::Transform* MovementController::Target() const {
  return _target.IsEmpty() ? &GetTransform() : _target.Get();
}

// The offset runs along the world's up axis and does not tilt with the target.
Vector3 MovementController::OffsetPosition(float y) const {
  const engine::Transform* t = Target();
  return (t != nullptr ? t->Position() : GetTransform().Position()) + Vector3(0.0f, y, 0.0f);
}

// ---- Forces -----------------------------------------------------------------------------------

MovementController::NamedForce* MovementController::FindForce(std::string_view name) {
  // The pointer leads into the vector, so it holds only until a force is added or erased.
  for (NamedForce& f : state_._forces) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

void MovementController::AddForce(std::string_view name, const Vector3& from, const Vector3& to, float time,
                                  std::function<void(const Force&)> onDone) {
  if (name.empty()) return;
  Force force{time, 0.0f, std::move(onDone), from, to};
  if (NamedForce* existing = FindForce(name)) {
    existing->force = std::move(force);
    // A replacement gets a new serial too. If a callback replaces force 4 during a pass, the new
    // one becomes, say, 7; the pass finds no 4 and leaves the newcomer for the next pass.
    existing->serial = state_.nextSerial++;
  } else {
    state_._forces.push_back(NamedForce{std::string(name), std::move(force), state_.nextSerial++});
  }
  auto& expired = state_._expiredForces;
  // Without this, a jump started just after JumpDone would lose its new force to the removal still
  // queued under the same name.
  expired.erase(std::remove(expired.begin(), expired.end(), name), expired.end());
}

// Only queues the name, once. The force stays in the list, and visible to GetForce, until the next
// ForcePass, so this may be called while a pass is walking the list.
void MovementController::RemoveForce(std::string_view name) {
  if (name.empty()) return;
  auto& expired = state_._expiredForces;
  if (std::find(expired.begin(), expired.end(), name) == expired.end()) expired.emplace_back(name);
}

const MovementController::Force* MovementController::GetForce(std::string_view name) const {
  for (const NamedForce& f : state_._forces) {
    if (f.name == name) return &f.force;
  }
  return nullptr;
}

void MovementController::ForcePass() {
  auto& forces = state_._forces;
  for (const std::string& name : state_._expiredForces) {
    auto it = std::find_if(forces.begin(), forces.end(), [&](const NamedForce& f) { return f.name == name; });
    // A queued name without a force is normal: JumpDone also queues the momentum of a standing
    // jump, and FindGround queues the fall momentum on each touch.
    if (it == forces.end()) continue;
    forces.erase(it);
    if (displayDebugInfo) engine::Log::Info("[Dolvane] Removing Force: " + name, this);
  }
  state_._expiredForces.clear();

  // The forces as the pass begins: those added or replaced by callbacks act from the next pass.
  state_.passForces.clear();
  for (const NamedForce& f : forces) state_.passForces.push_back(f.serial);
  for (const uint32_t serial : state_.passForces) {
    auto it = std::find_if(forces.begin(), forces.end(), [serial](const NamedForce& f) { return f.serial == serial; });
    if (it == forces.end()) continue;
    Force& force = it->force;
    force.elapsedTime += state_.deltaTime;
    const float t = force.elapsedTime / force.moveTime;
    // The second test catches a zero or negative duration, for which the division gives no usable
    // t. A force that ends here no longer moves the target in this step.
    if (t >= 1.0f || force.moveTime <= 0.0f) {
      // Expired first, so that a callback adding a force of the same name keeps it.
      RemoveForce(it->name);
      if (force.onDone) {
        // The callback may add forces and so move the list: it gets copies.
        const Force done = force;
        done.onDone(done);
      }
      continue;
    }
    // Looked up for each force, since a callback earlier in the pass may have changed the target.
    engine::Transform* target = Target();
    if (target == nullptr) return;
    // With the defaults, a jump rises at 20 * (1 - t) against a fall of 10. The two cancel at t =
    // 0.5, about 0.375 s in and some 1.9 units up; from there the character sinks although the
    // jump force still runs.
    target->Translate(engine::LerpUnclamped(force.moveFrom, force.moveTo, t) * state_.deltaTime);
  }
}

// ---- Stepping ---------------------------------------------------------------------------------

void MovementController::OnFirstFrame() {
  if (_target.IsEmpty()) _target = &GetTransform();
  bool valid = true;
  const auto fail = [this, &valid](const char* line) {
    engine::Log::Error(line, this);
    valid = false;
  };
  // An empty list also fails the two checks after the loop, so three errors are logged before the
  // motor is disabled.
  if (boundSpheres.empty()) fail("[Dolvane] No spheres found, disabling");
  bool feet = false, head = false;
  // A second sphere of a kind ends the check at once.
  const auto once = [&](bool flag, bool& seen, const char* line) {
    if (flag && seen) fail(line);
    seen = seen || flag;
    return valid;
  };
  // The flags are independent: a single sphere marked both feet and head meets both requirements.
  for (const BoundSphere& s : boundSpheres) {
    if (!once(s.isFeet, feet, "[Dolvane] More then one feet sphere found, disabling") ||
        !once(s.isHead, head, "[Dolvane] More then one head sphere found, disabling")) {
      SetEnabled(false);
      return;
    }
  }
  if (!feet) fail("[Dolvane] No feet sphere found, disabling");
  if (!head) fail("[Dolvane] No head sphere found, disabling");
  if (!valid) SetEnabled(false);
}

void MovementController::OnLateFrame() {
  engine::Transform* target = Target();
  if (target == nullptr) return;
  auto& ground = state_.currentGround;

  // Ride moving ground: keep the offset taken at the end of the last frame.
  if (ground && ground->isTouching && !IsZero(ground->offset)) {
    if (const engine::Transform* g = ground->Transform()) {
      // The ground's movement since the last frame is carried over, its rotation is not: a
      // platform that shifted by 0.1 shifts the target by 0.1.
      target->SetPosition(g->Position() + ground->offset);
    } else {
      ground.reset();  // the ground is gone
    }
  }

  float dt = engine::Time::DeltaTime();
  // A step length that is not positive would never end the frame: one step then.
  const float maxStep = _maxSimulationTime > 0.0f ? _maxSimulationTime : dt;
  // A frame of 0.025 with a limit of 0.01 runs as 0.01, 0.01 and 0.005. The last piece is left to
  // the code after the loop, so a frame of 0.02 gives two steps, not two and a sliver.
  while (dt > maxStep + kStepTolerance) {
    state_.deltaTime = maxStep;
    Step();
    dt -= maxStep;
  }
  if (dt > kStepTolerance) {
    state_.deltaTime = dt;
    Step();
  }

  target = Target();
  if (target != nullptr && ground && ground->isTouching) {
    // Has to be taken again after the steps, because each ground search that finds a surface
    // stores a new record with a zero offset.
    if (const engine::Transform* g = ground->Transform()) ground->offset = target->Position() - g->Position();
  }
  // All sub-steps of the frame share one input; whoever steers must set it again for the next
  // frame.
  moveInput = Vector3(0.0f);
}

void MovementController::Step() {
  // Forces move the target but leave the ground record alone, so the choice between falling and
  // standing below rests on the last ground search.
  ForcePass();
  engine::Transform* target = Target();
  if (target == nullptr) return;
  if (!IsTouchingGround()) {
    // Taken before gravity moves the target: with no ground record, FindGround uses it to
    // recognise a surface the fall has just crossed. It is cleared right after the search so that
    // no other search sees it.
    state_.fallStartHeight = target->Position().y;
    if (_gravityEnabled) target->Translate(_gravity * state_.deltaTime);
    FindGround(_fallClampEpsilon);
    state_.fallStartHeight.reset();
    // Called on each airborne sub-step, the rising part of a jump included, not once per fall.
    if (!IsTouchingGround()) InvokeCallback(state_.onFall);
  } else {
    if (SlideCheck()) return;
    if (!state_.isJumping && !IsZero(moveInput)) {
      MovementStep();
      InvokeCallback(state_.onMove);
      // Walked off an edge: keep the walking speed for a while.
      if (IsFalling()) {
        // Starts at walking speed and fades to nothing: 4 units/s over 1 s carries about 2 units,
        // less if a landing removes it sooner. It needs a ground record below; with no ground at
        // all IsFalling is false.
        AddForce(kFallMomentum, engine::Normalized(moveInput) * moveSpeed, Vector3(0.0f), kFallMomentumTime);
      }
      FeedBack();
      return;
    }
    InvokeCallback(state_.onIdle);
    // The first sub-step of a jump comes through here, as the record still says touching. The jump
    // force has already lifted the target by about 0.2, more than the 0.025 allowed, so this
    // search marks the ground as no longer touched.
    FindGround(_fallClampEpsilon);
  }
  FeedBack();
}

// Step has already made sure that there is a target.
void MovementController::MovementStep() {
  engine::Transform& target = *Target();
  const Vector3 start = target.Position();
  const float maxLength = moveSpeed * state_.deltaTime;
  // Normalising keeps a diagonal input such as (1, 0, 1) at the same speed as a straight one: 0.04
  // per step of 0.01 s at speed 4.
  target.Translate(engine::Normalized(moveInput) * maxLength);
  FindGround(_stepOffset);
  // A step up or down may not lengthen the step (rounding aside).
  const Vector3 moved = target.Position() - start;
  if (HasGround() && glm::length(moved) > maxLength * (1.0f + 1e-4f)) {
    // Going 0.04 along and 0.03 up makes 0.05, so the move is scaled by 0.8 to 0.032 along and
    // 0.024 up. The shortened position may lie off the surface, hence the second search.
    target.SetPosition(start + engine::ClampMagnitude(moved, maxLength));
    FindGround(_stepOffset);
  }
}

bool MovementController::SlideCheck() {
  // Needs a ground record; Step calls this only while touching ground.
  const Vector3 n = state_.currentGround->Normal();
  if (engine::Angle(n, engine::Vec3::up) <= _slideAngle + kSlideAngleTolerance) {
    StopSliding();
    return false;
  }
  // Down the slope, as long as the sine of the slope angle.
  const Vector3 d = engine::Cross(engine::Cross(n, engine::Vec3::down), n);
  engine::Transform& target = *Target();
  // The obstacle test only keeps a slide from starting; one under way goes on without it.
  if (!state_.isSliding) {
    // Looked for from just off the slope, which a ray from the feet along it would graze.
    const auto obstacle = engine::Physics::RayCast(target.Position() + n * kSlideProbeLift, d);
    if (obstacle && obstacle->distance <= _slideMagnitude) {
      StopSliding();
      return false;
    }
  }
  // Only the length of _gravity counts here. On a 60 degree slope d is 0.866 long, so the speed is
  // 0.866 * 10 * 0.5, about 4.3 units/s.
  target.SetPosition(target.Position() + d * glm::length(_gravity) * state_.deltaTime * _slideSpeedModifier);
  // The move follows a straight line, so the step height is used to keep the target on an uneven
  // slope.
  FindGround(_stepOffset);
  InvokeCallback(state_.onSlide);
  if (!state_.isSliding && displayDebugInfo) engine::Log::Info("[Dolvane] Sliding Started", this);
  // Set after the log line, which therefore appears once per slide.
  state_.isSliding = true;
  return true;
}

// SlideCheck calls this on each sub-step over shallow ground, so the message is tied to the flag
// actually changing.
void MovementController::StopSliding() {
  if (state_.isSliding && displayDebugInfo) engine::Log::Info("[Dolvane] Sliding Stopped", this);
  state_.isSliding = false;
}

// ---- Actions ----------------------------------------------------------------------------------

bool MovementController::Jump() {
  if (!IsTouchingGround() || state_.isJumping || state_.isSliding) return false;
  state_.isJumping = true;
  AddForce(kJump, _jumpForce, Vector3(0.0f), _jumpTime, [this](const Force&) { JumpDone(); });
  if (!IsZero(moveInput)) {
    const Vector3 momentum = engine::Normalized(moveInput) * kJumpMomentumSpeed;
    // Equal ends give a constant speed: 4 units/s for 0.75 s is 3 units. Step does not walk in the
    // air, so this force is what carries a jump sideways.
    AddForce(kJumpMomentum, momentum, momentum, _jumpTime);
  }
  InvokeCallback(state_.onJump);
  return true;
}

// Reached in three ways: the jump force runs out, FindGround touches ground, or FeedBack finds the
// head against something above.
void MovementController::JumpDone() {
  const Force* momentum = GetForce(kJumpMomentum);
  // Copied out, so the value does not depend on an entry in the list that AddForce may move.
  const std::optional<Vector3> from = momentum ? std::optional<Vector3>(momentum->moveFrom) : std::nullopt;
  state_.isJumping = false;
  RemoveForce(kJump);
  RemoveForce(kJumpMomentum);
  // In mid-air the sideways speed passes into a fading fall momentum. On landing FindGround has
  // already stored the touching record, so none is added.
  if (from && !IsTouchingGround()) AddForce(kFallMomentum, *from, Vector3(0.0f), kFallMomentumTime);
}

void MovementController::Yaw(float angles) {
  if (engine::Transform* t = Target()) t->RotateAround(t->Position(), engine::Vec3::up, angles);
}

void MovementController::SetYaw(float angles) {
  if (engine::Transform* t = Target()) t->SetRotation(engine::Euler(0.0f, angles, 0.0f));
}

void MovementController::Reset() {
  // The forces go without their onDone, so a jump cut short here keeps isJumping set until a
  // landing or a head contact calls JumpDone.
  state_._forces.clear();
  state_.currentGround.reset();
  moveInput = Vector3(0.0f);
}

void MovementController::RigidbodyPush(engine::Collider& other) {
  if (!_rigidbodyTransferEnabled) return;
  const engine::RigidBody* body = other.AttachedRigidBody();
  // The mask has one bit per layer: a body on layer 3 pushes only if bit 3 is set.
  if (body == nullptr || ((_collidable >> other.GetSceneObject().Layer()) & 1u) == 0) return;
  engine::Transform* target = Target();
  if (target == nullptr) return;
  const Vector3 v = body->Velocity();
  const Vector3 away = engine::Normalized(target->Position() - other.GetTransform().Position());
  const float angle = engine::Angle(engine::Normalized(v), away);
  // At 90 degrees or more the body is not moving toward the target, so there is nothing to pass
  // on.
  if (angle >= 90.0f) return;
  // Full strength head-on, falling to nothing at 90 degrees: a body at speed 6 and 30 degrees off
  // gives 6 * 60 / 90 = 4. The force is named after the body, so repeated contact restarts one
  // push instead of piling them up, while different bodies push separately.
  const Vector3 push = away * glm::length(v) * _rigidbodyTransferAmount * (90.0f - angle) / 90.0f;
  // Forces act in the target's own axes; the push is away from the body in the world.
  AddForce("Rigidbody#" + std::to_string(body->GetInstanceID()), target->InverseTransformDirection(push),
           Vector3(0.0f), _rigidbodyTransferTime);
}

void MovementController::DrawGizmos() const {
  if (!displayConfigGizmos) return;
  for (const BoundSphere& s : boundSpheres) {
    // Feet are green, the head yellow and the rest cyan; feet are tested first, so a sphere with
    // both flags shows green.
    const engine::DebugColor color = s.isFeet   ? engine::DebugColor{0.0f, 1.0f, 0.0f, 1.0f}
                                     : s.isHead ? engine::DebugColor{1.0f, 1.0f, 0.0f, 1.0f}
                                                : engine::DebugColor{0.0f, 1.0f, 1.0f, 1.0f};
    engine::DebugDraw::WireSphere(OffsetPosition(s.offset), s.radius, color);
  }
}

}  // namespace Daruvex::Movement
