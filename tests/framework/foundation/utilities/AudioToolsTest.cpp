/*
 * Runs the audio effects in a hand-stepped world and compares the source's volume, frame by frame,
 * with worked lists. The starters return a routine handle while work is left to do, and an empty
 * one when nothing starts or all is done in the call. The world's recorder keeps the play, stop
 * and one-shot events, which shows what started, in which order and at what volume. The tests
 * cover plain, delayed, looped, crossed and positioned sounds, and sources that vanish midway.
 */
#include "framework/foundation/utilities/AudioTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

using Daruvex::Utilities::AudioTools;
using engine::AudioClip;
using engine::AudioEventKind;
using engine::AudioSource;
using engine::RoutineHandle;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Runs `fn` once, inside the next frame's frame step: what a game component does.
class CallInFrame : public engine::Component {
 public:
  void OnFrame() override {
    if (!fn) return;
    // The function is moved out and the member cleared before the call, so it runs once even
    // though OnFrame comes every frame, and a call that sets fn again is not wiped afterwards.
    auto call = std::move(fn);
    fn = nullptr;
    call();
  }
  std::function<void()> fn;
};

// The world is declared first because members are initialised in order and the source is created
// in it.
class AudioToolsTest : public ::testing::Test {
 protected:
  // Frames of a quarter second: fades of 1 s take four steps.
  AudioToolsTest() {
    world.SetFrameDelta(0.25f);
    world.Step();
  }

  engine::AudioRecorder& Recorder() { return *engine::AudioSystem::Of(world).Recorder(); }
  bool Running(RoutineHandle h) { return world.Routines().IsRunning(h); }
  // The source's volume after each of the next `frames` frames.
  std::vector<float> Volumes(int frames) {
    // Steps first and reads afterwards, so the first entry is the volume one frame after the call.
    // A fade's first step, taken inside the call, must be checked separately.
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      out.push_back(source.volume);
    }
    return out;
  }

  engine::World world;
  AudioTools& tools = *AudioTools::Instance();
  AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
  AudioTools::Clip hum = AudioClip::Silent("hum", 10.0f);
  AudioTools::Clip tune = AudioClip::Silent("tune", 10.0f);
};

