#pragma once
// Sound through an SDL2 audio device: every voice the audio system lists is mixed with its
// source's gain (volume, mute, roll-off at the listener) times its one-shot scale, its pitch
// as playback speed, and the source's loop for the main clip. Without a sound device it stays
// silent (one warning).
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void OnEvent(const AudioEvent&) override {}
  void Update(const std::vector<AudioVoice>& voices, const AudioListener* listener) override;

  bool HasDevice() const { return device_ != 0; }
  // Adds `frames` stereo frames of the current voices to `out` (the device callback).
  void Mix(float* out, int frames);

 private:
  struct Playing {
    int id = 0;
    std::shared_ptr<AudioClip> clip;
    double position = 0.0;  // in clip frames
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool seen = false;
  };

  std::uint32_t device_ = 0;
  int frequency_ = 44100;
  std::mutex mutex_;
  std::vector<Playing> playing_;
};

}  // namespace engine
