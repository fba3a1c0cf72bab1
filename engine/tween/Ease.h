#pragma once
// Easing curves: map a tween's linear progress 0..1 onto the progress of its value.
namespace engine {

enum class Ease : int {
  LINEAR = 0,
  IN_QUAD = 1,
  OUT_QUAD = 2,  // the default of every tween
  IN_OUT_QUAD = 3,
  IN_CUBIC = 4,
  OUT_CUBIC = 5,
  IN_OUT_CUBIC = 6,
  IN_SINE = 7,
  OUT_SINE = 8,
  IN_OUT_SINE = 9,
  IN_BACK = 10,
  OUT_BACK = 11,
  IN_OUT_BACK = 12,
  IN_ELASTIC = 13,
  OUT_ELASTIC = 14,
  OUT_BOUNCE = 15,
  FLASH = 16,
};
const char* ToString(Ease ease);

inline constexpr Ease kDefaultEase = Ease::OUT_QUAD;

// Shape parameters of the eases that have them.
struct EaseSettings {
  float overshoot = 1.70158f;  // how far the back eases run past their ends
  float amplitude = 1.0f;      // elastic eases: height of the swings (at least 1)
  float period = 0.3f;         // elastic eases: length of one swing, in units of progress
  int flashes = 3;             // flash: runs from start to end and back, ending at the end when odd
};

// The eased progress at `t` (clamped to 0..1). Every ease gives exactly 0 at 0 and 1 at 1; between
// them back and elastic eases leave the 0..1 range.
float ApplyEase(Ease ease, float t, const EaseSettings& settings = {});

}  // namespace engine
