#pragma once
// Scalar helpers in the engine's conventions: angles in degrees, float precision.
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Smallest positive float; the floor of Approximately's tolerance.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// NaN clamps to min, so a bad value never leaks through.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Lerp the short way round the circle; the result is not wrapped.
float LerpAngle(float a, float b, float t);

float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);

// t wrapped into [0, length); 0 for a length <= 0.
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// Hermite ease between from and to, t clamped to 0..1.
float SmoothStep(float from, float to, float t);

bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float f);

// Nearest whole number, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float Round(float f);
// The ToInt variants saturate at the int range; NaN gives 0.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

}  // namespace engine
