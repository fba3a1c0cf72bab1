#pragma once
// A component that plays clips: one main clip (play, stop, pause, loop) plus any number of
// one-shots layered over it, heard through the listener with distance roll-off.
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// How loudness falls with the distance between a spatial source and the listener.
enum class RolloffMode : int {
  LOGARITHMIC = 0,  // minDistance / distance, held from maxDistance on
  LINEAR = 1,       // from full at minDistance to silent at maxDistance
  CUSTOM = 2,       // treated as LINEAR
};
const char* ToString(RolloffMode mode);

class AudioSource : public CopyableComponent<AudioSource> {
 public:
  AssetRef<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;  // playback speed; 0 holds the sound, negative counts as its size
  bool loop = false;
  bool mute = false;
  // Plays `clip` when the component is created; one created switched off plays it when it is
  // first switched on (a death cry waiting on its character).
  bool playOnCreate = true;
  float spatialBlend = 0.0f;  // 0 plain, 1 fully placed in the scene
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  RolloffMode rolloffMode = RolloffMode::LOGARITHMIC;

  // Plays `clip` from its start (again, when it is playing). Nothing without a clip.
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `oneShot` once over whatever plays, at volume × `volumeScale`.
  void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f);

  // The main clip or a one-shot is playing (and not paused).
  bool IsPlaying() const;
  // Seconds into the main clip; 0 when it is not playing.
  float Time() const;
  void SetTime(float seconds);

  // Loudness factor of the distance alone.
  float Attenuation(float distance) const;
  // What the listener at `listenerPosition` hears of this source: volume, mute and roll-off.
  float Gain(const Vector3& listenerPosition) const;

  void VisitFields(FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool playWhenEnabled_ = false;
};

}  // namespace engine
