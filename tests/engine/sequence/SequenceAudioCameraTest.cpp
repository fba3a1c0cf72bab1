// Audio and camera tracks read from documents and played by a director.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/sequence/CameraTrack.h"
#include "engine/sequence/VirtualCamera.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/engine/sequence/TrackTestKit.h"

using namespace engine;
namespace fs = std::filesystem;

namespace sequencetest {
namespace {

// ---- Audio tracks ---------------------------------------------------------------------------

// A content root with a 2 s sound, "media/Chime.wav", and a speaker to play it on.
class AudioTracks : public TrackTest {
 protected:
  AudioTracks() {
    // The test's name is part of the path, so tests of this fixture do not touch each other's
    // files.
    root = fs::temp_directory_path() /
           (std::string("vorlat-audio-track-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "media");
    // 16000 samples at 8000 a second make the 2 s.
    const auto wav = test::SilentWav16(8000, 16000);
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "media/Chime.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    RegisterAudioTypes(types);
    world.AddSystem<ContentLibrary>(world, root, types);
    RegisterAudioAssetLoaders(AssetCache::Of(world));
    // The member initialiser added the speaker before this body ran; with playOnCreate off, the
    // PLAY events counted in the tests come from the track.
    speaker.playOnCreate = false;
  }
  ~AudioTracks() override { fs::remove_all(root); }

  // The recorder knows the clip by its file name without folder or extension.
  int Events(AudioEventKind kind) { return AudioSystem::Of(world).Recorder()->Count(kind, "Chime"); }

  fs::path root;
  AudioSource& speaker = world.CreateObject("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTracks, ASoundPlaysInsideItsSpanAndStopsWhenItEnds) {
  auto asset = Play(R"({"tracks": [{"type": "AudioTrack", "target": "Speaker",
      "sounds": [{"start": 1, "duration": 1.5, "clip": "media/Chime.wav", "volume": 0.5}]}]})");
  // The document gives no duration, so it comes from the end of the sound: 1 + 1.5 = 2.5.
  EXPECT_DOUBLE_EQ(asset->duration, 2.5);
  StepTo(0.875);
  EXPECT_EQ(Events(AudioEventKind::PLAY), 0);
  StepTo(1.0);
  EXPECT_EQ(Events(AudioEventKind::PLAY), 1);
  EXPECT_TRUE(speaker.IsPlaying());
  EXPECT_EQ(speaker.volume, 0.5f);
  StepTo(2.375);
  // Still one PLAY after further frames inside the span: the sound is started on entry, not once a
  // frame.
  EXPECT_EQ(Events(AudioEventKind::PLAY), 1);
  EXPECT_EQ(Events(AudioEventKind::STOP), 0);
  StepTo(2.5);  // the span's end cuts the 2 s sound short
  EXPECT_EQ(Events(AudioEventKind::STOP), 1);
  EXPECT_FALSE(speaker.IsPlaying());
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
}

TEST_F(AudioTracks, ASkipIntoASoundStartsItPartWayAndPausingPausesIt) {
  Play(R"({"duration": 5, "tracks": [{"type": "AudioTrack", "target": "Speaker",
      "sounds": [{"start": 1, "clip": "media/Chime.wav"}]}]})");
  StepTo(0.0);
  // The next step evaluates at 1.5 itself without adding a frame, so the sound starts 1.5 - 1 =
  // 0.5 s in.
  director->SetTime(1.5);
  world.Step();
  EXPECT_EQ(Events(AudioEventKind::PLAY), 1);
  EXPECT_NEAR(speaker.Time(), 0.5f, 1e-3f);
  director->Pause();
  // Pausing reaches the speaker at once, with no step in between; the resume below is checked
  // after a step.
  EXPECT_EQ(Events(AudioEventKind::PAUSE), 1);
  EXPECT_FALSE(speaker.IsPlaying());
  director->Resume();
  world.Step();
  EXPECT_EQ(Events(AudioEventKind::RESUME), 1);
  EXPECT_TRUE(speaker.IsPlaying());
  director->Stop();
  EXPECT_EQ(Events(AudioEventKind::STOP), 1);
}

TEST_F(AudioTracks, ASoundWithoutAClipIsReportedAndLeftOut) {
  LogCapture capture;
  auto asset = Play(R"({"duration": 1, "tracks": [{"type": "AudioTrack", "target": "Speaker",
      "sounds": [{"start": 0, "clip": "media/Missing.wav"}, {"start": 0.5}]}]})");
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "tracks[0].sounds[1]: a sound needs a clip"), 1);
  StepTo(1.0);
  // Counts plays of every clip, not just "Chime", so neither the sound with the missing file nor
  // the one without a clip may play.
  EXPECT_EQ(AudioSystem::Of(world).Recorder()->Count(AudioEventKind::PLAY), 0);
}

// ---- Camera tracks --------------------------------------------------------------------------

