#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "framework/foundation/extend/BehaviourExtend.h"
#include "framework/foundation/extend/SceneObjectExtend.h"

namespace {

using Daruvex::Extend::BehaviourExtend;
using Daruvex::Extend::SceneObjectExtend;
using engine::SceneObject;
using engine::Vector3;

class Marker : public engine::Component {};

// root
//   child
//     me
//       X (deep, under an earlier child)
//   X (direct)
class Hierarchy : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject& root = world.CreateObject("root");
  SceneObject& child = world.CreateObject("child", root.GetTransform());
  SceneObject& me = world.CreateObject("me", child.GetTransform());
  SceneObject& deepX = world.CreateObject("X", me.GetTransform());
  SceneObject& directX = world.CreateObject("X", root.GetTransform());
};

TEST_F(Hierarchy, FullNameAndAncestor) {
  EXPECT_EQ(SceneObjectExtend::FullName(root), "root");
  EXPECT_EQ(SceneObjectExtend::FullName(me), "root/child/me");
  EXPECT_EQ(&SceneObjectExtend::Ancestor(deepX), &root);
  EXPECT_EQ(&SceneObjectExtend::Ancestor(root), &root);
}

TEST_F(Hierarchy, AncestorScaleLeavesOwnScaleOut) {
  root.GetTransform().SetLocalScale(Vector3(1, 3, 1));
  child.GetTransform().SetLocalScale(Vector3(2, 2, 2));
  me.GetTransform().SetLocalScale(Vector3(7, 0.5f, 9));
  const Vector3 s = SceneObjectExtend::AncestorScale(me);
  EXPECT_EQ(s, Vector3(2, 6, 2));
  EXPECT_EQ(SceneObjectExtend::AncestorScale(root), Vector3(1, 1, 1));
}

TEST_F(Hierarchy, FindObjectPrefersADirectChild) {
  EXPECT_EQ(SceneObjectExtend::FindObject(root, "X"), &directX);
  EXPECT_EQ(SceneObjectExtend::FindObject(child, "X"), &deepX);
  EXPECT_EQ(SceneObjectExtend::FindObject(root, "root"), &root);
  EXPECT_EQ(SceneObjectExtend::FindObject(root, "me"), &me);
  EXPECT_EQ(SceneObjectExtend::FindObject(root, "nobody"), nullptr);
}

TEST_F(Hierarchy, SetLayerRecursivelyReachesEveryDescendant) {
  world.CreateObject("other").SetLayer(3);
  SceneObjectExtend::SetLayerRecursively(child, 8);
  EXPECT_EQ(root.Layer(), 0);
  EXPECT_EQ(child.Layer(), 8);
  EXPECT_EQ(me.Layer(), 8);
  EXPECT_EQ(deepX.Layer(), 8);
  EXPECT_EQ(directX.Layer(), 0);
}

TEST_F(Hierarchy, ForwardRadianAndAngle) {
  const struct {
    Vector3 euler;  // degrees
    float angle;
  } cases[] = {{{0, 0, 0}, 90.0f}, {{0, 90, 0}, 180.0f}, {{0, 180, 0}, 270.0f}, {{0, -45, 0}, 45.0f}, {{30, 90, 0}, 180.0f}};
  for (const auto& c : cases) {
    me.GetTransform().SetRotation(engine::Euler(c.euler));
    EXPECT_NEAR(SceneObjectExtend::ForwardAngle(me), c.angle, 1e-3f) << c.euler.y;
    EXPECT_NEAR(SceneObjectExtend::ForwardRadian(me), c.angle / 57.29578f, 1e-5f) << c.euler.y;
  }
}

TEST_F(Hierarchy, BehaviourIsActiveNeedsEnabledAndActiveInHierarchy) {
  Marker& m = me.AddComponent<Marker>();
  EXPECT_TRUE(BehaviourExtend::IsActive(&m));
  m.SetEnabled(false);
  EXPECT_FALSE(BehaviourExtend::IsActive(&m));
  m.SetEnabled(true);
  root.SetActive(false);
  EXPECT_FALSE(BehaviourExtend::IsActive(&m));
  EXPECT_FALSE(BehaviourExtend::IsActive(nullptr));
}

}  // namespace
