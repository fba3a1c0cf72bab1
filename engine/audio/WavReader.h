#pragma once
// Reads RIFF/WAVE sound files: integer PCM of 8, 16, 24 or 32 bits and 32- or 64-bit float,
// any channel count up to 8. Everything is bounds-checked; a broken file gives a reason, never
// a crash.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  int channels = 0;
  int frequency = 0;
  std::vector<float> samples;  // interleaved, -1..1
};

class WavReader {
 public:
  // Files above this size are refused rather than read into memory.
  static constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

  // None, with the reason in `error`, when the bytes are not a WAV file we can read.
  static std::optional<WavData> Parse(const std::vector<std::uint8_t>& bytes, std::string& error);
  static std::optional<WavData> ReadFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
