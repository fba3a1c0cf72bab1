/*
 * Builds small scenes from JSON through DocumentBuilder and checks that the render components come
 * out with the values the JSON names. Each test fills a TypeRegistry with the render types, then
 * hands it to a builder bound to its own world. A LogCapture is in place before the build, so
 * errors logged on the way can be counted afterwards.
 */
#include <gtest/gtest.h>

#include "engine/content/DocumentBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"

using namespace engine;

namespace {

TEST(RenderContentTest, SceneDocumentsSetCamerasEffectsRenderersAndParticles) {
  TypeRegistry types;
  RegisterRenderTypes(types);
  World world;
  DocumentBuilder builder(world, types);
  LogCapture capture;
  const Json scene = Json::parse(R"({"objects": [
    {"name": "Main", "tag": "MainCamera", "components": [
      {"type": "Camera", "fields": {"fieldOfView": 30, "clearColor": {"r": 0, "g": 0, "b": 0, "a": 1},
                                    "cullingMask": 5, "rect": {"x": 0, "y": 0, "z": 0.5, "w": 1}}},
      {"type": "VignetteEffect", "enabled": false, "fields": {"intensity": 0.7}}]},
    {"name": "Box", "components": [{"type": "MeshRenderer", "fields": {"materials": [{"name": "Red", "shader": "Unlit",
                                    "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]}}]},
    {"name": "Fx", "components": [{"type": "ParticleSystem", "fields": {"playOnStart": false, "bursts": [{"time": 0.5, "count": 3}]}}]}]})");
  ASSERT_TRUE(builder.BuildScene(scene, "scene.json", world.ActiveScene()));
  // The true result alone is not enough: in the mesh test below BuildScene also returns true
  // although an error is logged.
  EXPECT_EQ(capture.Count(LogKind::ERROR), 0);
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 30.0f);
  EXPECT_EQ(cam->cullingMask, 5u);
  // The document gives the rect as x, y, z, w; its z of 0.5 is read as the width.
  EXPECT_FLOAT_EQ(cam->rect.width, 0.5f);
  // GetComponent finds the effect even though the document switched it off with "enabled", which
  // sits beside "fields" and not inside it.
  auto* vignette = cam->GetComponent<VignetteEffect>();
  ASSERT_NE(vignette, nullptr);
  EXPECT_FALSE(vignette->Enabled());
  EXPECT_FLOAT_EQ(vignette->intensity, 0.7f);
  EXPECT_EQ(vignette->GetCamera(), cam);
  auto* box = world.Find("Box")->GetComponent<MeshRenderer>();
  ASSERT_NE(box->SharedMaterial(), nullptr);
  EXPECT_EQ(box->SharedMaterial()->shader, "Unlit");
  EXPECT_EQ(box->SharedMaterial()->color, Color::Red());
  auto* fx = world.Find("Fx")->GetComponent<ParticleSystem>();
  ASSERT_NE(fx, nullptr);
  ASSERT_EQ(fx->bursts.size(), 1u);
  EXPECT_EQ(fx->bursts[0].count, 3);
  EXPECT_FALSE(fx->IsPlaying());
  // A clone keeps the settings.
  SceneObject& copy = world.Instantiate(*world.Find("Fx"));
  EXPECT_EQ(copy.GetComponent<ParticleSystem>()->bursts[0].count, 3);
}

}  // namespace

namespace {

TEST(RenderContentTest, AMeshFilterNamesABuiltInShape) {
  TypeRegistry types;
  RegisterRenderTypes(types);
  World world;
  DocumentBuilder builder(world, types);
  LogCapture capture;
  const Json scene = Json::parse(R"({"objects": [
    {"name": "Ground", "components": [{"type": "MeshFilter", "fields": {"mesh": "Plane"}}, {"type": "MeshRenderer"}]},
    {"name": "Odd", "components": [{"type": "MeshFilter", "fields": {"mesh": "Teapot"}}]}]})");
  ASSERT_TRUE(builder.BuildScene(scene, "scene.json", world.ActiveScene()));
  const MeshFilter* ground = world.Find("Ground")->GetComponent<MeshFilter>();
  ASSERT_NE(ground->SharedMesh(), nullptr);
  EXPECT_EQ(ground->SharedMesh()->VertexCount(), 121);
  // The renderer has no fields in the document; its width of 10 comes from the mesh of the filter
  // on the same object.
  EXPECT_NEAR(world.Find("Ground")->GetComponent<MeshRenderer>()->GetBounds().Size().x, 10.0f, 1e-4f);
  // An unknown shape name leaves the mesh null instead of falling back to another shape, and the
  // build still succeeds.
  EXPECT_EQ(world.Find("Odd")->GetComponent<MeshFilter>()->SharedMesh(), nullptr);
  // Counted after the SharedMesh call above, so asking for the absent mesh must not report it
  // again.
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "Teapot"), 1);
}

}  // namespace
