// The shipped cutscene showcase (content/scenes/CutsceneShowcase.json and its sequence), played
// headless: a crate slides and turns along its keys, a lamp comes on with a chime, and the main
// camera goes from a wide virtual camera to a close one with a blend. At 1 s and 5 s, the times
// the window test takes its screenshots, the views are the two virtual cameras' and show what
// the pictures show.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/SequenceTypes.h"
#include "engine/sequence/VirtualCamera.h"

using namespace engine;

namespace {

class CutsceneShowcaseTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  CutsceneShowcaseTest() {
    world.SetFrameDelta(1.0f / 60.0f);
    Screen::SetResolution(kWidth, kHeight);
    RegisterRenderTypes(types);
    RegisterSequenceTypes(types);
    RegisterAudioTypes(types);
    auto& content = world.AddSystem<ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types);
    RegisterAudioAssetLoaders(AssetCache::Of(world));
    EXPECT_NE(world.AddSystem<SceneLoader>(world, content).LoadScene("CutsceneShowcase"), nullptr);
    camera = world.Find("Main Camera")->GetComponent<Camera>();
    crate = world.Find("Crate");
    // Find sees active objects only; the lamp starts switched off.
    for (int i = 0; i < world.ActiveScene().RootCount(); ++i) {
      if (world.ActiveScene().GetRoot(i)->Name() == "Lamp") lamp = world.ActiveScene().GetRoot(i);
    }
    wide = world.Find("Cameras/Wide")->GetComponent<VirtualCamera>();
    close = world.Find("Cameras/Close")->GetComponent<VirtualCamera>();
  }

  // Steps until `seconds` of play have passed since the scene was loaded.
  void RunTo(double seconds) {
    while (world.GetClock().TimeSinceSceneLoad() < seconds - 1e-6) world.Step();
  }

  bool Shows(const VirtualCamera& v) const {
    return Distance(camera->GetTransform().Position(), v.GetTransform().Position()) < 1e-4f &&
           std::fabs(glm::dot(camera->GetTransform().Rotation(), v.GetTransform().Rotation())) > 1.0f - 1e-6f &&
           camera->fieldOfView == v.lens.fieldOfView;
  }
  // Where an object's centre lands on the 1280 x 720 screen; z < 0 behind the camera.
  Vector3 OnScreen(const SceneObject& o) const { return camera->WorldToScreenPoint(o.GetTransform().Position()); }

  LogCapture log{true};
  TypeRegistry types;
  World world;
  Camera* camera = nullptr;
  SceneObject* crate = nullptr;
  SceneObject* lamp = nullptr;
  VirtualCamera* wide = nullptr;
  VirtualCamera* close = nullptr;
};

TEST_F(CutsceneShowcaseTest, TheCutsceneMovesSwitchesCutsAndChimesOnTime) {
  ASSERT_TRUE(camera && crate && lamp && wide && close);
  const SequenceDirector* director = world.FindObjectOfType<SequenceDirector>();
  ASSERT_NE(director, nullptr);

  // 1 s: the wide shot; the crate a sixth of its way, left of the middle; the lamp still off.
  RunTo(1.0);
  EXPECT_NEAR(director->Time(), 1.0, 0.02);
  EXPECT_TRUE(Shows(*wide));
  const double t1 = director->Time();
  EXPECT_LT(Distance(crate->GetTransform().Position(), Vector3(-6.0f + 2.0f * static_cast<float>(t1), 0.75f, 0)), 1e-4f);
  EXPECT_NEAR(EulerAngles(crate->GetTransform().Rotation()).y, 30.0f * static_cast<float>(t1), 1e-2f);
  EXPECT_LT(OnScreen(*crate).x, kWidth * 0.4f);
  EXPECT_FALSE(lamp->ActiveSelf());
  EXPECT_EQ(AudioSystem::Of(world).Recorder()->Count(AudioEventKind::PLAY, "Chime"), 0);

  // 2 s: the lamp comes on, and the chime sounds with it.
  RunTo(2.0);
  EXPECT_TRUE(lamp->ActiveSelf());
  EXPECT_EQ(AudioSystem::Of(world).Recorder()->Count(AudioEventKind::PLAY, "Chime"), 1);

  // 3.5 s: halfway through the blend the camera is halfway between the two.
  RunTo(3.5);
  const Vector3 middle = Lerp(wide->GetTransform().Position(), close->GetTransform().Position(), 0.5f);
  EXPECT_LT(Distance(camera->GetTransform().Position(), middle), 0.1f);
  EXPECT_FALSE(Shows(*wide));
  EXPECT_FALSE(Shows(*close));

  // 5 s: the close shot from the side; the crate ahead in the middle, the lamp on the left.
  RunTo(5.0);
  EXPECT_TRUE(Shows(*close));
  const Vector3 crateOnScreen = OnScreen(*crate);
  EXPECT_GT(crateOnScreen.z, 0.0f);
  EXPECT_NEAR(crateOnScreen.x, kWidth / 2.0f, 60.0f);
  EXPECT_NEAR(crateOnScreen.y, kHeight / 2.0f, 60.0f);
  const Vector3 lampOnScreen = OnScreen(*lamp);
  EXPECT_GT(lampOnScreen.x, 0.0f);
  EXPECT_LT(lampOnScreen.x, kWidth * 0.3f);

  // 7 s: the end; the crate at its last key, the lamp left on, the camera on the last shot.
  RunTo(7.1);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_LT(Distance(crate->GetTransform().Position(), Vector3(6, 0.75f, 0)), 1e-4f);
  EXPECT_TRUE(lamp->ActiveSelf());
  EXPECT_TRUE(Shows(*close));
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
}

}  // namespace
