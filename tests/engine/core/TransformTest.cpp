#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
  engine::World world;
  auto& parent = world.CreateObject("parent").GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(engine::Euler(0, 90, 0));  // +z turns to +x
  parent.SetLocalScale({2, 2, 2});
  auto& child = world.CreateObject("child", parent).GetTransform();
  child.SetLocalPosition({0, 0, 1});

  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(child.LossyScale(), {2, 2, 2});
}

// World poses are kept between changes: every way a pose or a parent can change reaches the
// descendants that were read before.
TEST(Transform, WorldPosesReadBeforeAChangeFollowIt) {
  engine::World world;
  auto& a = world.CreateObject("a").GetTransform();
  auto& b = world.CreateObject("b").GetTransform();
  b.SetPosition({0, 0, 100});
  auto& arm = world.CreateObject("arm", a).GetTransform();
  auto& hand = world.CreateObject("hand", arm).GetTransform();
  arm.SetLocalPosition({1, 0, 0});
  hand.SetLocalPosition({0, 0, 1});
  ExpectNear(hand.Position(), {1, 0, 1});
  a.SetRotation(engine::Euler(0, 90, 0));  // a turn two levels up
  ExpectNear(hand.Position(), {1, 0, -1});
  ExpectNear(hand.Forward(), {1, 0, 0});
  a.SetLocalScale({2, 2, 2});
  ExpectNear(hand.Position(), {2, 0, -2});
  arm.SetParent(&b, false);  // a new parent, local pose kept
  ExpectNear(hand.Position(), {1, 0, 101});
  ExpectNear(hand.Forward(), {0, 0, 1});
  arm.SetParent(nullptr, false);  // a root
  ExpectNear(hand.Position(), {1, 0, 1});
  const engine::Transform& copy = world.Instantiate(arm.GetSceneObject(), &b).GetTransform();
  ExpectNear(copy.GetChild(0)->Position(), {1, 0, 101});
  b.Translate({0, 5, 0}, engine::Space::WORLD);
  ExpectNear(copy.GetChild(0)->Position(), {1, 5, 101});
  ExpectNear(hand.Position(), {1, 0, 1});
}

struct ReparentCase {
  bool worldPositionStays;
  Vector3 expectedLocal;
  Vector3 expectedWorld;
};

