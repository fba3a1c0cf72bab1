#pragma once
// Base of a registry of sounds by integer id: a subclass adds its clips under their ids and
// sets the source they play on; playing an id picks one of its clips at random (through the
// shared random source) and hands it to AudioTools. An id without clips is logged and plays
// nothing.
//
//   class GunSounds : public Daruvex::Audio::AudioMgr {
//    public:
//     explicit GunSounds(engine::AudioSource& s) { audioSource = s; Add(SHOT, shotA); Add(SHOT, shotB); }
//   };
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/foundation/utilities/AudioTools.h"

namespace Daruvex::Audio {

class AudioMgr {
 public:
  using Clip = Utilities::AudioTools::Clip;

  virtual ~AudioMgr() = default;

  engine::RoutineHandle PlayOneShot(int soundType, float delay = 0.0f);
  void PlayIn(int soundType, float fadeInTime);
  void PlayOut(int soundType, float fadeOutTime);
  void PlayLoop(int soundType);
  void PlayLoop(int soundType, float time, float fadeInTime = 0.0f, float fadeOutTime = 0.0f);
  void PlayCross(int soundType, float fadeOutTime, float fadeInTime);

 protected:
  AudioMgr() = default;

  // Appends `clip` to the clips of `audioType`.
  void Add(int audioType, Clip clip);

  // What every clip plays on; a source destroyed with its scene plays nothing more.
  engine::Ref<engine::AudioSource> audioSource;

 private:
  // One of the id's clips, uniformly at random; an empty clip (logged) for an id without any.
  Clip GetClip(int soundType) const;

  std::unordered_map<int, std::vector<Clip>> _audios;
};

}  // namespace Daruvex::Audio
