/*
 * Feeds WAV files built in memory to the reader and checks the samples or the refusal that comes
 * back. The helper writes a plain 44-byte header followed by the given data; tests that need a
 * malformed or unusual file patch those bytes by offset. A successful parse yields interleaved
 * floats, while a failed one yields no value and a reason in the error string.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "WavBytes.h"
#include "engine/audio/WavReader.h"

namespace {

using engine::WavReader;
using test::Wav;

// The data holds raw bytes as they lie in the file, low byte first; the expected floats are in
// file order, with the channels interleaved.
struct FormatCase {
  const char* name;
  std::uint16_t format;
  std::uint16_t channels;
  std::uint16_t bits;
  std::vector<std::uint8_t> data;
  std::vector<float> expected;
};

// Copies the floats in the machine's own byte order, which matches the file's only on a
// little-endian machine.
std::vector<std::uint8_t> FloatBytes(float a, float b) {
  std::vector<std::uint8_t> out(8);
  std::memcpy(out.data(), &a, 4);
  std::memcpy(out.data() + 4, &b, 4);
  return out;
}

// Integers are divided by half their range: 16-bit 0x4000 gives 16384 / 32768 = 0.5. Eight-bit
// samples are unsigned and centred on 128, so 0xFF gives (255 - 128) / 128. The torn case has five
// bytes for four-byte frames, so one frame of two samples remains.
TEST(WavReader, ReadsEverySampleFormatToFloats) {
  const FormatCase cases[] = {
      {"8-bit unsigned", 1, 1, 8, {0x80, 0xFF, 0x00}, {0.0f, 127.0f / 128.0f, -1.0f}},
      {"16-bit", 1, 1, 16, {0x00, 0x40, 0x00, 0x80}, {0.5f, -1.0f}},
      {"24-bit", 1, 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
      {"32-bit", 1, 1, 32, {0x00, 0x00, 0x00, 0x40}, {0.5f}},
      {"float stereo", 3, 2, 32, FloatBytes(0.25f, -0.75f), {0.25f, -0.75f}},
      // A frame cut short at the end of the data is dropped, not half read.
      {"16-bit stereo with a torn frame", 1, 2, 16, {0x00, 0x40, 0x00, 0xC0, 0x00}, {0.5f, -0.5f}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto wav = WavReader::Parse(Wav(c.format, c.channels, 22050, c.bits, c.data), error);
    ASSERT_TRUE(wav.has_value()) << c.name << ": " << error;
    EXPECT_EQ(wav->channels, c.channels) << c.name;
    EXPECT_EQ(wav->frequency, 22050) << c.name;
    // Has to stop the test on a mismatch, since the loop below indexes the samples by the expected
    // count.
    ASSERT_EQ(wav->samples.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(wav->samples[i], c.expected[i]) << c.name;
  }
}

TEST(WavReader, SkipsUnknownChunksAndPadding) {
  std::vector<std::uint8_t> b = Wav(1, 1, 8000, 16, {0x00, 0x40});
  // Put an odd-sized "LIST" chunk (with its pad byte) between "fmt " and "data".
  std::vector<std::uint8_t> list;
  test::PutTag(list, "LIST");
  // The size field leaves out the pad byte. A reader that steps on by 3 instead of 4 would look
  // for the next tag one byte too early.
  test::Put32(list, 3);
  list.insert(list.end(), {'a', 'b', 'c', 0});
  // Byte 36 is where "data" begins: 12 bytes of RIFF header, 8 of chunk header and 16 of format.
  // The outer RIFF size is not updated, so the parse may not stop where that size ends.
  b.insert(b.begin() + 36, list.begin(), list.end());
  std::string error;
  const auto wav = WavReader::Parse(b, error);
  ASSERT_TRUE(wav.has_value()) << error;
  ASSERT_EQ(wav->samples.size(), 1u);
  EXPECT_FLOAT_EQ(wav->samples[0], 0.5f);
}

TEST(WavReader, BrokenFilesAreRefusedWithAReason) {
  std::vector<std::uint8_t> noData = Wav(1, 1, 8000, 16, {});
  noData.resize(36);  // cut before the data chunk
  std::vector<std::uint8_t> shortFormat = Wav(1, 1, 8000, 16, {0, 0});
  // Bytes 16 to 19 hold the size of the format chunk, low byte first, so this changes 16 to 8.
  shortFormat[16] = 8;  // the format chunk claims 8 bytes
  std::vector<std::uint8_t> hugeChunk = Wav(1, 1, 8000, 16, {0, 0});
  // The four bytes make 0x7FFFFFFF, the largest signed 32-bit value; adding any offset to it would
  // overflow a signed 32-bit sum.
  hugeChunk[16] = 0xFF;
  hugeChunk[17] = 0xFF;
  hugeChunk[18] = 0xFF;
  hugeChunk[19] = 0x7F;  // the format chunk claims far more than the file holds
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"no data chunk", noData},
      {"short format chunk", shortFormat},
      {"oversized chunk", hugeChunk},
      {"compressed format", Wav(2, 1, 8000, 4, {0, 0})},
      {"odd bit depth", Wav(1, 1, 8000, 12, {0, 0})},
      {"no channels", Wav(1, 0, 8000, 16, {0, 0})},
      {"absurd rate", Wav(1, 1, 7, 16, {0, 0})},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a reason left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(WavReader::Parse(c.bytes, error).has_value()) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
