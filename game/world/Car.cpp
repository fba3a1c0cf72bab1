/*
 * Plays the car's brake and horn clips through one audio source and takes a car set to escape out
 * of play at a trigger contact. Both sounds end in PlayOneOf, which stays silent without a source
 * or clips.
 */
#include "game/world/Car.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

void Car::OnCreate() {
  Npc::OnCreate();
  if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
}

void Car::PlayOneOf(const std::vector<engine::AssetRef<engine::AudioClip>>& clips) {
  engine::AudioSource* audio = _audioSource.Get();
  if (audio == nullptr || clips.empty()) return;
  // The upper bound is excluded: three clips give 0, 1 or 2, so the index stays inside the list.
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(clips.size()));
  audio->PlayOneShot(clips[static_cast<std::size_t>(pick)]);
}

void Car::PlayBrakeSound() { PlayOneOf(brakeSounds); }

void Car::PlayHornSound() {
  engine::AudioSource* audio = _audioSource.Get();
  // A horn request is dropped while the source is busy; the brake sound has no such check and can
  // overlap another clip.
  if (audio == nullptr || audio->IsPlaying()) return;
  // "At most" the rate: 25 sounds for the draws 0 to 25, 26 of the 100.
  if (static_cast<float>(engine::Random::Shared().Range(0, 100)) > _hornRate) return;
  PlayOneOf(hornSounds);
}

bool Car::IsDriverDead() const {
  const Npc* driver = Driver();
  return driver != nullptr && driver->agentState == AgentState::HIT;
}

// The other collider is not looked at, so whatever touches the car sets it off. Only isToEscape
// decides whether the contact counts.
void Car::OnTriggerEnter(engine::Collider&) {
  if (!isToEscape) return;
  agentState = AgentState::ESCAPED;
  CloseAI();
  if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
}

void Car::VisitFields(engine::FieldVisitor& v) {
  Npc::VisitFields(v);
  engine::VisitField(v, "path", path);
  engine::VisitField(v, "brakeSounds", brakeSounds);
  engine::VisitField(v, "hornSounds", hornSounds);
  engine::VisitField(v, "isToEscape", isToEscape);
  engine::VisitField(v, "speed", speed);
  engine::VisitField(v, "rotSpeed", rotSpeed);
  engine::VisitField(v, "_driver", _driver);
  engine::VisitField(v, "_audioSource", _audioSource);
  engine::VisitField(v, "_hornRate", _hornRate);
}