TEST(Transform, SetParentKeepsWorldPoseOnlyWhenAsked) {
  const ReparentCase cases[] = {
      {true, {-2.5f, 0, 0}, {5, 0, 0}},  // world pose kept, local recomputed under scale 2
      {false, {5, 0, 0}, {20, 0, 0}},   // local pose kept, so the world pose moves
  };
  for (const auto& c : cases) {
    engine::World world;
    auto& parent = world.CreateObject("parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    auto& t = world.CreateObject("t").GetTransform();
    t.SetPosition({5, 0, 0});
    t.SetRotation(engine::Euler(0, 45, 0));
    t.SetParent(&parent, c.worldPositionStays);
    ExpectNear(t.LocalPosition(), c.expectedLocal);
    ExpectNear(t.Position(), c.expectedWorld);
    if (c.worldPositionStays) {
      ExpectNear(t.LossyScale(), {1, 1, 1});
      ExpectNear(t.EulerAngles(), {0, 45, 0});
    }
    EXPECT_EQ(t.Parent(), &parent);
    EXPECT_EQ(parent.ChildCount(), 1);
  }
}

TEST(Transform, RefusesToParentUnderItsOwnDescendant) {
  engine::LogCapture log;
  engine::World world;
  auto& a = world.CreateObject("a").GetTransform();
  auto& b = world.CreateObject("b", a).GetTransform();
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

TEST(Transform, FindsDescendantsByPathAndKeepsSiblingOrder) {
  engine::World world;
  auto& root = world.CreateObject("root").GetTransform();
  auto& stage = world.CreateObject("Stage", root).GetTransform();
  auto& name = world.CreateObject("Name", stage).GetTransform();
  auto& text = world.CreateObject("Text", name).GetTransform();
  auto& other = world.CreateObject("Other", root).GetTransform();

  EXPECT_EQ(root.Find("Stage/Name/Text"), &text);
  EXPECT_EQ(root.Find("Stage/Missing/Text"), nullptr);
  EXPECT_EQ(world.Find("root/Stage/Name"), &name.GetSceneObject());
  EXPECT_EQ(world.Find("Text"), &text.GetSceneObject());

  EXPECT_EQ(other.GetSiblingIndex(), 1);
  other.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &other);
  EXPECT_EQ(stage.GetSiblingIndex(), 1);
  stage.SetSiblingIndex(0);
  EXPECT_EQ(root.GetChild(0), &stage);
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
  engine::World world;
  auto& t = world.CreateObject("t").GetTransform();
  t.SetPosition({1, 0, 1});
  t.LookAt(Vector3(1, 0, 5));
  ExpectNear(t.Forward(), {0, 0, 1});
  t.LookAt(Vector3(4, 0, 1));
  ExpectNear(t.Forward(), {1, 0, 0});
  ExpectNear(t.Up(), {0, 1, 0});
  t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(t.Position(), {1, 0, -1});
}

TEST(Transform, InactiveParentMakesChildInactiveInHierarchy) {
  engine::World world;
  auto& parent = world.CreateObject("p");
  auto& child = world.CreateObject("c", parent.GetTransform());
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(world.Find("c"), nullptr);  // finding skips inactive objects
  parent.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
}


// A subtree marked changed once is not walked again by the next mark; whatever was cleared or read
// in between must still be reached, and poses written without a mark (a skeleton's) still read.
TEST(Transform, MarksReachWhatWasClearedOrReadSinceTheLastMark) {
  engine::World world;
  auto& root = world.CreateObject("root").GetTransform();
  auto& hips = world.CreateObject("hips", root).GetTransform();
  auto& hand = world.CreateObject("hand", hips).GetTransform();
  auto& other = world.CreateObject("other").GetTransform();
  auto& held = world.CreateObject("held", other).GetTransform();
  hips.SetLocalPosition({0, 1, 0});
  hand.SetLocalPosition({1, 0, 0});

  // Moved twice with nothing in between: both marks land.
  root.SetPosition({5, 0, 0});
  root.SetPosition({6, 0, 0});
  EXPECT_TRUE(hand.HasChanged());
  ExpectNear(hand.Position(), {7, 1, 0});

  // A flag cleared deep down (as the physics sync does) is set again by a mark from above.
  hand.SetHasChanged(false);
  root.SetPosition({8, 0, 0});
  EXPECT_TRUE(hand.HasChanged());
  hand.SetHasChanged(false);
  hips.SetLocalPosition({0, 2, 0});
  EXPECT_TRUE(hand.HasChanged());
  ExpectNear(hand.Position(), {9, 2, 0});

  // A skeleton posed after its root moved: with the bones read in between and without.
  for (const bool readBetween : {true, false}) {
    SCOPED_TRACE(readBetween);
    root.SetPosition({0, 0, readBetween ? 1.0f : 2.0f});
    if (readBetween) ExpectNear(hand.Position(), {1, 2, 1});
    const Vector3 lowered(0, 0.5f, 0);
    hips.WriteLocalPose(&lowered, engine::Euler(0, 90, 0));
    hips.EndPoseWrites();
    ExpectNear(hand.Position(), {0, 0.5f, readBetween ? 0.0f : 1.0f});
    hips.SetLocalPosition({0, 2, 0});
    hips.SetLocalRotation(engine::QuaternionIdentity());
  }

  // A subtree with cleared flags moved under a marked one: the next mark reaches it.
  root.SetPosition({0, 0, 0});
  held.SetHasChanged(false);
  other.SetHasChanged(false);
  other.SetParent(&hand, false);
  held.SetHasChanged(false);
  root.SetPosition({1, 0, 0});
  EXPECT_TRUE(held.HasChanged());
  ExpectNear(held.Position(), {2, 2, 0});
}

// The world's count of scale changes moves with every change of a local scale or of a parent (a
// product of scales up the chain can differ then), and with nothing else.
TEST(Transform, ScaleChangesCountRescalesAndReparentingOnly) {
  engine::World world;
  auto& a = world.CreateObject("a").GetTransform();
  auto& b = world.CreateObject("b").GetTransform();
  struct Case {
    const char* what;
    std::function<void()> change;
    bool counts;
  };
  const Case cases[] = {
      {"move", [&] { b.SetPosition({1, 2, 3}); }, false},
      {"turn", [&] { b.SetRotation(engine::Euler(0, 30, 0)); }, false},
      {"local scale", [&] { b.SetLocalScale({2, 2, 2}); }, true},
      {"new parent, local pose kept", [&] { b.SetParent(&a, false); }, true},
      {"no parent, world pose kept", [&] { b.SetParent(nullptr, true); }, true},
      {"copy", [&] { world.Instantiate(b.GetSceneObject(), &a); }, true},
  };
  for (const Case& c : cases) {
    const uint64_t before = world.ScaleChanges();
    c.change();
    EXPECT_EQ(world.ScaleChanges() != before, c.counts) << c.what;
  }
}

}  // namespace

namespace {

TEST(Transform, SetUpAndSetRightTurnTheirAxisOntoTheGivenOne) {
  engine::World world;
  auto& t = world.CreateObject("t").GetTransform();
  t.SetUp({1, 0, 0});
  ExpectNear(t.Up(), {1, 0, 0});
  t.SetRight({0, 0, -1});
  ExpectNear(t.Right(), {0, 0, -1});
  t.SetUp({0, -1, 0});  // straight opposite: still lands on it
  ExpectNear(t.Up(), {0, -1, 0});
}

}  // namespace
