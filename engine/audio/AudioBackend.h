#pragma once
// Where the sound goes: a recorder in headless runs, the sound device in a window
// (engine/window/SdlAudioBackend.h).
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioListener;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // A voice started, stopped, paused, resumed or ended.
  virtual void OnEvent(const AudioEvent& event) = 0;
  // Once a frame, with every voice and the listener (null without one).
  virtual void Update(const std::vector<AudioVoice>&, const AudioListener*) {}
};

}  // namespace engine
