/*
 * Fades a renderer's material in and out in a hand-stepped world and follows the alpha, the
 * object's active flag and a count of finished callbacks. A fade takes its first step inside the
 * call and one step in each later frame; the frame after the last step switches the object and
 * reports the end. The renderers share one material, which shows whether a fade writes to a copy
 * or to the shared one. Other tests cover fades without time, missing arguments, unloaded scenes
 * and a renderer without material.
 */
#include "framework/foundation/utilities/MaterialTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Daruvex::Utilities::MaterialTools;
using engine::Color;
using engine::RoutineHandle;
using ::testing::ElementsAre;

class MaterialToolsTest : public ::testing::Test {
 protected:
  // Frames of a quarter second: fades of 1 s take four steps.
  MaterialToolsTest() {
    world.SetFrameDelta(0.25f);
    world.Step();
    // The channels all differ, so a mixed-up one shows. The alpha of 0.9 is neither end of a fade,
    // which shows that fades run between 0 and 1 and do not start from the material's own alpha.
    shared->color = Color(0.2f, 0.4f, 0.6f, 0.9f);
    renderer.SetSharedMaterial(shared);
    other.SetSharedMaterial(shared);
  }

  bool Running(RoutineHandle h) { return world.Routines().IsRunning(h); }
  // Reads the renderer's own material, not the shared one, since that is where the fade writes.
  Color Tint() { return renderer.GetMaterial()->GetColor("_TintColor"); }
  // The tint's alpha after each of the next `frames` frames.
  std::vector<float> Alphas(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      out.push_back(Tint().a);
    }
    return out;
  }

  engine::World world;
  MaterialTools& tools = *MaterialTools::Instance();
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
  engine::SceneObject& slice = world.CreateObject("Slice");
  engine::MeshRenderer& renderer = slice.AddComponent<engine::MeshRenderer>();
  engine::MeshRenderer& other = world.CreateObject("Other").AddComponent<engine::MeshRenderer>();
  int finished = 0;
  // Captures the fixture, so each test counts its own finished fades from 0.
  std::function<void()> onFinished = [this] { ++finished; };
};

TEST_F(MaterialToolsTest, AFadeOutShowsTheObjectFadesItClearAndHidesIt) {
  slice.SetActive(false);
  const RoutineHandle handle = tools.FadeOut(&renderer, "_TintColor", 1.0f, &slice, true, onFinished);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(slice.ActiveSelf());  // shown at once
  EXPECT_EQ(Tint().a, 0.75f);       // its first step ran in the call
  // One second at 0.25 s a frame takes 0.25 off each time: 1 to 0.75 in the call, then these
  // three. The object is hidden only in the following frame, so its fully clear state lasts a
  // frame.
  EXPECT_THAT(Alphas(3), ElementsAre(0.5f, 0.25f, 0.0f));
  EXPECT_TRUE(slice.ActiveSelf());
  EXPECT_EQ(finished, 0);
  world.Step();
  EXPECT_FALSE(slice.ActiveSelf());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Running(handle));
  // The main colour's red, green and blue, on this renderer's own copy only.
  EXPECT_EQ(Tint(), Color(0.2f, 0.4f, 0.6f, 0.0f));
  EXPECT_NE(renderer.GetMaterial(), shared.get());
  // The property was added to the copy; had the shared material gained it, the other renderer
  // would have been tinted as well.
  EXPECT_FALSE(shared->HasProperty("_TintColor"));
  EXPECT_EQ(other.SharedMaterial(), shared.get());
}

TEST_F(MaterialToolsTest, AFadeInShowsTheObjectOnlyAtTheEnd) {
  slice.SetActive(false);
  const RoutineHandle handle = tools.FadeIn(&renderer, "_Color", 1.0f, &slice, true, onFinished);
  ASSERT_TRUE(handle);
  EXPECT_FALSE(slice.ActiveSelf());
  // The fade starts at 0, so the first step gives 0.25, while red, green and blue stay as they
  // were.
  EXPECT_EQ(renderer.GetMaterial()->color, Color(0.2f, 0.4f, 0.6f, 0.25f));
  std::vector<float> alphas;
  for (int i = 0; i < 3; ++i) {
    world.Step();
    // Reads the main colour directly, because Alphas() looks at "_TintColor" and this fade drives
    // "_Color".
    alphas.push_back(renderer.GetMaterial()->color.a);
  }
  EXPECT_THAT(alphas, ElementsAre(0.5f, 0.75f, 1.0f));
  EXPECT_FALSE(slice.ActiveSelf());
  world.Step();
  EXPECT_TRUE(slice.ActiveSelf());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Running(handle));
}