class CameraTracks : public TrackTest {
 protected:
  CameraTracks() {
    // Halfway between Wide and Close lies (2, 3, -5) with a field of view of 45, which the blend
    // test expects at 1.75.
    wide.GetTransform().SetPosition(Vector3(0, 5, -10));
    wide.lens.fieldOfView = 60.0f;
    close.GetTransform().SetPosition(Vector3(4, 1, 0));
    close.GetTransform().SetRotation(Euler(0, -90, 0));
    close.lens.fieldOfView = 30.0f;
    close.lens.dutch = 10.0f;
    side.GetTransform().SetPosition(Vector3(-8, 2, 0));
  }
  VirtualCamera& AddCamera(const char* name) {
    return world.CreateObject(name, cameras.GetTransform()).AddComponent<VirtualCamera>();
  }

  Camera& camera = world.CreateObject("Main Camera").AddComponent<Camera>();
  // Must stay above the virtual cameras: members initialise in order of declaration, and AddCamera
  // parents each one to this object. Its name also gives the "Cameras/Wide" style of path used in
  // the documents.
  SceneObject& cameras = world.CreateObject("Cameras");
  VirtualCamera& wide = AddCamera("Wide");
  VirtualCamera& close = AddCamera("Close");
  VirtualCamera& side = AddCamera("Side");
};

TEST_F(CameraTracks, OverlappingShotsBlendAndTouchingShotsCut) {
  auto asset = Play(R"({"tracks": [{"type": "CameraTrack", "target": "Main Camera", "shots": [
      {"start": 1.5, "duration": 2.5, "camera": "Cameras/Close"},
      {"start": 0, "duration": 2, "camera": "Cameras/Wide"},
      {"start": 4, "duration": 1, "camera": "Cameras/Side"}]}]})");
  // The reference cast throws std::bad_cast if the clip holds another type of asset, which fails
  // the test.
  const auto& track = dynamic_cast<const CameraTrack&>(*asset->tracks[0].clips[0].asset);
  // Shot numbers follow start time, not document order: Wide is 0, Close 1, Side 2, and -1 means
  // no shot. Wide and Close overlap from 1.5 to 2. At 1.875 the overlap is u = 0.75 through, and
  // the easing 3u^2 - 2u^3 gives 1.6875 - 0.84375 = 0.84375. At 4.0 Close ends just as Side
  // starts, so nothing blends; at 5.5 the last shot is over.
  const struct {
    double t;
    int from;
    int to;
    float blend;
  } mixes[] = {{0.5, -1, 0, 1.0f},   {1.5, 0, 1, 0.0f}, {1.75, 0, 1, 0.5f},
               {1.875, 0, 1, 0.84375f}, {2.0, 0, 1, 1.0f}, {4.0, -1, 2, 1.0f}, {5.5, -1, -1, 1.0f}};
  for (const auto& m : mixes) {
    const CameraTrack::Mix mix = track.MixAt(m.t);
    EXPECT_EQ(mix.from, m.from) << m.t;
    EXPECT_EQ(mix.to, m.to) << m.t;
    EXPECT_NEAR(mix.blend, m.blend, 1e-5f) << m.t;
  }

  StepTo(1.0);
  EXPECT_EQ(camera.GetTransform().Position(), Vector3(0, 5, -10));
  EXPECT_EQ(camera.fieldOfView, 60.0f);
  EXPECT_EQ(camera.nearClipPlane, wide.lens.nearClipPlane);
  StepTo(1.75);  // halfway through the overlap, eased halfway too
  EXPECT_LT(Distance(camera.GetTransform().Position(), Vector3(2, 3, -5)), 1e-4f);
  EXPECT_NEAR(camera.fieldOfView, 45.0f, 1e-4f);
  StepTo(3.0);
  EXPECT_LT(Distance(camera.GetTransform().Position(), Vector3(4, 1, 0)), 1e-5f);
  // The close shot looks along -x and leans by its dutch angle.
  EXPECT_LT(Distance(camera.GetTransform().Forward(), Vec3::left), 1e-4f);
  EXPECT_NEAR(Angle(camera.GetTransform().Up(), Vec3::up), 10.0f, 1e-2f);
  StepTo(4.0);
  EXPECT_EQ(camera.GetTransform().Position(), Vector3(-8, 2, 0));
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
}

TEST_F(CameraTracks, TheCameraFollowsAVirtualCameraMovedEarlierInTheFrame) {
  Play(R"({"duration": 2, "tracks": [
      {"type": "TransformTrack", "target": "Cameras/Wide",
       "positionKeys": [{"time": 0, "value": {"x": 0, "y": 5, "z": -10}}, {"time": 2, "value": {"x": 8, "y": 5, "z": -10}}]},
      {"type": "CameraTrack", "target": "Main Camera", "shots": [{"start": 0, "duration": 2, "camera": "Cameras/Wide"}]}]})");
  StepTo(1.0);
  // Halfway between the keys x is 4. If the camera track read Wide before the transform track
  // moved it, the camera would show the previous frame's place and miss this tolerance.
  EXPECT_LT(Distance(camera.GetTransform().Position(), Vector3(4, 5, -10)), 1e-5f);
  StepTo(2.0);  // the last frame still shows the shot that ends with the sequence
  EXPECT_LT(Distance(camera.GetTransform().Position(), Vector3(8, 5, -10)), 1e-5f);
  // Stopped, the camera stays where the last frame put it.
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_LT(Distance(camera.GetTransform().Position(), Vector3(8, 5, -10)), 1e-5f);
}

}  // namespace
}  // namespace sequencetest
