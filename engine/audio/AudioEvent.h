#pragma once
// What happened to one voice, as the backends hear of it.
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

enum class AudioEventKind : int {
  PLAY = 0,      // the main clip started
  ONE_SHOT = 1,  // a one-shot started
  STOP = 2,      // stopped by a call, or because its source was disabled or destroyed
  PAUSE = 3,
  RESUME = 4,
  END = 5,       // played to its end
};
const char* ToString(AudioEventKind kind);

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::PLAY;
  int voice = 0;
  int frame = 0;
  float time = 0.0f;          // scaled time since start-up
  float unscaledTime = 0.0f;  // unscaled time since start-up
  Ref<AudioSource> source;
  std::string sourceName;     // the source's object name
  std::string clipName;
  float clipLength = 0.0f;
  float volume = 1.0f;        // the source's volume at the event
  float volumeScale = 1.0f;   // a one-shot's own scale
  float pitch = 1.0f;
  bool loop = false;
  bool oneShot = false;
};

}  // namespace engine
