/*
 * Vector operations over glm, with explicit answers for inputs that have no direction. Thresholds
 * catch near-zero lengths before a division, and AnyPerpendicular supplies a turning axis where
 * opposite vectors leave the cross product empty. Spherical blending runs in two stages:
 * SphericalBlend::Between works out lengths, angle and turning plane once, then At evaluates a
 * given t. SmoothDamp keeps its state in the caller's currentVelocity, so the same variable has to
 * be passed back on each step.
 */
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {
// Shorter vectors normalize to zero, and the spherical code treats them as having no direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Below this squared length a vector has no usable direction.
constexpr float kSqrEpsilon = 1e-15f;

template <typename V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
  const V diff = target - current;
  const float distance = glm::length(diff);
  // The zero test matters for a negative maxDistanceDelta, which would otherwise reach the
  // division with distance 0. Such a negative step moves away from the target.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + diff / distance * maxDistanceDelta;
}

template <typename V>
V ClampMagnitudeImpl(const V& v, float maxLength) {
  // Squaring below would lose the sign, so a limit of -2 would act like 2; negative limits become
  // 0 instead.
  maxLength = std::max(maxLength, 0.0f);
  const float sqr = glm::dot(v, v);
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  // The helper axis must not be nearly parallel to v, or the cross product would shrink towards
  // zero; a v close to the x axis is crossed with y instead.
  const Vector3 other = std::fabs(v.x) < 0.9f ? Vec3::right : Vec3::up;
  return glm::normalize(glm::cross(v, other));
}
}  // namespace

float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

float Magnitude(const Vector2& v) { return glm::length(v); }
float Magnitude(const Vector3& v) { return glm::length(v); }
float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }

Vector2 Normalized(const Vector2& v) {
  const float len = glm::length(v);
  return len < kNormalizeEpsilon ? Vec2::zero : v / len;
}

Vector3 Normalized(const Vector3& v) {
  const float len = glm::length(v);
  return len < kNormalizeEpsilon ? Vec3::zero : v / len;
}

// atan2 of sine and cosine keeps precision near 0 and 180 degrees, where acos loses it.
float Angle(const Vector2& from, const Vector2& to) {
  if (glm::dot(from, from) < kSqrEpsilon || glm::dot(to, to) < kSqrEpsilon) return 0.0f;
  // The z component of the 3D cross product: both lengths times the sine, matching the dot
  // product's cosine, so the lengths cancel in atan2.
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), glm::dot(from, to)) * kRad2Deg;
}

float Angle(const Vector3& from, const Vector3& to) {
  if (glm::dot(from, from) < kSqrEpsilon || glm::dot(to, to) < kSqrEpsilon) return 0.0f;
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRad2Deg;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
  // Positive runs from +x towards +y: (1, 0) to (0, 1) gives 90, the reverse -90.
  return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // The axis only supplies the sign; the size is the full angle between the vectors, not one
  // measured around the axis. A cross product at right angles to the axis counts as positive.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  const float sqr = glm::dot(onNormal, onNormal);
  if (sqr < kSqrEpsilon) return Vec3::zero;
  // Dividing by the squared length lets onNormal have any usable length.
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

// A near-zero normal projects to zero, so v comes back unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
  // The normal must be unit length, as it enters twice: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0),
  // but a normal of length 2 would make the correction four times too large.
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

// Rebuilds the blend on each call; to sample many t values between the same ends, keep the result
// of Between and call At.
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) { return SphericalBlend::Between(a, b).At(t); }

SphericalBlend SphericalBlend::Between(const Vector3& a, const Vector3& b) {
  SphericalBlend s;
  s.a = a;
  s.b = b;
  s.lengthA = glm::length(a);
  s.lengthB = glm::length(b);
  if (s.lengthA < kNormalizeEpsilon || s.lengthB < kNormalizeEpsilon) {
    // With no direction at one end there is no arc to follow, so At blends in a straight line.
    s.lerp = true;
    return s;
  }
  s.from = a / s.lengthA;
  const Vector3 to = b / s.lengthB;
  const Vector3 axis = glm::cross(s.from, to);
  const float sine = glm::length(axis);
  const float angle = std::atan2(sine, glm::dot(s.from, to));
  // Directions this close give no reliable turning axis. At reads an angle of 0 as a single shared
  // direction and changes only the length.
  if (angle < 1e-6f) return s;
  s.angle = angle;
  // Opposite directions turn in some plane through both.
  const Vector3 turnAxis = sine < 1e-6f ? AnyPerpendicular(s.from) : axis / sine;
  // The unit vector a quarter turn from `from`, on b's side of the turning plane. At mixes the two
  // by cosine and sine to sweep the arc.
  s.toward = glm::normalize(glm::cross(turnAxis, s.from));
  return s;
}

