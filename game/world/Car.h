#pragma once
// A car driven by its behaviour tree: CarTravel drives it round `path`, CarCrash makes it skid to a
// halt when a hit reaction puts it into CRASH, and a car set to escape gets away at its first
// trigger contact. It is a character (Npc), so markers, hit reactions and tasks treat it as one.
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/world/Npc.h"

namespace engine {
class AudioSource;
class Collider;
class Transform;
}  // namespace engine

class Car : public engine::CopyableComponent<Car, Npc> {
 public:
  std::vector<engine::Ref<engine::Transform>> path;  // the waypoints CarTravel drives round
  std::vector<engine::AssetRef<engine::AudioClip>> brakeSounds;
  std::vector<engine::AssetRef<engine::AudioClip>> hornSounds;
  bool isToEscape = false;  // a trigger contact makes it escape
  float speed = 10.0f;      // units a second
  float rotSpeed = 10.0f;   // how fast it turns toward the next waypoint
  engine::Ref<Npc> _driver;
  engine::Ref<engine::AudioSource> _audioSource;  // its own when left empty
  float _hornRate = 25.0f;  // percent of horn requests that sound

  Npc* Driver() const { return _driver.Get(); }

  // One brake clip, drawn at random, once.
  void PlayBrakeSound();
  // Unless a sound is playing: a draw of 0 to 99 at most _hornRate sounds one horn clip, drawn at
  // random, once.
  void PlayHornSound();
  // It has a driver and the driver is HIT.
  bool IsDriverDead() const;

  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void PlayOneOf(const std::vector<engine::AssetRef<engine::AudioClip>>& clips);
};
