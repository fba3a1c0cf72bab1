#pragma once
// A character's senses. A sensor belongs to one character (`npc`) and senses nothing while it is
// not active. Sight and smell look for the corpses of other characters; hearing keeps the first
// sound event that reached it until a task clears it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/world/GameEnums.h"

class Npc;

class Sensor : public engine::CopyableComponent<Sensor> {
 public:
  bool active = true;
  engine::Ref<Npc> npc;

  // The owning character was hit.
  virtual void OnHit() {}
  virtual engine::Vector3 GetSensorPos() const;
  virtual engine::Vector3 GetSensorDir() const;

  void VisitFields(engine::FieldVisitor& v) override;
};

// Base of the senses that find corpses.
class AggressiveSensor : public engine::CopyableComponent<AggressiveSensor, Sensor> {};

class Sight : public engine::CopyableComponent<Sight, AggressiveSensor> {};

class Smell : public engine::CopyableComponent<Smell, AggressiveSensor> {};

class Hear : public engine::CopyableComponent<Hear, Sensor> {
 public:
  struct HearSoundData {
    bool soundHeard = false;
    engine::Vector3 soundPos{0.0f};
    MakeSoundType soundType = MakeSoundType::NONE;
  };
  HearSoundData hearSoundData;
};