TEST_F(AudioToolsTest, WithoutASourceOrAClipNothingStarts) {
  using Starter = std::function<RoutineHandle(AudioTools&, AudioSource*, const AudioTools::Clip&)>;
  const Starter starters[] = {
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayOneShot(s, c); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayOneShot(s, c, 0.5f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayIn(s, c, 1.0f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayOut(s, c, 1.0f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) {
        // This overload returns no handle, so an empty one stands in to fit the common signature.
        t.PlayLoop(s, c);
        return RoutineHandle{};
      },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayLoop(s, c, 2.0f, 0.5f, 0.5f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayCross(s, c, 1.0f, 1.0f); },
  };
  // A volume that is neither 0 nor 1 shows up any starter that resets it before checking its
  // arguments.
  source.volume = 0.3f;
  for (std::size_t i = 0; i < std::size(starters); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(starters[i](tools, nullptr, hum));
    EXPECT_FALSE(starters[i](tools, &source, AudioTools::Clip()));
  }
  tools.PlaySoundAtPosition(AudioTools::Clip(), engine::Vector3(0.0f), 1.0f);
  // One second of frames gives a delayed start, such as the one-shot after 0.5 s, time to show
  // itself.
  world.StepFrames(4);
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_FLOAT_EQ(source.volume, 0.3f);
  EXPECT_EQ(source.clip, nullptr);
  // The object is named "Sound" plus the clip's name, as "Soundshot" is below, so without a clip
  // plain "Sound" is the name to look for.
  EXPECT_EQ(world.Find("Sound"), nullptr);
}

TEST_F(AudioToolsTest, AOneShotPlaysAtOnceOrAfterScaledTime) {
  source.volume = 0.4f;
  // The sound plays within the call and leaves no routine to wait for, so the handle is empty. The
  // source's volume goes from 0.4 to 1 on the way.
  EXPECT_FALSE(tools.PlayOneShot(&source, hum));
  ASSERT_EQ(Recorder().Count(AudioEventKind::ONE_SHOT, "hum"), 1);
  EXPECT_EQ(Recorder().Last(AudioEventKind::ONE_SHOT)->volume, 1.0f);
  EXPECT_EQ(source.volume, 1.0f);

  // Half a second of game time at half speed: four frames of a quarter second.
  world.GetClock().SetTimeScale(0.5f);
  const RoutineHandle handle = tools.PlayOneShot(&source, tune, 0.5f);
  ASSERT_TRUE(handle);
  world.StepFrames(3);
  // Three frames make 3 x 0.125 = 0.375 s of game time, still short of the 0.5 s delay.
  EXPECT_EQ(Recorder().Count(AudioEventKind::ONE_SHOT, "tune"), 0);
  world.Step();
  EXPECT_EQ(Recorder().Count(AudioEventKind::ONE_SHOT, "tune"), 1);
  EXPECT_FALSE(Running(handle));
}

TEST_F(AudioToolsTest, PlayInFadesInOnceAFrameAndPlayOutEndsStoppedAtFullVolume) {
  // Set beforehand to show that PlayIn switches looping off; a clip faded in this way plays once.
  source.loop = true;
  const RoutineHandle in = tools.PlayIn(&source, hum, 1.0f);
  ASSERT_TRUE(in);
  EXPECT_FALSE(source.loop);
  EXPECT_EQ(Recorder().Last(AudioEventKind::PLAY)->volume, 0.0f);  // starts silent
  EXPECT_EQ(source.volume, 0.25f);                                 // its first step ran in the call
  // Each frame adds 0.25 / 1 = 0.25 to the 0.25 from the call. Full volume is reached in the third
  // frame, and by the fourth the routine has ended.
  EXPECT_THAT(Volumes(4), ElementsAre(0.5f, 0.75f, 1.0f, 1.0f));
  EXPECT_FALSE(Running(in));
  EXPECT_TRUE(source.IsPlaying());

  const RoutineHandle out = tools.PlayOut(&source, tune, 0.5f);
  ASSERT_TRUE(out);
  EXPECT_EQ(Recorder().Last(AudioEventKind::PLAY)->clipName, "tune");
  EXPECT_EQ(Recorder().Last(AudioEventKind::PLAY)->volume, 1.0f);
  // The fade takes 0.25 / 0.5 = 0.5 a frame: 1 to 0.5 in the call, then 0. The frame after that
  // stops the source and puts its volume back to 1, so the next sound is not silent.
  EXPECT_THAT(Volumes(2), ElementsAre(0.0f, 1.0f));
  EXPECT_FALSE(Running(out));
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioToolsTest, AFadeStartedInsideAFrameStepsOnceInThatFrame) {
  auto& caller = world.CreateObject("caller").AddComponent<CallInFrame>();
  caller.fn = [&] { tools.PlayIn(&source, hum, 1.0f); };
  // The step taken in the call counts as that frame's step: the first frame ends at 0.25, not at
  // 0.5.
  EXPECT_THAT(Volumes(4), ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
}

struct LoopCase {
  float time, fadeInTime, fadeOutTime;
  std::vector<float> volumes;  // after each frame from the call on; 1 again once stopped
  int stoppedAfter;            // frames until it is stopped
};

// A time of 0 means no hold. Otherwise the hold is what the fades leave over, here 3 - 0 - 2 = 1
// s. Both cases use the same source, so the second relies on the first having left it stopped.
TEST_F(AudioToolsTest, TimedLoopsFadeInHoldAndFadeOut) {
  const LoopCase cases[] = {
      // Fades only, no hold: up over 1 s, down over 1 s.
      {0.0f, 1.0f, 1.0f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 1.0f}, 10},
      // Full volume at once, a hold of 1 s, then a fade of 2 s.
      {3.0f, 0.0f, 2.0f,
       {1.0f, 1.0f, 1.0f, 1.0f, 0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f, 1.0f},
       13},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.time);
    const RoutineHandle handle = tools.PlayLoop(&source, hum, c.time, c.fadeInTime, c.fadeOutTime);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(source.loop);
    EXPECT_FALSE(source.IsPlaying());  // it starts at the end of the frame
    std::vector<bool> playing;
    std::vector<float> volumes;
    for (std::size_t i = 0; i < c.volumes.size(); ++i) {
      world.Step();
      volumes.push_back(source.volume);
      playing.push_back(source.IsPlaying());
    }
    EXPECT_THAT(volumes, ElementsAreArray(c.volumes));
    // stoppedAfter counts frames from 1 while the list counts from 0. With 10, entry 8 is the last
    // frame that still plays, at volume 0, and entry 9 is the first one stopped.
    EXPECT_TRUE(playing[c.stoppedAfter - 2]);
    EXPECT_FALSE(playing[c.stoppedAfter - 1]);
    EXPECT_FALSE(Running(handle));
  }
}

TEST_F(AudioToolsTest, ALoopWhoseFadesOutlastItIsRefused) {
  engine::LogCapture log;
  // The fades need 1 + 1.5 = 2.5 s but the loop lasts 2 s.
  EXPECT_FALSE(tools.PlayLoop(&source, hum, 2.0f, 1.0f, 1.5f));
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "do not fit"), 1);
  // An accepted loop starts at the end of the frame, so a refusal is proved only after some frames
  // have passed.
  world.StepFrames(2);
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_EQ(source.clip, nullptr);
}

