// Slow motion (refusals, the full ease-in, hold and ease-out back to the start, zero durations,
// replacement within a frame, a camera destroyed mid-effect) and pictures written into the data
// directory (headless: the clear colour), never outside it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/PngCodec.h"
#include "framework/motion/CameraEffect.h"
#include "tests/ScratchDirectory.h"

namespace Daruvex::Camera::test {
namespace {

// Gives each test a world with a 64 by 48 screen, one tagged camera and a scratch data directory.
// Effects run as routines that advance only when the world steps, so a request can be inspected
// before anything has happened.
class CameraEffectTest : public ::testing::Test {
 protected:
  CameraEffectTest() {
    world.AddSystem<engine::AppServices>(world, dataDir);
    engine::Screen::SetResolution(64, 48);
    camera = &NewCamera("Main Camera");
  }

  engine::Camera& NewCamera(const char* name) {
    engine::SceneObject& o = world.CreateObject(name);
    o.SetTag("MainCamera");
    auto& c = o.AddComponent<engine::Camera>();
    // Orange with a half green channel, which becomes 128 in the 8-bit pixels that the picture
    // test expects.
    c.clearColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    return c;
  }
  float Scale() { return world.GetClock().TimeScale(); }
  bool Running(engine::RoutineHandle h) { return world.Routines().IsRunning(h); }
  // Steps until the routine ends (at most `limit` frames); the frames it took.
  int RunOut(engine::RoutineHandle h, int limit = 2000) {
    // The limit keeps a routine that does not end from hanging the test. Reaching it is not
    // reported here, so callers check Running or the returned count themselves.
    int frames = 0;
    while (Running(h) && frames < limit) {
      world.Step();
      ++frames;
    }
    return frames;
  }
  // Binary mode keeps the PNG bytes unaltered. A file that cannot be opened yields an empty vector
  // rather than a failure.
  static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Declaration order matters from here on: the scratch directory precedes the world, so it also
  // outlives it, and the effect instance is looked up last, once the world exists.
  engine::LogCapture log{true};
  testing_support::ScratchDirectory scratch{"vorlat-camera-"};
  engine::World world;
  std::filesystem::path dataDir = scratch.Path();
  engine::Camera* camera = nullptr;
  CameraEffect& effect = *CameraEffect::Instance();
};

// ---- Slow motion ------------------------------------------------------------------------------

TEST_F(CameraEffectTest, SlowMotionIsRefusedWithNothingStarted) {
  struct Case {
    const char* name;
    bool withCamera;
    float scaleBefore;
    float timeScale;
  };
  // Every row departs from an acceptable request in one respect only, so a refusal can be put down
  // to that respect.
  const Case cases[] = {
      {"no camera", false, 1.0f, 0.2f},
      {"already slowed", true, 0.5f, 0.2f},
      {"time scale 0 would never come back", true, 1.0f, 0.0f},
      {"negative time scale", true, 1.0f, -1.0f},
      {"time scale not a number", true, 1.0f, std::numeric_limits<float>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so scale and field of view are set afresh for each.
    world.GetClock().SetTimeScale(c.scaleBefore);
    camera->fieldOfView = 60.0f;
    EXPECT_FALSE(effect.SlowMotion(c.withCamera ? camera : nullptr, c.timeScale, 30.0f, 1.0f, 1.0f, 1.0f));
    // Gives a routine started by mistake some frames in which to show itself.
    world.StepFrames(5);
    EXPECT_EQ(Scale(), c.scaleBefore);
    EXPECT_EQ(camera->fieldOfView, 60.0f);
  }
  EXPECT_EQ(world.Routines().RunningCount(), 0);
}

TEST_F(CameraEffectTest, SlowMotionEasesInHoldsAndComesBackExactly) {
  camera->fieldOfView = 60.0f;
  // After the target scale and field of view come the ease-in, hold and ease-out times: 1, 2 and
  // 0.5 seconds.
  const engine::RoutineHandle h = effect.SlowMotion(camera, 0.2f, 30.0f, 1.0f, 2.0f, 0.5f);
  ASSERT_TRUE(h);
  // Nothing before the end of the first frame.
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(camera->fieldOfView, 60.0f);

  // Eases in: both fall steadily and land exactly on their targets.
  float lastScale = Scale();
  float lastFov = camera->fieldOfView;
  float gameTime = 0.0f;
  // The exact float comparison is intended: the ease must land on 0.2 itself, not merely close to
  // it. The bound on gameTime ends the loop if it does not.
  while (Scale() != 0.2f) {
    world.Step();
    // DeltaTime is already scaled, so each frame adds less as the game slows and the ease-in takes
    // longer than one second of real time.
    gameTime += world.GetClock().DeltaTime();
    ASSERT_LE(Scale(), lastScale);
    ASSERT_LE(camera->fieldOfView, lastFov);
    lastScale = Scale();
    lastFov = camera->fieldOfView;
    ASSERT_LT(gameTime, 1.1f) << "the ease-in takes its effect time of game time";
  }
  EXPECT_EQ(camera->fieldOfView, 30.0f);
  EXPECT_GT(gameTime, 0.95f);

  // Holds for the delay in (slowed) game time.
  float held = 0.0f;
  // The frame in which the scale leaves 0.2 is not counted. Two seconds of game time at scale 0.2
  // correspond to about 2 / 0.2 = 10 seconds of real time.
  while (Scale() == 0.2f) {
    world.Step();
    if (Scale() == 0.2f) held += world.GetClock().DeltaTime();
    ASSERT_LT(held, 2.2f);
  }
  EXPECT_NEAR(held, 2.0f, 0.05f);

  // Eases back out and ends with both where they began.
  RunOut(h);
  EXPECT_FALSE(Running(h));
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(camera->fieldOfView, 60.0f);
  // And a new one may start.
  EXPECT_TRUE(effect.SlowMotion(camera, 0.5f, 40.0f, 0.1f, 0.1f, 0.1f));
}

TEST_F(CameraEffectTest, ZeroDurationsArriveInTheFirstStep) {
  camera->fieldOfView = 60.0f;
  const engine::RoutineHandle h = effect.SlowMotion(camera, 0.25f, 20.0f, 0.0f, 0.0f, 0.0f);
  // With an effect time of 0 there is no interval to interpolate over, so one step has to reach
  // both targets.
  world.Step();
  EXPECT_EQ(Scale(), 0.25f);
  EXPECT_EQ(camera->fieldOfView, 20.0f);
  EXPECT_LE(RunOut(h), 4);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraEffectTest, ASecondSlowMotionInTheSameFrameReplacesTheFirst) {
  engine::Camera& other = NewCamera("Other Camera");
  camera->fieldOfView = 60.0f;
  other.fieldOfView = 50.0f;
  // No step lies between the two requests, so the clock still runs at 1 and the second is not
  // refused as already slowed. The 10-second hold keeps the survivor active during the checks
  // below.
  const engine::RoutineHandle first = effect.SlowMotion(camera, 0.2f, 30.0f, 0.0f, 10.0f, 0.0f);
  const engine::RoutineHandle second = effect.SlowMotion(&other, 0.5f, 40.0f, 0.0f, 10.0f, 0.0f);
  ASSERT_TRUE(second);
  EXPECT_FALSE(Running(first));
  world.Step();
  EXPECT_EQ(Scale(), 0.5f);
  EXPECT_EQ(other.fieldOfView, 40.0f);
  EXPECT_EQ(camera->fieldOfView, 60.0f);  // the first never touched its camera
  // While it runs, a further one is refused and changes nothing.
  EXPECT_FALSE(effect.SlowMotion(camera, 0.1f, 10.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(Running(second));
}

TEST_F(CameraEffectTest, ACameraDestroyedMidEffectLeavesTheGameAtFullSpeed) {
  const engine::RoutineHandle h = effect.SlowMotion(camera, 0.2f, 30.0f, 0.5f, 2.0f, 0.5f);
  world.StepFrames(40);
  // Confirms that the effect is under way; otherwise the final check for full speed would pass
  // without testing anything.
  ASSERT_LT(Scale(), 1.0f);
  world.Destroy(camera->GetSceneObject());
  RunOut(h, 600);
  EXPECT_FALSE(Running(h));
  // The time scale belongs to the world's clock, not to the camera, so it has to be restored even
  // though the camera is gone.
  EXPECT_EQ(Scale(), 1.0f);
}

// ---- Pictures ---------------------------------------------------------------------------------

TEST_F(CameraEffectTest, APictureIsWrittenAtTheFrameEndAsAPngOfTheViewport) {
  // The picture covers the camera's share of the screen: 64 * 0.5 by 48 * 0.25.
  camera->rect = engine::Rect(0.0f, 0.0f, 0.5f, 0.25f);  // 32 x 12 pixels
  const std::filesystem::path file = dataDir / "shots" / "first.png";
  // The name carries no extension and the test does not create "shots": the effect appends ".png"
  // and makes the folder.
  const engine::RoutineHandle h = effect.TakePicture(camera, "shots/first");
  ASSERT_TRUE(h);
  EXPECT_FALSE(std::filesystem::exists(file));  // not before the frame's end
  world.Step();
  EXPECT_FALSE(Running(h));
  const std::vector<std::uint8_t> bytes = ReadBytes(file);
  std::unique_ptr<engine::PixelTexture> picture = engine::DecodePng(bytes);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 32);
  EXPECT_EQ(picture->Height(), 12);
  // Headless, the camera's clear colour.
  for (const engine::Color32& p : picture->GetPixels32()) ASSERT_EQ(p, engine::Color32(255, 128, 0, 255));

  // Again under the same name: the old file is replaced.
  camera->clearColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
  effect.TakePicture(camera, "shots/first");
  world.Step();
  picture = engine::DecodePng(ReadBytes(file));
  ASSERT_NE(picture, nullptr);
  // One pixel is enough to tell the new blue picture from the old orange one.
  EXPECT_EQ(picture->GetPixel32(5, 5), engine::Color32(0, 0, 255, 255));
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

TEST_F(CameraEffectTest, TwoPicturesInOneFrameAreBothWritten) {
  // Unlike slow motion, where a later request replaces the earlier one, pending pictures are
  // independent of each other.
  const engine::RoutineHandle a = effect.TakePicture(camera, "a");
  const engine::RoutineHandle b = effect.TakePicture(camera, "b");
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  world.Step();
  EXPECT_TRUE(std::filesystem::exists(dataDir / "a.png"));
  EXPECT_TRUE(std::filesystem::exists(dataDir / "b.png"));
}

TEST_F(CameraEffectTest, PicturesOnlyGoIntoTheDataDirectory) {
  // A sibling whose name starts with the data directory's own name, as "data-outside" does beside
  // "data". Comparing paths as plain string prefixes would wrongly accept it.
  const std::filesystem::path outside = dataDir.parent_path() / (dataDir.filename().string() + "-outside");
  struct Case {
    std::string name;
    bool accepted;
  };
  const Case cases[] = {
      {"../" + dataDir.filename().string() + "-outside", false},
      {"shots/../../escape", false},
      {outside.string(), false},
      {(dataDir / "inside").string(), true},  // absolute, but in the data directory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes the error count below belong to this case alone.
    log.Clear();
    const engine::RoutineHandle h = effect.TakePicture(camera, c.name);
    // A refusal shows at once as an empty handle, and it logs exactly one error.
    EXPECT_EQ(static_cast<bool>(h), c.accepted);
    world.Step();
    EXPECT_EQ(log.Count(engine::LogKind::ERROR), c.accepted ? 0 : 1);
  }
  // Looks where each refused name would have ended up: "shots/../../escape" climbs one level above
  // the data directory.
  EXPECT_FALSE(std::filesystem::exists(outside.string() + ".png"));
  EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "escape.png"));
  EXPECT_TRUE(std::filesystem::exists(dataDir / "inside.png"));
}

TEST_F(CameraEffectTest, PicturesThatCannotBeTakenOrWrittenAreReported) {
  EXPECT_FALSE(effect.TakePicture(nullptr, "none"));

  // The camera goes before the frame's end.
  effect.TakePicture(camera, "gone");
  // The request was made while the camera existed, so the loss only comes to light when the frame
  // ends, and is logged as a warning that names the file.
  world.Destroy(camera->GetSceneObject());
  world.Step();
  EXPECT_FALSE(std::filesystem::exists(dataDir / "gone.png"));
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "gone.png"), 1);

  // A directory stands where the file would go.
  engine::Camera& other = NewCamera("Other Camera");
  std::filesystem::create_directories(dataDir / "taken.png");
  // The request itself is accepted; the obstacle is met only when the file is written.
  ASSERT_TRUE(effect.TakePicture(&other, "taken"));
  world.Step();
  EXPECT_TRUE(std::filesystem::is_directory(dataDir / "taken.png"));
  // The log is not cleared in this test, so the count also shows that the two earlier failures
  // logged no error.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

}  // namespace
}  // namespace Daruvex::Camera::test
