// The stock tasks as a stage uses them: characters of a scene file whose trees are documents
// from the content's resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/FrameworkBtTypes.h"

namespace Daruvex::AI::BT {
namespace {

using engine::Vector3;

// Runs the Guards scene for 1800 steps and judges its two characters by what they leave behind:
// log lines, a blackboard value and how near they came to their goals. The types are registered
// before the library and the loader read documents that may name them. The loop steps the world
// and gathers nearest distances and waypoint alternations, which the expectations after it read
// together with the captured log. Distances are taken in the x-z plane, so differences in height
// do not count.
float Flat(const Vector3& a, const Vector3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST(StockTasksContent, GuardAndPatrollerOfASceneFileRunTheirDocuments) {
  engine::TypeRegistry& types = engine::TypeRegistry::Global();
  // The registry is global and outlives this test, so another test in the same process may have
  // registered these already. One type name stands for its whole group.
  if (!types.Contains("BoxCollider")) engine::RegisterPhysicsTypes(types);
  if (!types.Contains("NavigationAgent")) engine::RegisterNavigationTypes(types);
  RegisterFrameworkBtTypes(types);

  // Set up before the world, so that errors logged while the scene loads are counted too.
  engine::LogCapture log;
  engine::World world;
  auto& library = world.AddSystem<engine::ContentLibrary>(
      world, std::filesystem::path(VORLAT_SOURCE_DIR) / "tests/framework/ai/tasks/content", types);
  auto& loader = world.AddSystem<engine::SceneLoader>(world, library);
  ASSERT_NE(loader.LoadScene("Guards"), nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);

  engine::SceneObject* guard = world.Find("Guard");
  engine::SceneObject* patroller = world.Find("Patroller");
  ASSERT_NE(guard, nullptr);
  ASSERT_NE(patroller, nullptr);
  BehaviorTreeAgent* guardTree = guard->GetComponent<BehaviorTreeAgent>();
  ASSERT_NE(guardTree->Tree(), nullptr);
  ASSERT_NE(patroller->GetComponent<BehaviorTreeAgent>()->Tree(), nullptr);

  const Vector3 a = world.Find("Waypoints/A")->GetTransform().Position();
  const Vector3 b = world.Find("Waypoints/B")->GetTransform().Position();
  const Vector3 post = world.Find("Post")->GetTransform().Position();
  engine::SceneObject* intruder = world.Find("Intruder");
  // Nearest approach over the whole run, starting well above the 0.6 the checks ask for. One close
  // step is enough, wherever the character ends up.
  float toA = 100.0f, toB = 100.0f, toPost = 100.0f;
  int visits = 0;  // alternations between the waypoints
  bool atA = false;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    world.Step();
    const Vector3 p = patroller->GetTransform().Position();
    toA = std::min(toA, Flat(p, a));
    toB = std::min(toB, Flat(p, b));
    // Counts an arrival only at the waypoint not counted last, so lingering within 0.6 adds
    // nothing. atA starts false, so counting begins at A: arrivals B, A, B, A, B give 4.
    if ((Flat(p, a) < 0.6f && !atA) || (Flat(p, b) < 0.6f && atA)) {
      atA = !atA;
      ++visits;
    }
    toPost = std::min(toPost, Flat(guard->GetTransform().Position(), post));
  }

  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "guard on duty"), 1) << "the tree was closed";
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "intruder caught"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::INFO, "guard off duty"), 1);
  EXPECT_FALSE(guardTree->Enabled());
  EXPECT_LT(toPost, 0.6f) << "it went to its post first";
  EXPECT_LT(Flat(guard->GetTransform().Position(), intruder->GetTransform().Position()), 1.0f);
  const std::any& seen = guardTree->Tree()->GetBlackboard().Get("intruder");
  // The pointer form of any_cast yields null for another type, so a wrong value stops the test
  // here; the cast by reference below would throw.
  ASSERT_NE(std::any_cast<engine::Ref<engine::SceneObject>>(&seen), nullptr);
  EXPECT_EQ(std::any_cast<engine::Ref<engine::SceneObject>>(seen).Get(), intruder);

  EXPECT_LT(toA, 0.6f);
  EXPECT_LT(toB, 0.6f);
  EXPECT_GE(visits, 4) << "back and forth between the two it has; the missing one is left out";
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

}  // namespace
}  // namespace Daruvex::AI::BT
