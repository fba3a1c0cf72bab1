#pragma once
// Vector operations in the engine's conventions: left-handed, y up, angles in degrees.
#include <string>

#include "engine/math/ScalarMath.h"
#include "engine/math/Vector.h"

namespace engine {

float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);

float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);

// Unit vector, or zero when v is shorter than 1e-5.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);

// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// Angle with the sign of cross(from, to) (z of it in 2D, its dot with axis in 3D).
float SignedAngle(const Vector2& from, const Vector2& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// Zero when onNormal is zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// Mirror direction about a unit normal.
Vector2 Reflect(const Vector2& direction, const Vector2& normal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);

Vector2 Lerp(const Vector2& a, const Vector2& b, float t);  // t clamped to 0..1
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);

// Spherical blend: the direction turns about the origin by the fraction t of the angle between
// a and b, and the length blends linearly. Opposite directions turn in some plane through both;
// with a zero vector it is a plain lerp.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);  // t clamped to 0..1
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);

// The spherical blend of one pair, prepared once for many fractions (a dense path between two
// samples): At(t) is SlerpUnclamped(a, b, t) at the cost of one sine and cosine.
struct SphericalBlend {
  Vector3 a{0.0f}, b{0.0f};
  Vector3 from{0.0f};    // a's direction
  Vector3 toward{0.0f};  // the unit direction at right angles to `from` in the turning plane
  float lengthA = 0.0f, lengthB = 0.0f;
  float angle = 0.0f;  // radians from a's direction to b's; 0 for one direction (only the length blends)
  bool lerp = false;   // a zero vector: a plain lerp

  static SphericalBlend Between(const Vector3& a, const Vector3& b);
  Vector3 At(float t) const;
};

// Equal within the engine's vector tolerance: closer than 1e-5 (squared distance below 1e-10).
bool ApproxEqual(const Vector3& a, const Vector3& b);

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// Turns current toward target by at most maxRadiansDelta and moves its length toward target's
// by at most maxMagnitudeDelta.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta);

// Critically damped spring toward target, reaching it in about smoothTime seconds; velocity is
// carried between calls by the caller. The distance considered is capped at maxSpeed * smoothTime,
// which bounds the speed. The five-argument forms have no speed limit; note that their last
// argument is then the delta time.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime);

// Component-wise product, minimum and maximum.
Vector2 Scale(const Vector2& a, const Vector2& b);
Vector3 Scale(const Vector3& a, const Vector3& b);
Vector2 Min(const Vector2& a, const Vector2& b);
Vector3 Min(const Vector3& a, const Vector3& b);
Vector2 Max(const Vector2& a, const Vector2& b);
Vector3 Max(const Vector3& a, const Vector3& b);

// v shortened to maxLength when longer; direction kept.
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

// "(x.x, y.y, z.z)": each component with `decimals` places (0 to 9); a value that rounds to zero
// reads 0.0, never -0.0.
std::string ToString(const Vector3& v, int decimals = 1);

}  // namespace engine
