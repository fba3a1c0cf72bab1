// The mixer: a one-shot plays at its scale and ends, a looping source wraps, pitch speeds the
// clip up, a voice the audio system no longer lists falls silent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/window/SdlAudioBackend.h"

namespace {

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  SdlAudioBackendTest() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays nowhere; the test mixes by hand
    backend = std::make_unique<engine::SdlAudioBackend>();
    backend->Update({}, nullptr);  // let the dummy callback see no voices
  }
  // A mono clip at the device's rate of 1, 2, 3, ... / 100.
  static std::shared_ptr<engine::AudioClip> Ramp(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) / 100.0f;
    return std::make_shared<engine::AudioClip>("ramp", 1, 44100, std::move(s));
  }
  std::vector<float> Mix(int frames) {
    std::vector<float> out(static_cast<std::size_t>(2 * frames), 0.0f);
    backend->Mix(out.data(), frames);
    return out;
  }
  engine::LogCapture log;
  std::unique_ptr<engine::SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, AOneShotPlaysAtItsScaleThenEnds) {
  if (!backend->HasDevice()) GTEST_SKIP() << "no SDL audio device";
  engine::AudioVoice v;
  v.id = 1;
  v.clip = Ramp(3);
  v.volumeScale = 0.5f;
  v.oneShot = true;
  backend->Update({v}, nullptr);
  // The device's callback may have mixed some frames already; check the pattern from here.
  const std::vector<float> out = Mix(5);
  EXPECT_FLOAT_EQ(out[0], out[1]);  // mono to both sides
  EXPECT_LE(out[0], 0.5f * 0.03f + 1e-6f);
  EXPECT_FLOAT_EQ(out[8], 0.0f);
}

TEST_F(SdlAudioBackendTest, LoopPitchAndDroppedVoices) {
  if (!backend->HasDevice()) GTEST_SKIP() << "no SDL audio device";
  engine::World world;
  auto& source = world.CreateObject("speaker").AddComponent<engine::AudioSource>();
  source.loop = true;
  source.pitch = 2.0f;
  engine::AudioVoice v;
  v.id = 7;
  v.source = &source;
  v.clip = Ramp(4);
  const std::vector<engine::AudioVoice> voices{v};
  backend->Update(voices, nullptr);
  std::vector<float> out = Mix(4000);
  // At pitch 2 over a 4-frame loop only samples 1 and 3 (or 2 and 4) come round; never silence.
  int silent = 0;
  for (std::size_t i = 0; i < out.size(); i += 2) silent += out[i] == 0.0f ? 1 : 0;
  EXPECT_EQ(silent, 0);
  EXPECT_NE(out[0], out[2]);
  EXPECT_FLOAT_EQ(out[0], out[4]);
  backend->Update({}, nullptr);
  out = Mix(4);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
}

// Without a sound card libasound would print its whole failed search (eight lines) before the
// game's own warning.
TEST(SdlAudioBackendWithoutACard, ThePlayerSeesOneWarningAndNoLibraryLines) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CARD", "VorlatNoSuchCard", 1);
  std::fflush(stderr);
  const int savedStderr = dup(2);
  std::FILE* captured = std::tmpfile();
  ASSERT_NE(captured, nullptr);
  dup2(fileno(captured), 2);
  int warnings = 0;
  bool device = false;
  {
    engine::LogCapture log(false);
    engine::SdlAudioBackend backend;
    device = backend.HasDevice();
    warnings = log.CountContaining(engine::LogKind::WARNING, "no sound device");
  }
  std::fflush(stderr);
  dup2(savedStderr, 2);
  close(savedStderr);
  std::string text;
  std::rewind(captured);
  for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured)) text.push_back(static_cast<char>(c));
  std::fclose(captured);
  unsetenv("ALSA_CARD");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (device) GTEST_SKIP() << "a sound device opened after all";
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
  EXPECT_NE(text.find("WARNING no sound device"), std::string::npos) << text;
}

}  // namespace
