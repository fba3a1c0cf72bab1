/*
 * Checks object handles through destruction, slot reuse, hashing and cloning. Linker supplies
 * references that a clone must redirect or keep, and PoseProbe records what a component sees while
 * it is being created. Recorder's journal shows which hooks a clone runs. The last test guards
 * component lookup against a component method that happens to share a name with the engine's
 * liveness check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "Recorder.h"

namespace {

// Keeps references to other objects and components; copies itself for clones.
class Linker : public engine::CopyableComponent<Linker> {
 public:
  engine::Ref<engine::SceneObject> object;
  engine::Ref<Linker> peer;
  std::vector<engine::Ref<engine::Transform>> transforms;
  // The visitor learns of the references only through this method, so a new reference field needs
  // a line here as well.
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "object", object);
    engine::VisitField(v, "peer", peer);
    engine::VisitField(v, "transforms", transforms);
  }
};

TEST(Ref, ReadsNullAtOnceWhenItsTargetIsDestroyed) {
  engine::World world;
  auto& o = world.CreateObject("o");
  auto& c = o.AddComponent<Linker>();
  engine::Ref<engine::SceneObject> ro = &o;
  engine::Ref<Linker> rc = &c;
  // A handle widens to the base type implicitly. Going back down takes RefCast, which gives null
  // when the target is not of the requested type.
  engine::Ref<engine::Component> rbase = rc;
  EXPECT_TRUE(ro && rc && rbase);
  EXPECT_EQ(engine::RefCast<Linker>(rbase).Get(), &c);
  EXPECT_FALSE(engine::RefCast<engine::Transform>(rbase));

  // The object itself goes at the end of the frame, but its handles and those of its components
  // read null from this call on.
  world.Destroy(o);
  EXPECT_FALSE(ro);  // before the frame's end
  EXPECT_FALSE(rc);
  EXPECT_TRUE(ro == nullptr);
  world.Step();
  EXPECT_EQ(ro.Get(), nullptr);
}

TEST(Ref, StaleHandleNeverReachesAnObjectThatReusesItsSlot) {
  engine::World world;
  auto& a = world.CreateObject("a");
  engine::Ref<engine::SceneObject> stale = &a;
  // Destroys at once instead of at the frame's end, so the objects created next can take over the
  // slot.
  world.DestroyImmediate(a);
  // Slots are reused; the generation tells the new occupant apart.
  for (int i = 0; i < 8; ++i) world.CreateObject("b" + std::to_string(i));
  EXPECT_FALSE(stale);
}

TEST(Ref, ComparesAndHashesByIdentity) {
  engine::World world;
  auto& a = world.CreateObject("a");
  auto& b = world.CreateObject("b");
  engine::Ref<engine::SceneObject> a1 = &a, a2 = &a, b1 = &b;
  EXPECT_TRUE(a1 == a2);
  EXPECT_FALSE(a1 == b1);
  // a1 and a2 are equal and hash alike, so three entries collapse into two.
  std::unordered_set<engine::Ref<engine::SceneObject>> set{a1, a2, b1};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Ref, CloneReferencesPointIntoTheCloneAndOutsideOnesStay) {
  engine::World world;
  auto& outside = world.CreateObject("outside");
  auto& root = world.CreateObject("root");
  auto& child = world.CreateObject("child", root.GetTransform());
  auto& rootLink = root.AddComponent<Linker>();
  auto& childLink = child.AddComponent<Linker>();
  // The root points at its own child and at that child's component, which lie inside the cloned
  // tree. One transform and the child's object reference point outside it.
  rootLink.object = &child;
  rootLink.peer = &childLink;
  rootLink.transforms = {&child.GetTransform(), &outside.GetTransform()};
  childLink.object = &outside;

  auto& copy = world.Instantiate(root);
  EXPECT_EQ(copy.Name(), "root(Clone)");
  auto* copyLink = copy.GetComponent<Linker>();
  ASSERT_NE(copyLink, nullptr);
  auto* copyChild = copy.GetTransform().Find("child");
  ASSERT_NE(copyChild, nullptr);
  // References into the tree now lead to the matching parts of the copy, also inside a vector,
  // while those to the outside object keep their target.
  EXPECT_EQ(copyLink->object.Get(), &copyChild->GetSceneObject());
  EXPECT_EQ(copyLink->peer.Get(), copyChild->GetSceneObject().GetComponent<Linker>());
  EXPECT_EQ(copyLink->transforms[0].Get(), copyChild);
  EXPECT_EQ(copyLink->transforms[1].Get(), &outside.GetTransform());
  EXPECT_EQ(copyChild->GetSceneObject().GetComponent<Linker>()->object.Get(), &outside);

  // Destroying the clone leaves the original's references intact, and the clone's handles null.
  engine::Ref<Linker> copyRef = copyLink;
  world.Destroy(copy);
  world.Step();
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(rootLink.object.Get(), &child);
}

TEST(Ref, CloneRunsCreationHooksAtOnceAndCopiesInactiveFlags) {
  test::Journal journal;
  engine::World world;
  auto& root = world.CreateObject("root");
  auto& hidden = world.CreateObject("hidden", root.GetTransform());
  hidden.SetActive(false);
  root.AddComponent<test::Recorder>(journal, "r", false);
  hidden.AddComponent<test::Recorder>(journal, "h", false);
  // Drops the lines written by the two source components, so what follows comes from the clone
  // alone.
  journal.lines.clear();
  auto& copy = world.Instantiate(root);
  // The copy of the hidden child is inactive, so its recorder writes nothing, not even a create
  // line.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"r:create", "r:enable"}));
  auto* copyHidden = copy.GetTransform().Find("hidden");
  ASSERT_NE(copyHidden, nullptr);
  EXPECT_FALSE(copyHidden->GetSceneObject().ActiveInHierarchy());
}

// Sees its object's pose when it is created.
class PoseProbe : public engine::CopyableComponent<PoseProbe> {
 public:
  engine::Vector3 createdAt{0.0f};
  engine::Quaternion createdTurned = engine::QuaternionIdentity();
  // Stores the pose at the moment of creation. A pose applied only after the hooks ran would leave
  // the wrong values here.
  void OnCreate() override {
    createdAt = GetTransform().Position();
    createdTurned = GetTransform().Rotation();
  }
};

TEST(Ref, ClonePlacedAtAPoseHasItBeforeItsHooksRun) {
  engine::World world;
  auto& original = world.CreateObject("rocket");
  original.GetTransform().SetPosition(engine::Vector3(5, 5, 5));
  auto& child = world.CreateObject("flame", original.GetTransform());
  child.GetTransform().SetLocalPosition(engine::Vector3(0, 0, -1));
  child.AddComponent<PoseProbe>();
  auto& parent = world.CreateObject("launcher");
  // The parent is moved and turned so that a pose wrongly taken as local to it would show up in
  // the checks.
  parent.GetTransform().SetPosition(engine::Vector3(100, 0, 0));
  parent.GetTransform().SetRotation(engine::Euler(0, 90, 0));

  const engine::Vector3 at(1, 2, 3);
  const engine::Quaternion turned = engine::Euler(0, 90, 0);
  // A null parent puts the copy at the scene root. In both rounds the requested pose is a world
  // pose.
  for (engine::Transform* under : {static_cast<engine::Transform*>(nullptr), &parent.GetTransform()}) {
    auto& copy = world.Instantiate(original, at, turned, under);
    EXPECT_EQ(copy.GetTransform().Parent(), under);
    EXPECT_LT(glm::distance(copy.GetTransform().Position(), at), 1e-4f);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_GT(std::fabs(glm::dot(copy.GetTransform().Rotation(), turned)), 1.0f - 1e-5f);
    // The probe sits on the child, so this also shows that the whole tree was placed before any
    // hook of the child ran.
    auto* probe = copy.GetTransform().Find("flame")->GetSceneObject().GetComponent<PoseProbe>();
    ASSERT_NE(probe, nullptr);
    // The child keeps its offset under the placed copy: one unit behind it, turned with it.
    EXPECT_LT(glm::distance(probe->createdAt, engine::Vector3(0, 2, 3)), 1e-4f);
    EXPECT_GT(std::fabs(glm::dot(probe->createdTurned, turned)), 1.0f - 1e-5f);
  }
}

TEST(Ref, ComponentWithoutCopyIsReportedAndLeftOut) {
  engine::LogCapture log;
  engine::World world;
  // Derives from Component directly, not from CopyableComponent, so it brings no way to copy
  // itself.
  struct Plain : engine::Component {};
  auto& root = world.CreateObject("root");
  root.AddComponent<Plain>();
  auto& copy = world.Instantiate(root);
  EXPECT_EQ(copy.GetComponent<Plain>(), nullptr);
  // The clone is still made; the component that was left out costs one logged error.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

}  // namespace

namespace {

// A component with an `IsAlive` of its own (a particle system's "has live particles" test).
class Effect : public engine::Component {
 public:
  // False for either argument, so a lookup that called this method in place of the engine's own
  // check would skip the component.
  bool IsAlive(bool withChildren = true) const { return withChildren && false; }
};

TEST(Ref, LookUpsUseTheObjectLivenessNotAComponentsOwnIsAlive) {
  engine::World world;
  auto& o = world.CreateObject("o");
  auto& e = o.AddComponent<Effect>();
  EXPECT_EQ(o.GetComponent<Effect>(), &e);
  // The list lookup is checked apart from the single one, since both have to ignore the
  // component's own method.
  std::vector<Effect*> all;
  o.GetComponents<Effect>(all);
  EXPECT_EQ(all.size(), 1u);
}

}  // namespace
