#pragma once
// A shootable pick-up truck that bobs on its springs while on duty: it drifts along x and rises
// (never sinks) along y about where it stood at the start, on Perlin noise.
#include "game/world/Vehicle.h"

class PickUpTruck : public engine::CopyableComponent<PickUpTruck, Vehicle> {
 public:
  float _bumpXFreq = 0.5f;
  float _bumpXAmplitude = 3.0f;
  float _bumpYFreq = 0.5f;
  float _bumpYAmplitude = 0.5f;
  float _oriX = 0.0f;  // taken from its position before the first frame
  float _oriY = 0.0f;

  // Only takes the origin: the truck fires nothing, so it looks up no weapon.
  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