Vector3 SphericalBlend::At(float t) const {
  if (lerp) return LerpUnclamped(a, b, t);
  // Length and direction blend separately: (2, 0, 0) to (0, 4, 0) at 0.5 has length 3 at 45
  // degrees, about (2.12, 2.12, 0).
  const float length = lengthA + (lengthB - lengthA) * t;
  if (angle == 0.0f) return from * length;
  const float turn = angle * t;
  return (from * std::cos(turn) + toward * std::sin(turn)) * length;
}

// Compares squares to avoid a root, so points match within about 1e-5. The tolerance is absolute:
// near 1000, neighbouring floats are already further apart than that.
bool ApproxEqual(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < 9.99999944e-11f; }

std::string ToString(const Vector3& v, int decimals) {
  // At most 9 decimals keeps even the largest float, with 39 digits before the point, inside the
  // 64-character buffer.
  decimals = std::clamp(decimals, 0, 9);
  const auto part = [decimals](float x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(x));
    // A negative value too small to show would print as -0.0.
    const std::string s(text);
    // Text made only of these characters is a signed zero, so -0.04 at one decimal gives 0.0 while
    // -0.1 keeps its sign.
    return s.find_first_not_of("-0.") == std::string::npos && s.front() == '-' ? s.substr(1) : s;
  };
  return "(" + part(v.x) + ", " + part(v.y) + ", " + part(v.z) + ")";
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta) {
  const float currentLength = glm::length(current);
  const float targetLength = glm::length(target);
  // Without two directions there is nothing to turn; just move.
  if (currentLength < kNormalizeEpsilon || targetLength < kNormalizeEpsilon)
    return MoveTowards(current, target, maxMagnitudeDelta);

  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const Vector3 axis = glm::cross(from, to);
  const float angle = std::atan2(glm::length(axis), glm::dot(from, to));
  // The length moves independently of the turn. A negative maxMagnitudeDelta can shrink it below
  // zero, which would flip the vector, hence the floor.
  const float length = std::max(0.0f, MoveTowards(currentLength, targetLength, maxMagnitudeDelta));
  if (angle <= maxRadiansDelta) return to * length;

  // Opposite vectors have no usable cross product, so any perpendicular axis serves for the turn.
  const Vector3 turnAxis = glm::length(axis) < 1e-6f ? AnyPerpendicular(from) : glm::normalize(axis);
  return glm::normalize(glm::angleAxis(maxRadiansDelta, turnAxis) * from) * length;
}

// The spring's decay uses a cubic approximation of exp(-omega * dt), stable for any step.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  deltaTime = std::max(0.0f, deltaTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // With smoothTime 1 and deltaTime 0.5, x is 1 and decay 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // Caps speed by limiting the gap the spring sees: maxSpeed 10 and smoothTime 0.5 allow a gap of
  // 5, so going from 0 to 100 the goal for this step is 5.
  const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  // Closed-form step of a critically damped spring. It needs the old velocity, so it comes before
  // the update below. From 0 to 10 at rest, smoothTime 1, deltaTime 0.5: temp is -10, the new
  // velocity about 7.37 and the output about 2.63.
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = goal + (change + temp) * decay;

  // Never pass the real target.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    // A velocity left over here would carry the next step past the target.
    currentVelocity = 0.0f;
  }
  return output;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
  // An infinite maxSpeed makes the gap limit infinite, so nothing is clamped.
  return SmoothDamp(current, target, currentVelocity, smoothTime, kInfinity, deltaTime);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  deltaTime = std::max(0.0f, deltaTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
  // Limits the length of the whole gap, not each component, so the cap is equal in all directions
  // and the pull still points at the target.
  const Vector3 change = ClampMagnitude(current - target, maxChange);
  const Vector3 goal = current - change;
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = goal + (change + temp) * decay;

  // Never pass the real target: stop there once the step crosses it.
  if (glm::dot(target - current, output - target) > 0.0f) {
    // The dot product is positive when the output lies beyond the target as seen from current,
    // even if it is also off to one side.
    output = target;
    currentVelocity = Vec3::zero;
  }
  return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, kInfinity, deltaTime);
}

Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
Vector2 Min(const Vector2& a, const Vector2& b) { return glm::min(a, b); }
Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }
Vector2 Max(const Vector2& a, const Vector2& b) { return glm::max(a, b); }
Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }

Vector2 ClampMagnitude(const Vector2& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
Vector3 ClampMagnitude(const Vector3& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

}  // namespace engine
