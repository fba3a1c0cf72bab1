/*
 * Plays sounds through an AudioMgr subclass and reads the results from the audio system's
 * recorder, so no real output is needed. A sound id maps to one or more clips; playing an id draws
 * one of them and plays it on the registry's source. Tests compare recorded events by kind, clip
 * name and source name, and step the world where playing may go on over several frames. Ids
 * without clips and a source that has been destroyed must leave the recorder empty.
 */
#include "framework/foundation/audio/AudioMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace {

using Daruvex::Audio::AudioMgr;
using engine::AudioClip;
using engine::AudioEventKind;

// UNKNOWN gets no clip in the registry below; its value 9 is the number that the expected warning
// text contains.
enum Sound : int { SHOT = 1, STEP = 2, UNKNOWN = 9 };

// What a game's registry looks like: two shots to pick from, one step.
class GunSounds : public AudioMgr {
 public:
  // Adding twice under SHOT collects both clips for that id; the second does not replace the
  // first.
  explicit GunSounds(engine::AudioSource& source) {
    audioSource = source;
    Add(SHOT, AudioClip::Silent("shotA", 1.0f));
    Add(SHOT, AudioClip::Silent("shotB", 1.0f));
    Add(STEP, AudioClip::Silent("step", 1.0f));
  }
};

class AudioMgrTest : public ::testing::Test {
 protected:
  // A fixed seed makes the clip draws the same on each run, so the counts below cannot vary by
  // chance.
  AudioMgrTest() { engine::Random::Shared().Seed(7); }
  engine::AudioRecorder& Recorder() { return *engine::AudioSystem::Of(world).Recorder(); }

  engine::LogCapture capture;
  engine::World world;
  // Order matters: this initializer needs the world above it, and sounds needs this source. In
  // reverse, sounds is destroyed before the world that owns the source.
  engine::AudioSource& source = world.CreateObject("Gun").AddComponent<engine::AudioSource>();
  GunSounds sounds{source};
};

TEST_F(AudioMgrTest, AnIdPlaysEachOfItsClipsOverRepeatedDraws) {
  std::multiset<std::string> played;
  // An even split of 40 draws would be 20 each. Asking for more than 5 leaves room for an uneven
  // one but fails if a clip is hardly ever picked.
  for (int i = 0; i < 40; ++i) {
    sounds.PlayOneShot(SHOT);
    ASSERT_NE(Recorder().Last(AudioEventKind::ONE_SHOT), nullptr);
    played.insert(Recorder().Last(AudioEventKind::ONE_SHOT)->clipName);
  }
  EXPECT_GT(played.count("shotA"), 5u);
  EXPECT_GT(played.count("shotB"), 5u);
  EXPECT_EQ(played.count("step"), 0u);
}

TEST_F(AudioMgrTest, EveryFormPlaysTheIdsClipOnTheRegistrysSource) {
  const struct {
    const char* name;
    std::function<void(AudioMgr&)> play;
    AudioEventKind kind;
  } cases[] = {
      {"one shot", [](AudioMgr& m) { m.PlayOneShot(STEP); }, AudioEventKind::ONE_SHOT},
      {"in", [](AudioMgr& m) { m.PlayIn(STEP, 0.5f); }, AudioEventKind::PLAY},
      {"out", [](AudioMgr& m) { m.PlayOut(STEP, 0.5f); }, AudioEventKind::PLAY},
      {"loop", [](AudioMgr& m) { m.PlayLoop(STEP); }, AudioEventKind::PLAY},
      {"timed loop", [](AudioMgr& m) { m.PlayLoop(STEP, 2.0f, 0.5f, 0.5f); }, AudioEventKind::PLAY},
      {"cross", [](AudioMgr& m) { m.PlayCross(STEP, 0.0f, 0.5f); }, AudioEventKind::PLAY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Silences what the previous row left playing, such as a loop, so that it cannot mix with this
    // row.
    source.Stop();
    // The recorder keeps the events of earlier rows, and five rows share the PLAY kind, so only
    // the increase counts.
    const int before = Recorder().Count(c.kind, "step");
    c.play(sounds);
    world.StepFrames(2);
    EXPECT_EQ(Recorder().Count(c.kind, "step"), before + 1);
    EXPECT_EQ(Recorder().Last(c.kind)->sourceName, "Gun");
  }
}

TEST_F(AudioMgrTest, AnIdWithoutClipsIsLoggedAndSilent) {
  // Each of the three calls logs its own warning, hence the count of 3, and the one-shot also
  // reports failure by returning false.
  EXPECT_FALSE(sounds.PlayOneShot(UNKNOWN));
  sounds.PlayLoop(UNKNOWN);
  sounds.PlayCross(UNKNOWN, 0.5f, 0.5f);
  world.StepFrames(3);
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_EQ(capture.CountContaining(engine::LogKind::WARNING, "no clips for sound id 9"), 3);
}

TEST_F(AudioMgrTest, ASourceDestroyedWithItsSceneEndsThePlaying) {
  // From here on the source reference is dead and must not be used. The test goes through sounds
  // alone, which has to notice that its source is gone.
  world.DestroyImmediate(source.GetSceneObject());
  EXPECT_FALSE(sounds.PlayOneShot(SHOT));
  sounds.PlayLoop(STEP);
  world.StepFrames(2);
  EXPECT_TRUE(Recorder().Events().empty());
}

}  // namespace
