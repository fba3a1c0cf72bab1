/*
 * Builds clips either from samples or as silence that has a frame count but no samples. Both ways
 * raise channels and frequency to at least 1, so the divisions by them cannot hit zero.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      samples_(std::move(samples)) {
  frames_ = static_cast<long long>(samples_.size()) / channels_;
  // Drops a trailing partial frame: 5 samples in 2 channels make 2 frames, and 4 samples stay.
  samples_.resize(static_cast<std::size_t>(frames_ * channels_));  // whole frames only
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float length, int frequency, int channels) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = std::max(1, channels);
  clip->frequency_ = std::max(1, frequency);
  // Negative, infinite or NaN lengths become 0, which keeps the rounding below defined.
  const double seconds = std::isfinite(length) ? std::max(0.0, static_cast<double>(length)) : 0.0;
  clip->frames_ = static_cast<long long>(std::llround(seconds * clip->frequency_));
  clip->silent_ = true;
  return clip;
}

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }

}  // namespace engine
