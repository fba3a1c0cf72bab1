// The look a material's shader name and colour ask of the window, and the content fields that
// carry them.
#include <gtest/gtest.h>

#include "engine/content/DocumentBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FacingQuadRenderer.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

// The first three fields go into the material, the last two are what LookOf must make of it.
// twoSided serves as both input and expected value, since no shader changes it.
struct LookCase {
  const char* shader;
  float alpha;
  bool twoSided;
  ShaderKind kind;
  bool blended;
};

class MaterialLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(MaterialLookTest, ShaderNameAndAlphaChooseTheLook) {
  const LookCase& c = GetParam();
  Material m;
  m.shader = c.shader;
  m.color.a = c.alpha;
  m.twoSided = c.twoSided;
  const MaterialLook look = LookOf(&m);
  EXPECT_EQ(look.kind, c.kind) << ToString(look.kind);
  // Either cause is enough: "Transparent" blends even at alpha 1, and "Standard" blends as soon as
  // alpha drops to 0.5. The kind depends on the name alone, so fading does not turn LIT into
  // TRANSPARENT.
  EXPECT_EQ(look.blended, c.blended);
  EXPECT_EQ(look.twoSided, c.twoSided);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MaterialLookTest,
    ::testing::Values(LookCase{"Standard", 1.0f, false, ShaderKind::LIT, false},
                      // A fade on any shader blends: an afterimage keeps its character's shader.
                      LookCase{"Standard", 0.5f, false, ShaderKind::LIT, true},
                      LookCase{"Unlit", 1.0f, true, ShaderKind::UNLIT, false},
                      LookCase{"Unlit", 0.0f, false, ShaderKind::UNLIT, true},
                      LookCase{"Transparent", 1.0f, false, ShaderKind::TRANSPARENT, true},
                      LookCase{"Sense", 1.0f, false, ShaderKind::SENSE, false},
                      // Names outside the set draw lit; names are matched exactly.
                      LookCase{"Legacy/Diffuse", 1.0f, false, ShaderKind::LIT, false},
                      LookCase{"unlit", 1.0f, false, ShaderKind::LIT, false}));

TEST(MaterialLookTest, NoMaterialDrawsLitOpaqueAndOneSided) {
  // Null is a valid argument, so a renderer without a material can be asked for its look without a
  // check first.
  const MaterialLook look = LookOf(nullptr);
  EXPECT_EQ(look.kind, ShaderKind::LIT);
  EXPECT_FALSE(look.blended);
  EXPECT_FALSE(look.twoSided);
}

TEST(MaterialLookTest, ContentSetsTwoSidedMaterialsQuadsAndTrails) {
  TypeRegistry types;
  // Must run before BuildScene, which finds the component types named in the JSON through this
  // registry.
  RegisterRenderTypes(types);
  World world;
  DocumentBuilder builder(world, types);
  // Starts listening before the build, so that errors logged while reading any of the three
  // objects are counted.
  LogCapture capture;
  const Json scene = Json::parse(R"({"objects": [
    {"name": "Cone", "components": [{"type": "MeshRenderer", "fields": {"materials": [
      {"shader": "Transparent", "twoSided": true, "color": {"r": 1, "g": 1, "b": 0, "a": 0.3}}]}}]},
    {"name": "Marker", "components": [{"type": "FacingQuadRenderer", "fields": {"size": {"x": 0.5, "y": 2}}}]},
    {"name": "Bullet", "components": [{"type": "TrailRenderer", "enabled": false, "fields": {
      "time": 0.25, "startWidth": 0.2, "endWidth": 0.05, "minVertexDistance": 0.3, "emitting": false,
      "startColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "endColor": {"r": 1, "g": 0, "b": 0, "a": 0}}}]}]})");
  ASSERT_TRUE(builder.BuildScene(scene, "scene.json", world.ActiveScene()));
  EXPECT_EQ(capture.Count(LogKind::ERROR), 0);
  // The JSON gives a list of materials; SharedMaterial() without an index returns the first.
  const Material* cone = world.Find("Cone")->GetComponent<MeshRenderer>()->SharedMaterial();
  ASSERT_NE(cone, nullptr);
  EXPECT_TRUE(cone->twoSided);
  // Blended on two counts here, by the shader name and by the alpha of 0.3.
  EXPECT_TRUE(LookOf(cone).blended);
  EXPECT_EQ(world.Find("Marker")->GetComponent<FacingQuadRenderer>()->size, Vector2(0.5f, 2.0f));
  const TrailRenderer* trail = world.Find("Bullet")->GetComponent<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  // "enabled" stands beside "fields" in the JSON because it belongs to the component rather than
  // to the trail's own settings. GetComponent still finds a disabled component, which is why the
  // pointer above is not null.
  EXPECT_FALSE(trail->Enabled());
  EXPECT_FLOAT_EQ(trail->time, 0.25f);
  EXPECT_FLOAT_EQ(trail->endWidth, 0.05f);
  EXPECT_FLOAT_EQ(trail->minVertexDistance, 0.3f);
  // Separate from enabled: both are false in the content, and each has to arrive by its own path.
  EXPECT_FALSE(trail->emitting);
  // Alpha 0 is given explicitly and must be kept, as the trail fades out towards this colour.
  EXPECT_EQ(trail->endColor, Color(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
