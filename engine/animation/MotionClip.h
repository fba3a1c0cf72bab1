#pragma once
// A clip for the clip player: curves that move, turn and scale named children over time.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AxisCurves.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// What a clip does when its time runs past its length. DEFAULT takes the player's mode, and ONCE
// when that is DEFAULT too. The values are stored in documents, so they are fixed.
enum class ClipWrapMode : int {
  DEFAULT = 0,
  ONCE = 1,           // stops at the end and rewinds
  LOOP = 2,           // starts over
  PING_PONG = 4,      // runs back and forth
  CLAMP_FOREVER = 8,  // holds the last pose and keeps playing
};
const char* ToString(ClipWrapMode mode);

enum class ClipCurveTarget : int {
  LOCAL_POSITION = 0,
  LOCAL_ROTATION = 1,  // Euler angles in degrees
  LOCAL_SCALE = 2,
};

// Curves of one transform property. An axis whose curve has no keys keeps the transform's value.
struct ClipCurve : AxisCurves {
  std::string path;  // '/' path of the child from the player's object; empty for the object itself
  ClipCurveTarget target = ClipCurveTarget::LOCAL_POSITION;
  void VisitFields(FieldVisitor& v) override;
};

// In documents: {"name", "length", "wrapMode" (its value), "layer", "curves": [{"path", "target"
// (its value), "x", "y", "z" (curves)}]}.
struct MotionClip : Reflected {
  std::string name;
  float length = 0.0f;  // seconds; 0 takes the time of the last key of any curve
  ClipWrapMode wrapMode = ClipWrapMode::DEFAULT;
  int layer = 0;        // the layer its state starts on
  std::vector<ClipCurve> curves;

  // `length`, or the last key's time when it is 0.
  float Length() const;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
