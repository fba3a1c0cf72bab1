/*
 * Turns linear progress into eased progress, one formula per curve. ApplyEase answers for the ends
 * first, so the formulas and the helpers see only values strictly between 0 and 1. The back,
 * elastic and flash curves also read their shape from EaseSettings. No state is kept between
 * calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Chains four parabolas. Since n equals d squared, neighbouring arcs meet at 1 where t is 1/d, 2/d
// and 2.5/d; between those points the curve dips to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Phase shift that makes a swing of the given amplitude start at zero.
float ElasticShift(float amplitude, float period) {
  // asin accepts nothing above 1, hence the separate case for small amplitudes; at amplitude 1
  // both forms give a quarter period. Amplitude 2 with period 0.3 gives 0.3 / 12 = 0.025.
  return amplitude <= 1.0f ? period / 4.0f : period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

// A triangle wave over `flashes` equal steps: up on even steps, down on odd ones.
float Flash(float t, int flashes) {
  const int n = std::max(1, flashes);
  const float scaled = t * static_cast<float>(n);
  // The cap keeps a product rounded up to n inside the last step. With 3 flashes, t = 0.4 scales
  // to 1.2: step 1, 0.2 within it, falling, so the result is 0.8.
  const int step = std::min(n - 1, static_cast<int>(std::floor(scaled)));
  const float within = scaled - static_cast<float>(step);
  return step % 2 == 0 ? within : 1.0f - within;
}

}  // namespace

const char* ToString(Ease ease) {
  switch (ease) {
    case Ease::LINEAR: return "LINEAR";
    case Ease::IN_QUAD: return "IN_QUAD";
    case Ease::OUT_QUAD: return "OUT_QUAD";
    case Ease::IN_OUT_QUAD: return "IN_OUT_QUAD";
    case Ease::IN_CUBIC: return "IN_CUBIC";
    case Ease::OUT_CUBIC: return "OUT_CUBIC";
    case Ease::IN_OUT_CUBIC: return "IN_OUT_CUBIC";
    case Ease::IN_SINE: return "IN_SINE";
    case Ease::OUT_SINE: return "OUT_SINE";
    case Ease::IN_OUT_SINE: return "IN_OUT_SINE";
    case Ease::IN_BACK: return "IN_BACK";
    case Ease::OUT_BACK: return "OUT_BACK";
    case Ease::IN_OUT_BACK: return "IN_OUT_BACK";
    case Ease::IN_ELASTIC: return "IN_ELASTIC";
    case Ease::OUT_ELASTIC: return "OUT_ELASTIC";
    case Ease::OUT_BOUNCE: return "OUT_BOUNCE";
    case Ease::FLASH: return "FLASH";
  }
  return "UNKNOWN";
}

float ApplyEase(Ease ease, float t, const EaseSettings& s) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  // The exact end comes from here, not from the formulas: with default settings OUT_ELASTIC would
  // arrive at about 1.0005.
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_QUAD: return t * t;
    case Ease::OUT_QUAD: return t * (2.0f - t);
    // Two half parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::IN_OUT_QUAD: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::IN_CUBIC: return t * t * t;
    case Ease::OUT_CUBIC: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::IN_OUT_CUBIC: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Ease::IN_SINE: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OUT_SINE: return std::sin(t * kPi / 2.0f);
    case Ease::IN_OUT_SINE: return 0.5f * (1.0f - std::cos(t * kPi));
    // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::IN_BACK: return t * t * ((s.overshoot + 1.0f) * t - s.overshoot);
    case Ease::OUT_BACK: {
      // Measured from the end, u runs from -1 to 0, which mirrors IN_BACK and moves the overrun
      // above 1.
      const float u = t - 1.0f;
      return u * u * ((s.overshoot + 1.0f) * u + s.overshoot) + 1.0f;
    }
    case Ease::IN_OUT_BACK: {
      const float k = s.overshoot * 1.525f;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
      }
      // The second half runs u from -1 to 0 and joins the first at 0.5, whatever the overshoot.
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::IN_ELASTIC: {
      const float a = std::max(1.0f, s.amplitude);
      // The period is a divisor below, so zero, negative and NaN values are replaced.
      const float p = s.period > 0.0f ? s.period : 0.3f;
      const float u = t - 1.0f;
      return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - ElasticShift(a, p)) * 2.0f * kPi / p));
    }
    case Ease::OUT_ELASTIC: {
      const float a = std::max(1.0f, s.amplitude);
      const float p = s.period > 0.0f ? s.period : 0.3f;
      return a * std::pow(2.0f, -10.0f * t) * std::sin((t - ElasticShift(a, p)) * 2.0f * kPi / p) + 1.0f;
    }
    case Ease::OUT_BOUNCE: return OutBounce(t);
    case Ease::FLASH: return Flash(t, s.flashes);
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace engine
