/*
 * Turns a component's settings into requests to the world's AudioSystem, which holds the playing
 * voices; the source itself keeps only a flag for a delayed start. Calls that start, pause or seek
 * create the system when it is absent, while Stop and the queries just look it up and take its
 * absence as silence. Gain and Attenuation work from the fields and positions alone, whether or
 * not anything plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"

namespace engine {

const char* ToString(RolloffMode mode) {
  switch (mode) {
    case RolloffMode::LOGARITHMIC: return "LOGARITHMIC";
    case RolloffMode::LINEAR: return "LINEAR";
    case RolloffMode::CUSTOM: return "CUSTOM";
  }
  return "UNKNOWN";
}

void AudioSource::Play() {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource.Play: the source '" + GetSceneObject().Name() + "' is disabled", this);
    return;
  }
  // The voice holds the clip itself, so assigning another to `clip` later does not change what is
  // already playing.
  AudioSystem::Of(GetWorld()).Start(*this, clip.Shared(), false, 1.0f);
}

void AudioSource::Stop() {
  if (auto* s = GetWorld().GetSystem<AudioSystem>()) s->Stop(*this, true);
}

void AudioSource::Pause() { AudioSystem::Of(GetWorld()).SetPaused(*this, true); }
void AudioSource::UnPause() { AudioSystem::Of(GetWorld()).SetPaused(*this, false); }

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("AudioSource.PlayOneShot: no clip given", this);
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource.PlayOneShot: the source '" + GetSceneObject().Name() + "' is disabled", this);
    return;
  }
  // A negative scale becomes 0; NaN or infinity becomes 1.
  const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
  AudioSystem::Of(GetWorld()).Start(*this, oneShot.Shared(), true, scale);
}

bool AudioSource::IsPlaying() const {
  const auto* s = GetWorld().GetSystem<AudioSystem>();
  return s != nullptr && s->IsPlaying(*this);
}

float AudioSource::Time() const {
  const auto* s = GetWorld().GetSystem<AudioSystem>();
  const AudioVoice* v = s != nullptr ? s->MainVoice(*this) : nullptr;
  return v != nullptr ? v->time : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  AudioVoice* v = AudioSystem::Of(GetWorld()).MainVoice(*this);
  // NaN has to be turned away here, since clamp would let it through into the voice's time.
  if (v == nullptr || !std::isfinite(seconds)) return;
  v->time = std::clamp(seconds, 0.0f, v->clip->Length());
}

float AudioSource::Attenuation(float distance) const {
  const float lo = std::max(minDistance, 1e-4f);
  const float hi = std::max(maxDistance, lo);
  // Written as a negation so that a NaN distance also gives full loudness.
  if (!(distance > lo)) return 1.0f;
  // With distances 1 and 500, a listener 4 away gets 0.25, and one 1000 away still gets 0.002.
  if (rolloffMode == RolloffMode::LOGARITHMIC) return lo / std::min(distance, hi);
  if (distance >= hi || hi <= lo) return 0.0f;
  // With distances 2 and 10, a listener 4 away gets 1 - 2/8 = 0.75.
  return 1.0f - (distance - lo) / (hi - lo);
}

float AudioSource::Gain(const Vector3& listenerPosition) const {
  if (mute) return 0.0f;
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  const float placed = Attenuation(Distance(GetTransform().Position(), listenerPosition));
  // The blend moves the factor from 1 towards the attenuation: volume 0.8, blend 0.5 and
  // attenuation 0.25 give 0.8 × 0.625 = 0.5.
  return std::max(0.0f, volume) * (1.0f + (placed - 1.0f) * blend);
}

void AudioSource::VisitFields(FieldVisitor& v) {
  VisitField(v, "clip", clip);
  v.Visit("volume", volume);
  v.Visit("pitch", pitch);
  v.Visit("loop", loop);
  v.Visit("mute", mute);
  v.Visit("playOnCreate", playOnCreate);
  v.Visit("spatialBlend", spatialBlend);
  v.Visit("minDistance", minDistance);
  v.Visit("maxDistance", maxDistance);
  VisitField(v, "rolloffMode", rolloffMode);
}

void AudioSource::OnCreate() {
  // Play refuses a disabled source, so the start is left to OnEnable, which clears the flag so
  // that switching on again later does not replay the clip.
  playWhenEnabled_ = playOnCreate && clip && !Enabled();
  if (playOnCreate && clip && Enabled()) Play();
}

void AudioSource::OnEnable() {
  if (!playWhenEnabled_) return;
  playWhenEnabled_ = false;
  Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
