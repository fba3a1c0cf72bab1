/*
 * Clamping, blending, wrapping, stepping and rounding on floats. Repeat wraps a value into a
 * range, DeltaAngle uses it to find the short way round, and the angle versions of lerp and move
 * step along that difference. The conversions to int all pass through SaturatedInt, because
 * casting a float that does not fit is undefined behaviour.
 */
#include "engine/math/ScalarMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
int SaturatedInt(float whole) {
  if (std::isnan(whole)) return 0;
  // 2^31 is exactly representable; anything at or beyond it does not fit.
  if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
  // Strict, since -2^31 itself fits in an int.
  if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}
}  // namespace

float Clamp(float value, float min, float max) {
  // Negated so that NaN, which fails every comparison, lands here.
  if (!(value >= min)) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at the unwrapped target: from 350 towards 10 by 5, delta is 20, so the goal is 370 and
  // the result 355.
  return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Repeat(float t, float length) {
  if (!(length > 0.0f) || !std::isfinite(t)) return 0.0f;
  float r = std::fmod(t, length);
  if (r < 0.0f) r += length;
  // A tiny negative t plus length rounds up to length itself.
  if (r >= length) r = 0.0f;
  return r;
}

float PingPong(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  const float r = Repeat(t, length * 2.0f);
  // With t 5 and length 3, r is 5 and the result 1, already on the way back.
  return length - std::fabs(r - length);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
  // Relative to the larger input, so 0 and 1e-7 do not match; the floor lets two zeros pass the
  // strict test.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
  return std::fabs(b - a) < tolerance;
}

float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Round(float f) {
  if (!std::isfinite(f)) return f;
  const float below = std::floor(f);
  // The fraction of a float is exact, so the half test is exact too.
  const float fraction = f - below;
  if (fraction < 0.5f) return below;
  if (fraction > 0.5f) return below + 1.0f;
  // For -2.5, below is -3, which is odd, so the result is -2.
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundToInt(float f) { return SaturatedInt(Round(f)); }
int FloorToInt(float f) { return SaturatedInt(std::floor(f)); }
int CeilToInt(float f) { return SaturatedInt(std::ceil(f)); }

}  // namespace engine
