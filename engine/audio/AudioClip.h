#pragma once
// A sound: interleaved float samples at a sample rate, or a silent stand-in of a known length.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kDefaultFrequency = 44100;

  // `samples` interleaved, `channels` per frame.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
  // A clip that plays nothing for `length` seconds, standing in for a sound that is missing.
  static std::shared_ptr<AudioClip> Silent(std::string name, float length, int frequency = kDefaultFrequency,
                                           int channels = 1);

  const std::string& Name() const { return name_; }
  float Length() const;
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  long long SampleFrames() const { return frames_; }
  // Empty for a silent stand-in.
  const std::vector<float>& Samples() const { return samples_; }
  bool IsSilentStandIn() const { return silent_; }

 private:
  AudioClip() = default;

  std::string name_;
  int channels_ = 1;
  int frequency_ = kDefaultFrequency;
  long long frames_ = 0;
  std::vector<float> samples_;
  bool silent_ = false;
};

}  // namespace engine
