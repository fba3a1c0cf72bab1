/*
 * Mixes the game's voices into an SDL audio device. Two threads share `playing_` under `mutex_`:
 * Update matches it to the listed voices by id and refreshes their gain, pitch and flags, while
 * SDL's audio thread comes in through Callback to Mix, which reads those values and moves the
 * positions on.
 */
#include "engine/window/SdlAudioBackend.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void Callback(void* self, Uint8* stream, int bytes) {
  // Mix adds to the buffer, so it must start at zero. A stereo float frame takes 8 bytes: 8192
  // bytes are 1024 frames.
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

// libasound reports every step of a failed device search on standard error itself (eight lines
// without a sound card); the one warning below says all the player needs.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  playing_.reserve(64);
  // Set before SDL starts audio, since the device search runs in there.
  snd_lib_error_set_handler(&QuietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound device: ") + SDL_GetError() + "; the game plays silent");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the frequency may differ from what was asked; SDL converts the rest, so Callback can rely
  // on stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    Log::Warning(std::string("no sound device: ") + SDL_GetError() + "; the game plays silent");
    return;
  }
  frequency_ = have.freq;
  // Devices open paused; `frequency_` is stored before the callback first needs it.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Update(const std::vector<AudioVoice>& voices, const AudioListener* listener) {
  const Vector3 ear = listener != nullptr ? listener->GetTransform().Position() : Vector3(0.0f, 0.0f, 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  for (Playing& p : playing_) p.seen = false;
  for (const AudioVoice& v : voices) {
    if (!v.clip || v.clip->Samples().empty()) continue;
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.id == v.id; });
    if (it == playing_.end()) {
      Playing p;
      p.id = v.id;
      p.clip = v.clip;
      // The voice's time counts only when its id is new; after that Mix owns the position. 0.5 s
      // into a 22050 Hz clip starts at frame 11025.
      p.position = static_cast<double>(v.time) * v.clip->Frequency();
      playing_.push_back(std::move(p));
      it = playing_.end() - 1;
    }
    const AudioSource* source = v.source.Get();
    it->gain = v.volumeScale * (source != nullptr ? source->Gain(ear) : 1.0f);
    it->pitch = source != nullptr ? std::fabs(source->pitch) : 1.0f;
    it->loop = !v.oneShot && source != nullptr && source->loop;
    it->paused = v.paused;
    it->seen = true;
  }
  std::erase_if(playing_, [](const Playing& p) { return !p.seen; });
}

void SdlAudioBackend::Mix(float* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Playing& p : playing_) {
    if (p.paused || p.pitch <= 0.0f) continue;
    const std::vector<float>& s = p.clip->Samples();
    const int channels = std::max(1, p.clip->Channels());
    const long long length = p.clip->SampleFrames();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5,
    // so each frame is heard twice.
    const double step = static_cast<double>(p.pitch) * p.clip->Frequency() / frequency_;
    for (int f = 0; f < frames; ++f) {
      if (p.position >= static_cast<double>(length)) {
        if (!p.loop || length == 0) break;
        // Keeps the fraction past the end, so loops don't drift: 100.5 in a clip of 100 frames
        // becomes 0.5.
        p.position = std::fmod(p.position, static_cast<double>(length));
      }
      const std::size_t at = static_cast<std::size_t>(p.position) * channels;
      const float left = s[at];
      const float right = channels > 1 ? s[at + 1] : left;
      out[2 * f] += left * p.gain;
      out[2 * f + 1] += right * p.gain;
      p.position += step;
    }
  }
  // Clamped after all voices are summed, as together they can pass 1.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