struct EndCase {
  bool fadeIn;
  bool setActive;
  bool activeAfter;
  float alphaAfter;
};

// With a time of 0 the last alpha, the active flag and the callback are all settled before the
// call returns, so the handle is empty. Without setActive a fade-in leaves the object hidden, and
// a fade-out leaves it shown.
TEST_F(MaterialToolsTest, WithoutFadeTimeAllOfItIsDoneInTheCall) {
  const EndCase cases[] = {
      {false, true, false, 0.0f},
      {false, false, true, 0.0f},  // shown at the start, and left shown
      {true, true, true, 1.0f},
      {true, false, false, 1.0f},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fadeIn " << c.fadeIn << " setActive " << c.setActive);
    // The rounds share the object and the counter, so both are reset to keep one case from passing
    // on another's result.
    slice.SetActive(false);
    finished = 0;
    const RoutineHandle handle =
        c.fadeIn ? tools.FadeIn(&renderer, "_TintColor", 0.0f, &slice, c.setActive, onFinished)
                 : tools.FadeOut(&renderer, "_TintColor", 0.0f, &slice, c.setActive, onFinished);
    EXPECT_FALSE(handle);
    EXPECT_EQ(slice.ActiveSelf(), c.activeAfter);
    EXPECT_EQ(Tint().a, c.alphaAfter);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(MaterialToolsTest, MissingOrDestroyedRenderersEndTheFadeQuietly) {
  slice.SetActive(false);
  EXPECT_FALSE(tools.FadeOut(nullptr, "_Color", 1.0f, &slice, true, onFinished));
  EXPECT_FALSE(tools.FadeOut(&renderer, "_Color", 1.0f, nullptr, true, onFinished));
  EXPECT_FALSE(tools.FadeIn(nullptr, "_Color", 1.0f, &slice, true, onFinished));
  EXPECT_FALSE(tools.FadeIn(&renderer, "_Color", 1.0f, nullptr, true, onFinished));
  // A fade-out normally shows its object at once; a refused one must not even do that.
  EXPECT_FALSE(slice.ActiveSelf());

  // Its scene unloaded midway: the fade stops, and never reports itself finished.
  engine::Scene& level = world.CreateScene("Level");
  world.SetActiveScene(level);
  engine::SceneObject& ghost = world.CreateObject("Ghost");
  auto& ghostRenderer = ghost.AddComponent<engine::MeshRenderer>();
  ghostRenderer.SetSharedMaterial(shared);
  const RoutineHandle handle = tools.FadeOut(&ghostRenderer, "_Color", 1.0f, &ghost, true, onFinished);
  world.Step();
  world.UnloadScene(level);
  // Six frames are 1.5 s, more than the 1 s fade, so a fade that had carried on would have called
  // back by now.
  world.StepFrames(6);
  EXPECT_FALSE(Running(handle));
  EXPECT_EQ(finished, 0);

  // Nothing to write to: said once, and the fade still keeps its time and its ending.
  engine::LogCapture log;
  auto& bare = world.CreateObject("Bare").AddComponent<engine::MeshRenderer>();
  tools.FadeOut(&bare, "_Color", 0.5f, &bare.GetSceneObject(), true, onFinished);
  // Half a second takes one step in the call and one in the first frame, and the second frame ends
  // it. The warning must come once, not once per step.
  world.StepFrames(3);
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "no material"), 1);
  EXPECT_FALSE(bare.GetSceneObject().ActiveSelf());
  EXPECT_EQ(finished, 1);
}

}  // namespace
