/*
 * Finds the camera that an effect belongs to, limits the motion blur's strength and exposes the
 * effects' settings to field visitors.
 */
#include "engine/render/ImageEffect.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

Camera* ImageEffect::GetCamera() const { return GetComponent<Camera>(); }

void VignetteEffect::VisitFields(FieldVisitor& v) {
  VisitField(v, "intensity", intensity);
  VisitField(v, "smoothness", smoothness);
  VisitField(v, "roundness", roundness);
  VisitField(v, "color", color);
  VisitField(v, "center", center);
}

// The cap leaves at least 0.08 for the newest picture; at 1 it would never show.
float MotionBlurEffect::EffectiveBlur() const { return std::clamp(blurAmount, 0.0f, 0.92f); }

void MotionBlurEffect::VisitFields(FieldVisitor& v) {
  VisitField(v, "blurAmount", blurAmount);
  VisitField(v, "extraBlur", extraBlur);
}

}  // namespace engine