TEST_F(AudioToolsTest, ACrossFadeFadesOutWhatPlaysThenFadesTheNewClipIn) {
  // A silent source left at volume 1: the new clip starts at full volume, no fade.
  RoutineHandle handle = tools.PlayCross(&source, hum, 0.5f, 0.5f);
  ASSERT_TRUE(handle);
  EXPECT_THAT(Volumes(1), ElementsAre(1.0f));
  EXPECT_EQ(Recorder().Last(AudioEventKind::PLAY)->clipName, "hum");
  EXPECT_EQ(Recorder().Last(AudioEventKind::PLAY)->volume, 1.0f);
  EXPECT_FALSE(Running(handle));

  // Now "hum" plays: down over 0.5 s, stopped, then "tune" up from silence over 0.5 s.
  Recorder().Clear();
  handle = tools.PlayCross(&source, tune, 0.5f, 0.5f);
  EXPECT_EQ(source.volume, 0.5f);
  // The call brought the volume to 0.5 and the first frame brings it to 0. It is still 0 after the
  // second frame, then the new clip rises by 0.5 a frame, and the last frame shows it holding.
  EXPECT_THAT(Volumes(5), ElementsAre(0.0f, 0.0f, 0.5f, 1.0f, 1.0f));
  EXPECT_FALSE(Running(handle));
  // Exactly two events, in this order, prove that the old clip was stopped before the new one
  // began, and that neither was started twice.
  const auto events = Recorder().EventsOf(source);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, AudioEventKind::STOP);
  EXPECT_EQ(events[0].clipName, "hum");
  EXPECT_EQ(events[1].kind, AudioEventKind::PLAY);
  EXPECT_EQ(events[1].clipName, "tune");
  EXPECT_EQ(events[1].volume, 0.0f);
}

TEST_F(AudioToolsTest, ASoundAtAPositionLeavesNothingBehindOnceItHasPlayed) {
  // The length is ten frames of 0.25 s, so the object must survive the ninth and be gone after the
  // tenth.
  auto shot = AudioClip::Silent("shot", 2.5f);
  tools.PlaySoundAtPosition(shot, engine::Vector3(1.0f, 2.0f, 3.0f), 0.7f, 3.0f);
  engine::SceneObject* object = world.Find("Soundshot");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetScene(), &world.ActiveScene());
  EXPECT_EQ(object->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
  const auto* played = object->GetComponent<AudioSource>();
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(played->IsPlaying());
  EXPECT_FLOAT_EQ(played->volume, 0.7f);
  EXPECT_FLOAT_EQ(played->minDistance, 3.0f);
  world.StepFrames(9);  // 2.25 s
  EXPECT_NE(world.Find("Soundshot"), nullptr);
  world.Step();  // 2.5 s
  EXPECT_EQ(world.Find("Soundshot"), nullptr);
}

// The service outlives the scenes of its callers: an effect whose source is destroyed midway
// (a scene unloaded during a fade) ends quietly instead of touching it.
TEST_F(AudioToolsTest, AnEffectEndsWhenItsSourceIsDestroyed) {
  using Starter = std::function<RoutineHandle(AudioTools&, AudioSource*, const AudioTools::Clip&)>;
  // These are the starters that leave a routine running, so each can be interrupted.
  const Starter starters[] = {
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayOneShot(s, c, 0.5f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayIn(s, c, 1.0f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayOut(s, c, 1.0f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayLoop(s, c, 3.0f, 1.0f, 1.0f); },
      [](AudioTools& t, AudioSource* s, const AudioTools::Clip& c) { return t.PlayCross(s, c, 1.0f, 1.0f); },
  };
  engine::LogCapture log;
  for (std::size_t i = 0; i < std::size(starters); ++i) {
    SCOPED_TRACE(i);
    // Each round gets a scene of its own, made active so that the speaker is created in it and
    // goes away with it.
    engine::Scene& scene = world.CreateScene("Level" + std::to_string(i));
    world.SetActiveScene(scene);
    auto& speaker = world.CreateObject("Speaker").AddComponent<AudioSource>();
    speaker.clip = tune;
    speaker.Play();  // a cross-fade has something to fade out
    world.Step();
    const RoutineHandle handle = starters[i](tools, &speaker, hum);
    ASSERT_TRUE(handle);
    // One frame in, even the shortest effect, the 0.5 s delay, is still under way when the scene
    // goes.
    world.Step();
    world.UnloadScene(scene);
    // Sixteen frames are 4 s, longer than the 3 s loop, so each effect would have reached its end
    // by now. The speaker reference is dead since the unload and must not be used here.
    world.StepFrames(16);
    EXPECT_FALSE(Running(handle));
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

}  // namespace
