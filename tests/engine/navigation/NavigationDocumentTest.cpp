/*
 * Loads a whole stage from JSON and sends its agent to the ladder, with no component set up in
 * code. The type names are registered first, the builder then turns the document into objects in
 * the scene, and the first step builds the mesh. The link finds its ends through transform paths
 * written in the document, so reaching it proves those references as well as the plain field
 * values.
 */
#include <gtest/gtest.h>

#include "engine/content/DocumentBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/BoxCollider.h"

namespace engine::test {
namespace {

// A stage as a scene document: the mesh is built when the scene's first frame starts.
constexpr const char* kStage = R"({"objects": [
  {"name": "Stage", "components": [{"type": "NavigationSurface", "fields": {"settings": {"agentRadius": 0.4}}}],
   "children": [
     {"name": "FloorA", "transform": {"position": {"x": 0, "y": -0.1, "z": -5}},
      "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 0.2, "z": 10}}}]},
     {"name": "FloorB", "transform": {"position": {"x": 0, "y": 2.9, "z": 9}},
      "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 0.2, "z": 10}}}]},
     {"name": "Ladder",
      "components": [{"type": "NavigationLink", "fields": {"startTransform": "Stage/Ladder/Bottom",
                                                           "endTransform": "Stage/Ladder/Top", "area": 3}}],
      "children": [{"name": "Bottom", "transform": {"position": {"x": 0, "y": 0, "z": -0.5}}},
                   {"name": "Top", "transform": {"position": {"x": 0, "y": 3, "z": 4.5}}}]}]},
  {"name": "Climber", "transform": {"position": {"x": 0, "y": 0, "z": -3}},
   "components": [{"type": "NavigationAgent", "fields": {"speed": 5, "autoTraverseOffMeshLink": false}}]}]})";

TEST(NavigationDocument, StageFromASceneDocumentIsBuiltAndWalked) {
  LogCapture log;
  World world;
  TypeRegistry types;
  // The builder is handed this registry, so the component types named in the document are
  // registered before BuildScene runs.
  RegisterNavigationTypes(types);
  types.Register<BoxCollider>("BoxCollider");
  Scene& scene = world.CreateScene("Stage", 1);
  world.SetActiveScene(scene);
  DocumentBuilder builder(world, types);
  ASSERT_TRUE(builder.BuildScene(Json::parse(kStage), "scenes/Stage.json", scene));
  world.Step();
  EXPECT_EQ(log.CountContaining(LogKind::INFO, "Navigation mesh for scene \"Stage\" built in"), 1);

  SceneObject* climber = world.Find("Climber");
  ASSERT_NE(climber, nullptr);
  auto* agent = climber->GetComponent<NavigationAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->speed, 5.0f);
  // FloorB is centred at y 2.9 and 0.2 thick, so its top is at 3, and the target can be reached
  // only over the ladder.
  ASSERT_TRUE(agent->SetDestination(Vector3(0, 3, 8)));
  // The loop also ends after 600 frames without an arrival, so the state is asserted again below.
  for (int i = 0; i < 600 && !agent->IsOnOffMeshLink(); ++i) world.Step();
  ASSERT_TRUE(agent->IsOnOffMeshLink());
  const NavigationLinkData data = agent->CurrentOffMeshLinkData();
  ASSERT_NE(data.link.Get(), nullptr);
  EXPECT_EQ(data.link->GetSceneObject().Name(), "Ladder");
  EXPECT_EQ(data.link->area, 3);
  // A link lacking a start or an end logs an error, so a count of zero also covers the two
  // transform paths.
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
}

}  // namespace
}  // namespace engine::test
