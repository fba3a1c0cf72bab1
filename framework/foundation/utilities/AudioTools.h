#pragma once
// Plays, fades, loops and cross-fades clips on a caller's audio source, and plays a clip at a
// point of the scene. Volumes run from 0 to 1; fades step once per frame, at the frame's end,
// by the frame's scaled delta over the fade time.
//
// Every effect that takes time runs on the service's own object (hidden, kept across scene
// loads) and returns its handle; an empty handle when nothing was started or all of it was
// done at once. A source destroyed during an effect ends the effect there.
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class AudioSource;
}

namespace Daruvex::Utilities {

// Reached through Instance(), which creates its hidden object on first use.
class AudioTools : public Pattern::StandAloneSingleton<AudioTools> {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;

  AudioTools() = default;

  // Each does nothing (and returns an empty handle) without a source or a clip.

  // Volume 1; plays `clip` once over whatever the source plays, now or after `delay` seconds
  // of scaled time.
  engine::RoutineHandle PlayOneShot(engine::AudioSource* audioSource, const Clip& clip, float delay = 0.0f);
  // Plays `clip` once (not looping), fading in from silence over `fadeInTime`.
  engine::RoutineHandle PlayIn(engine::AudioSource* audioSource, const Clip& clip, float fadeInTime);
  // Plays `clip` once from full volume, fading out over `fadeOutTime`; then stops it and puts
  // the volume back to 1.
  engine::RoutineHandle PlayOut(engine::AudioSource* audioSource, const Clip& clip, float fadeOutTime);
  // Loops `clip` at full volume until the caller stops it.
  void PlayLoop(engine::AudioSource* audioSource, const Clip& clip);
  // Loops `clip` for `time` seconds of scaled time, from the end of this frame: a fade in, a
  // hold at full volume for what the fades leave, a fade out; then stops it with the volume
  // back at 1. Refused when `time` > 0 is shorter than the two fades.
  engine::RoutineHandle PlayLoop(engine::AudioSource* audioSource, const Clip& clip, float time, float fadeInTime = 0.0f,
                                 float fadeOutTime = 0.0f);
  // Fades out what the source plays (if it plays), then plays `clip`, fading in from the
  // volume the source has then: a silent source at volume 1 starts the clip at full volume.
  engine::RoutineHandle PlayCross(engine::AudioSource* audioSource, const Clip& clip, float fadeOutTime,
                                  float fadeInTime);
  // A new object "Sound<clip name>" at `pos` in the active scene, with an audio source playing
  // `sound` at `volume`, destroyed after the clip's length (scaled time).
  void PlaySoundAtPosition(const Clip& sound, const engine::Vector3& pos, float volume, float minDistance = 1.0f);

 private:
  using SourceRef = engine::Ref<engine::AudioSource>;

  engine::Routine OneShotRoutine(SourceRef source, Clip clip, float delay);
  engine::Routine PlayInRoutine(SourceRef source, float fadeInTime);
  engine::Routine PlayOutRoutine(SourceRef source, float fadeOutTime);
  engine::Routine TimedLoopRoutine(SourceRef source, float time, float fadeInTime, float fadeOutTime);
  engine::Routine CrossRoutine(SourceRef source, Clip clip, float fadeOutTime, float fadeInTime);
};

}  // namespace Daruvex::Utilities
