/*
 * Decodes WAV bytes into interleaved floats; ReadFile loads a file and hands its bytes to Parse.
 * Parse first walks the chunks, noting the format fields and where the samples lie, and only then
 * checks that it can decode that combination. The check has to come before the sample loop,
 * because Sample picks a conversion from format and bits and has no way to report failure. A
 * failure returns no value and sets `error`; success leaves `error` untouched.
 */
#include "engine/audio/WavReader.h"

#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Put together byte by byte, lowest first, so the result depends on neither the host's byte order
// nor the alignment of `p`.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

float Sample(const std::uint8_t* p, std::uint16_t format, int bits) {
  if (format == kFormatFloat) {
    if (bits == 32) {
      const std::uint32_t u = U32(p);
      float f;
      std::memcpy(&f, &u, sizeof f);
      return f;
    }
    const std::uint64_t u = static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return static_cast<float>(d);
  }
  switch (bits) {
    // Byte 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;  // 8-bit data is unsigned
    case 16: return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
    case 24: {
      std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
      // Bit 23 is the sign, so it is copied into the top byte: bytes FF FF FF become -1 rather
      // than 16777215.
      if ((v & 0x800000) != 0) v |= ~0xFFFFFF;
      return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
  }
}

}  // namespace

std::optional<WavData> WavReader::Parse(const std::vector<std::uint8_t>& bytes, std::string& error) {
  const std::size_t size = bytes.size();
  const std::uint8_t* b = bytes.data();
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  bool haveFormat = false;
  std::uint16_t format = 0;
  int channels = 0;
  std::uint32_t frequency = 0;
  int bits = 0;
  std::size_t blockAlign = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataBytes = 0;

  std::size_t pos = 12;
  // A whole chunk header must fit, which also keeps the subtraction for `available` from wrapping
  // below zero.
  while (pos + 8 <= size) {
    const std::uint8_t* chunk = b + pos;
    const std::size_t declared = U32(chunk + 4);
    const std::size_t available = size - pos - 8;
    const std::size_t length = declared < available ? declared : available;  // a short last chunk is cut
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16) {
        error = "format chunk too short";
        return std::nullopt;
      }
      // Offsets count from the chunk's start, so its 8-byte header is included: the bit depth at
      // 22 fills the last two of the 16 bytes required above.
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      frequency = U32(chunk + 12);
      bits = U16(chunk + 22);
      if (format == kFormatExtensible) {
        if (length < 40) {
          error = "extensible format chunk too short";
          return std::nullopt;
        }
        // The outer code only says that the real one is in the sub-format, so it is replaced here
        // and the checks below see plain PCM or float.
        format = U16(chunk + 8 + 24);  // the first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && data == nullptr) {
      data = chunk + 8;
      dataBytes = length;
    }
    // A chunk that claims more than is left reaches the end of the bytes, so nothing can follow
    // it.
    if (declared > available) break;
    // A chunk of 5 bytes moves the position by 8 + 5 + 1 = 14.
    pos += 8 + declared + (declared & 1u);  // chunks are padded to even sizes
  }
  if (!haveFormat) {
    error = "no format chunk";
    return std::nullopt;
  }
  if (data == nullptr) {
    error = "no data chunk";
    return std::nullopt;
  }
  const bool pcmOk = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool floatOk = format == kFormatFloat && (bits == 32 || bits == 64);
  if (!pcmOk && !floatOk) {
    error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    return std::nullopt;
  }
  if (channels < 1 || channels > 8) {
    error = "unsupported channel count " + std::to_string(channels);
    return std::nullopt;
  }
  if (frequency < 1000 || frequency > 768000) {
    error = "unsupported sample rate " + std::to_string(frequency);
    return std::nullopt;
  }
  // Worked out from the checked channels and bits, so it cannot be zero in the division below. For
  // 16-bit stereo it is 4, and 10 data bytes give 2 frames, the last 2 bytes being left out.
  blockAlign = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
  const std::size_t frames = dataBytes / blockAlign;
  WavData out;
  out.channels = channels;
  out.frequency = static_cast<int>(frequency);
  out.samples.resize(frames * static_cast<std::size_t>(channels));
  const std::size_t step = static_cast<std::size_t>(bits / 8);
  for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = Sample(data + i * step, format, bits);
  return out;
}

std::optional<WavData> WavReader::ReadFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read the file";
    return std::nullopt;
  }
  if (bytes > kMaxFileBytes) {
    error = "file too large";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return std::nullopt;
  }
  std::vector<std::uint8_t> data(static_cast<std::size_t>(bytes));
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // Fewer bytes can arrive than the size promised, for example when the file shrinks in between;
  // such a partial read is refused.
  if (static_cast<std::size_t>(in.gcount()) != data.size()) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return Parse(data, error);
}

}  // namespace engine
