#pragma once
// One clip being played by a source.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

struct AudioVoice {
  int id = 0;
  Ref<AudioSource> source;
  std::string sourceName;  // kept for the report of a source that is gone
  std::shared_ptr<AudioClip> clip;
  float time = 0.0f;  // seconds into the clip
  float volumeScale = 1.0f;
  bool oneShot = false;
  bool paused = false;
  int startFrame = 0;
};

}  // namespace engine
