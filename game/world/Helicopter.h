#pragma once
// A shootable helicopter. Once told to hover it drifts about the point where it was then, on
// Perlin noise along each axis; a path mover (Fly) on its object may fly it instead. Shot down
// (HIT) it falls silent and stops flying for good.
#include "engine/core/Ref.h"
#include "game/world/Vehicle.h"

class Fly;

class Helicopter : public engine::CopyableComponent<Helicopter, Vehicle> {
 public:
  float _bumpXFreq = 0.5f;
  float _bumpXAmplitude = 3.0f;
  float _bumpYFreq = 0.5f;
  float _bumpYAmplitude = 0.5f;
  float _bumpZFreq = 0.5f;
  float _bumpZAmplitude = 0.5f;
  float _oriX = 0.0f;  // the hover origin
  float _oriY = 0.0f;
  float _oriZ = 0.0f;
  bool _hover = false;
  engine::Ref<Fly> _fly;  // found before the first frame

  bool Hover() const { return _hover; }
  // Turning hovering on takes the current position as the origin.
  void SetHover(bool hover);

  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
