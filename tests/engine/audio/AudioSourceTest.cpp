/*
 * Drives audio sources through a stepped world and checks what they report and what the recorder
 * wrote down. The fixture puts one source in a world with a fixed frame length; a test plays,
 * pauses or stops it, steps the world, then compares the recorded events with the source's own
 * state. Playback moves on only as the world is stepped, so expected times follow from counting
 * frames. The last test needs no world: it feeds a bare recorder directly to check how it bounds
 * its memory.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace {

using engine::AudioClip;
using engine::AudioEventKind;
using engine::AudioSource;

class Sources : public ::testing::Test {
 protected:
  // An eighth of a second is exact in binary, so summed frame times carry no rounding error. Runs
  // after the members below are initialised, so the source already exists when the delta is set.
  Sources() { world.SetFrameDelta(0.125f); }

  engine::AudioRecorder& Recorder() { return *engine::AudioSystem::Of(world).Recorder(); }

  // Must stay ahead of the source, whose initialiser uses it; members are initialised in
  // declaration order.
  engine::World world;
  AudioSource& ui = world.CreateObject("UIFacade").AddComponent<AudioSource>();
  // Lasts two frames of 0.125 s, while the music clip lasts eight.
  std::shared_ptr<AudioClip> click = AudioClip::Silent("click", 0.25f);
  std::shared_ptr<AudioClip> music = AudioClip::Silent("music", 1.0f);
};

TEST_F(Sources, AOneShotIsRecordedWithItsVolumeScale) {
  ui.volume = 0.8f;
  // Moves to frame 1, so that the frame number checked below cannot be a mere default of zero.
  world.Step();
  ui.PlayOneShot(click, 0.5f);
  const engine::AudioEvent* e = Recorder().Last(AudioEventKind::ONE_SHOT);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->clipName, "click");
  EXPECT_EQ(e->sourceName, "UIFacade");
  // The scale and the source's volume are recorded side by side, not multiplied into 0.4.
  EXPECT_FLOAT_EQ(e->volumeScale, 0.5f);
  EXPECT_FLOAT_EQ(e->volume, 0.8f);
  EXPECT_TRUE(e->oneShot);
  EXPECT_EQ(e->frame, 1);
  EXPECT_TRUE(e->source == &ui);
  EXPECT_TRUE(ui.IsPlaying());
  world.StepFrames(2);  // a quarter of a second later it has played out
  EXPECT_FALSE(ui.IsPlaying());
  ASSERT_NE(Recorder().Last(AudioEventKind::END), nullptr);
  EXPECT_EQ(Recorder().Last(AudioEventKind::END)->frame, 3);
}

// The clip needs eight playing frames: four before the pause and four after it. The four paused
// ones move the clock but not the position, which stays at 0.5 s.
TEST_F(Sources, TheMainClipPlaysPausesAndEndsOnUnscaledTime) {
  ui.clip = music;
  ui.Play();
  world.GetClock().SetTimeScale(0.0f);  // sound does not stop with the game
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(ui.Time(), 0.5f);
  ui.Pause();
  world.StepFrames(4);
  EXPECT_FALSE(ui.IsPlaying());
  EXPECT_FLOAT_EQ(ui.Time(), 0.5f);
  ui.UnPause();
  world.StepFrames(4);
  EXPECT_FALSE(ui.IsPlaying());
  const auto events = Recorder().EventsOf(ui);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, AudioEventKind::PLAY);
  EXPECT_EQ(events[1].kind, AudioEventKind::PAUSE);
  EXPECT_EQ(events[2].kind, AudioEventKind::RESUME);
  EXPECT_EQ(events[3].kind, AudioEventKind::END);
  // Twelve frames of 0.125 s, the paused ones included. Scaled time is still zero because the
  // scale was set to 0 before the first step.
  EXPECT_FLOAT_EQ(events[3].unscaledTime, 1.5f);
  EXPECT_FLOAT_EQ(events[3].time, 0.0f);
}

// Wrapping keeps the overshoot: 6 x 0.125 x 2 = 1.5 s, less one clip length, leaves 0.5 s. A wrap
// is not an end, so no END event may appear.
TEST_F(Sources, ALoopingClipWrapsAndPitchSetsTheSpeed) {
  ui.clip = music;
  ui.loop = true;
  ui.pitch = 2.0f;
  ui.Play();
  world.StepFrames(6);  // 0.75 s at double speed: 1.5 s of a 1 s clip
  EXPECT_TRUE(ui.IsPlaying());
  EXPECT_FLOAT_EQ(ui.Time(), 0.5f);
  EXPECT_EQ(Recorder().Count(AudioEventKind::END), 0);
}

// Playing again while the main clip sounds counts as a stop and a new start, which is why the
// music has one STOP before the explicit one and two after. The click has 0.125 s left after the
// single step, so it is still there for the final stop to cut.
TEST_F(Sources, StopEndsTheMainClipAndEveryOneShotButPlayRestartsOnlyTheMainClip) {
  ui.clip = music;
  ui.Play();
  ui.PlayOneShot(click);
  world.Step();
  ui.Play();  // from the start again; the one-shot plays on
  EXPECT_FLOAT_EQ(ui.Time(), 0.0f);
  EXPECT_EQ(Recorder().Count(AudioEventKind::STOP, "music"), 1);
  EXPECT_EQ(Recorder().Count(AudioEventKind::STOP, "click"), 0);
  ui.Stop();
  EXPECT_FALSE(ui.IsPlaying());
  EXPECT_EQ(Recorder().Count(AudioEventKind::STOP, "music"), 2);
  EXPECT_EQ(Recorder().Count(AudioEventKind::STOP, "click"), 1);
}

// The music runs for eight frames, so after one step neither voice can have ended by itself; both
// must have been stopped. The two STOP events come from the two ways of silencing, one for each
// source.
TEST_F(Sources, ADestroyedOrDisabledSourceFallsSilent) {
  auto& other = world.CreateObject("speaker").AddComponent<AudioSource>();
  other.PlayOneShot(music);
  ui.PlayOneShot(music);
  world.Destroy(other.GetSceneObject());
  ui.SetEnabled(false);
  world.Step();
  EXPECT_EQ(Recorder().Count(AudioEventKind::STOP, "music"), 2);
  EXPECT_TRUE(engine::AudioSystem::Of(world).Voices().empty());
}

TEST_F(Sources, PlayOnCreatePlaysTheClipAtOnce) {
  // Created asleep so that the clip can be assigned before the creation hooks run; no step is
  // taken before the checks.
  auto& obj = world.CreateObjectAsleep("ambience", nullptr);
  auto& s = obj.AddComponent<AudioSource>();
  s.clip = music;
  world.Awaken(obj);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(Recorder().Count(AudioEventKind::PLAY, "music"), 1);
}

// Switched off at creation, it waits: the clip plays when it is first switched on, and only then.
TEST_F(Sources, PlayOnCreateOfASourceCreatedOffWaitsUntilItIsSwitchedOn) {
  auto& obj = world.CreateObjectAsleep("cry", nullptr);
  auto& s = obj.AddComponent<AudioSource>();
  s.clip = music;
  s.SetEnabled(false);
  world.Awaken(obj);
  world.Step();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(Recorder().Count(AudioEventKind::PLAY, "music"), 0);
  s.SetEnabled(true);
  EXPECT_TRUE(s.IsPlaying());
  // A second round of switching must not start the clip again, so the count stays at one.
  s.SetEnabled(false);
  s.SetEnabled(true);
  EXPECT_EQ(Recorder().Count(AudioEventKind::PLAY, "music"), 1);
}

TEST_F(Sources, MissingClipsPlayNothing) {
  engine::LogCapture log;
  ui.Play();
  ui.PlayOneShot(nullptr);
  EXPECT_FALSE(ui.IsPlaying());
  EXPECT_TRUE(Recorder().Events().empty());
  // The two calls together may leave only one warning.
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 1);
}

// With a range of 2 to 10, the logarithmic gain is the minimum distance over the distance, clamped
// to the range: 2/4 = 0.5 at 4, and 2/10 = 0.2 at 40. The linear gain falls from 1 to 0 across the
// range: (10 - 6) / (10 - 2) = 0.5 at 6.
TEST_F(Sources, SpatialSourcesFadeWithDistanceFromTheListener) {
  auto& listener = world.CreateObject("ears").AddComponent<engine::AudioListener>();
  EXPECT_EQ(engine::AudioSystem::Of(world).Listener(), &listener);
  ui.minDistance = 2.0f;
  ui.maxDistance = 10.0f;
  ui.spatialBlend = 1.0f;
  const struct {
    engine::RolloffMode mode;
    float distance;
    float gain;
  } cases[] = {
      {engine::RolloffMode::LOGARITHMIC, 1.0f, 1.0f},  {engine::RolloffMode::LOGARITHMIC, 4.0f, 0.5f},
      {engine::RolloffMode::LOGARITHMIC, 40.0f, 0.2f}, {engine::RolloffMode::LINEAR, 2.0f, 1.0f},
      {engine::RolloffMode::LINEAR, 6.0f, 0.5f},       {engine::RolloffMode::LINEAR, 12.0f, 0.0f},
  };
  for (const auto& c : cases) {
    ui.rolloffMode = c.mode;
    ui.GetTransform().SetPosition(engine::Vector3(c.distance, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(ui.Gain(listener.GetTransform().Position()), c.gain)
        << engine::ToString(c.mode) << " at " << c.distance;
  }
  // The loop leaves the source on linear roll-off at distance 12, where the placed gain is 0, so
  // the blend gives 0.5 x 1 + 0.5 x 0.
  ui.spatialBlend = 0.5f;  // half placed: half of the roll-off applies
  EXPECT_FLOAT_EQ(ui.Gain(listener.GetTransform().Position()), 0.5f);
  ui.mute = true;
  EXPECT_FLOAT_EQ(ui.Gain(listener.GetTransform().Position()), 0.0f);
}

}  // namespace

namespace {

TEST(AudioRecorderTest, KeepsTheLatestEventsOnlyWithoutGrowing) {
  engine::AudioRecorder recorder;
  // Taken before the first event, so that the comparison at the end shows the buffer was not
  // enlarged on the way.
  const std::size_t capacity = recorder.Events().capacity();
  for (int i = 0; i < 10000; ++i) {
    engine::AudioEvent e;
    e.voice = i;
    e.kind = engine::AudioEventKind::ONE_SHOT;
    recorder.OnEvent(e);
  }
  ASSERT_LE(recorder.Events().size(), engine::AudioRecorder::kMaxEvents);
  // Leaves the recorder free to drop old events in blocks, as long as half of the limit remains.
  EXPECT_GE(recorder.Events().size(), engine::AudioRecorder::kMaxEvents / 2);
  EXPECT_EQ(recorder.Events().back().voice, 9999);
  // Voices are numbered from 0 in order of arrival, so the oldest one kept has the number of
  // events dropped before it.
  EXPECT_EQ(recorder.Events().front().voice, static_cast<int>(recorder.DroppedCount()));
  EXPECT_EQ(recorder.DroppedCount() + recorder.Events().size(), 10000u);
  EXPECT_EQ(recorder.Events().capacity(), capacity);
  EXPECT_EQ(recorder.Last(engine::AudioEventKind::ONE_SHOT)->voice, 9999);
}

}  // namespace
