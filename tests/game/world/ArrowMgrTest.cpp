// Overhead markers: one per character, replaced and hidden by the manager, following their
// characters and climbing over what hides them from the watcher.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/Arrow.h"
#include "game/world/ArrowMgr.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

const Vector3 kOffset(0.0f, 3.0f, 0.0f);

// A marker comes to rest within float precision of its goal (about 1e-6 of its coordinates).
bool Near(const Vector3& a, const Vector3& b) { return engine::Distance(a, b) < 1e-4f; }

class ArrowMgrTest : public CombatWorld {
 protected:
  ArrowMgrTest() {
    engine::SceneObject& o = world.CreateObjectAsleep("Arrows", nullptr);
    arrows = &o.AddComponent<ArrowMgr>();
    // TIMER has no template in this scene.
    for (auto [type, name] : {std::pair{ArrowType::ENEMY, "ArrowEnemy"}, std::pair{ArrowType::ALERT, "ArrowAlert"},
                              std::pair{ArrowType::CONFUSE, "ArrowConfuse"}}) {
      ArrowData data;
      data.arrowType = type;
      data.arrowTemplate = content.TemplateObject(name);
      EXPECT_TRUE(data.arrowTemplate) << name;
      arrows->_arrowTemplates.push_back(data);
    }
    world.Awaken(o);
    Watch(Vector3(10.0f, 20.0f, 0.0f));
  }

  // A new watcher with a ball to be seen by, up and to the side of the origin.
  engine::SceneObject& Watch(const Vector3& at) {
    engine::SceneObject& w = world.CreateObject("Watcher");
    w.GetTransform().SetPosition(at);
    w.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    arrows->watcher = &w.GetTransform();
    return w;
  }

  // A character with no marker of its own.
  Npc& Host(const char* name = "Guard", const Vector3& at = Vector3(0.0f)) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o.AddComponent<Npc>();
  }
  // The host's marker object; null without one.
  engine::SceneObject* MarkerOf(const Npc& host) const {
    Arrow* arrow = arrows->GetArrow(host.GetSceneObject());
    return arrow != nullptr ? &arrow->GetSceneObject() : nullptr;
  }
  Vector3 MarkerPos(const Npc& host) const { return MarkerOf(host)->GetTransform().Position(); }
  // A flat roof over the origin, from y 4.2 to 4.8, hiding the spots 3 and 4 above it from the watcher.
  void Roof() { Box("Roof", Vector3(0.0f, 4.5f, 0.0f), Vector3(4.0f, 0.6f, 4.0f)); }

  ArrowMgr* arrows = nullptr;
};

TEST_F(ArrowMgrTest, ShowArrowReplacesTheMarkerWithOneOfTheType) {
  struct Case {
    const char* name;
    ArrowType before;  // the marker the host has (NONE: none)
    ArrowType shown;
    const char* marker;  // the new marker's name; null for none
    ArrowType recorded;  // the host's arrowType afterwards
    bool error;          // a missing template is reported
  };
  const Case cases[] = {
      {"a first marker", ArrowType::NONE, ArrowType::ENEMY, "ArrowEnemy(Clone)", ArrowType::ENEMY, false},
      {"the same type again", ArrowType::ENEMY, ArrowType::ENEMY, "ArrowEnemy(Clone)", ArrowType::ENEMY, false},
      {"another type", ArrowType::ENEMY, ArrowType::ALERT, "ArrowAlert(Clone)", ArrowType::ALERT, false},
      {"a type without a template", ArrowType::ENEMY, ArrowType::TIMER, nullptr, ArrowType::ENEMY, true},
      {"NONE", ArrowType::ENEMY, ArrowType::NONE, nullptr, ArrowType::ENEMY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Npc& host = Host(c.name, Vector3(2.0f, 0.0f, 1.0f));
    if (c.before != ArrowType::NONE) arrows->ShowArrow(host.GetSceneObject(), c.before, kOffset);
    const engine::Ref<engine::SceneObject> old = MarkerOf(host);
    log.Clear();
    arrows->ShowArrow(host.GetSceneObject(), c.shown, kOffset);
    if (c.before != ArrowType::NONE) {
      EXPECT_FALSE(old) << "the old marker is destroyed";
    }
    EXPECT_EQ(arrows->HasArrow(host.GetSceneObject()), c.marker != nullptr);
    engine::SceneObject* marker = MarkerOf(host);
    if (c.marker == nullptr) {
      EXPECT_EQ(marker, nullptr);
    } else {
      ASSERT_NE(marker, nullptr);
      EXPECT_NE(marker, old.Get());
      EXPECT_EQ(marker->Name(), c.marker);
      EXPECT_EQ(marker->GetTransform().Position(), Vector3(2.0f, 3.0f, 1.0f));
      EXPECT_EQ(marker->GetTransform().Rotation(), engine::QuaternionIdentity());
      EXPECT_EQ(marker->GetComponent<Arrow>()->host.Get(), &host.GetTransform());
    }
    EXPECT_EQ(host.arrowType, c.recorded);
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no marker template for TIMER"), c.error ? 1 : 0) << Errors();
  }
  EXPECT_EQ(arrows->ArrowCount(), 3);
}

TEST_F(ArrowMgrTest, HideArrowForgetsTheHostEvenOnceItIsDestroyed) {
  Npc& stranger = Host("Stranger");
  arrows->HideArrow(stranger.GetSceneObject());  // no marker: nothing happens
  EXPECT_EQ(arrows->ArrowCount(), 0);

  Npc& guard = Host("Guard");
  Npc& gone = Host("Gone");
  Npc& orphan = Host("Orphan", Vector3(5.0f, 0.0f, 0.0f));
  for (Npc* host : {&guard, &gone, &orphan}) arrows->ShowArrow(host->GetSceneObject(), ArrowType::ENEMY, kOffset);
  world.Step();
  // Destroyed, then hidden in the same frame (as from its own destruction hooks).
  const engine::Ref<engine::SceneObject> goneMarker = MarkerOf(gone);
  world.Destroy(gone.GetSceneObject());
  EXPECT_TRUE(arrows->HasArrow(gone.GetSceneObject()));
  arrows->HideArrow(gone.GetSceneObject());
  EXPECT_FALSE(arrows->HasArrow(gone.GetSceneObject()));
  EXPECT_FALSE(goneMarker);
  // Destroyed and never hidden: its marker stays where it is, and nothing breaks.
  const engine::Ref<engine::SceneObject> orphanMarker = MarkerOf(orphan);
  world.Destroy(orphan.GetSceneObject());
  world.StepFrames(3);
  ASSERT_TRUE(orphanMarker);
  EXPECT_EQ(orphanMarker->GetTransform().Position(), Vector3(5.0f, 3.0f, 0.0f));
  EXPECT_TRUE(arrows->HasArrow(guard.GetSceneObject()));
  EXPECT_EQ(arrows->ArrowCount(), 2);
}

TEST_F(ArrowMgrTest, ACharacterShowsItsMarkerWhileEnabled) {
  engine::SceneObject& o = world.CreateObjectAsleep("Guard", nullptr);
  Npc& guard = o.AddComponent<Npc>();
  guard.arrowType = ArrowType::ENEMY;
  guard.arrowOffset = Vector3(0.0f, 2.5f, 0.0f);
  world.Awaken(o);
  world.Step();
  ASSERT_NE(MarkerOf(guard), nullptr);
  EXPECT_EQ(MarkerOf(guard)->Name(), "ArrowEnemy(Clone)");
  EXPECT_EQ(MarkerPos(guard), Vector3(0.0f, 2.5f, 0.0f));
  o.SetActive(false);
  EXPECT_FALSE(arrows->HasArrow(o));
  o.SetActive(true);
  EXPECT_TRUE(arrows->HasArrow(o));
  world.Step();
  EXPECT_EQ(arrows->ArrowCount(), 1);
}

TEST_F(ArrowMgrTest, AMarkerClimbsOverARoofByWholeStepsUntilTheWatcherSeesIt) {
  Npc& open = Host("InTheOpen", Vector3(-30.0f, 0.0f, 0.0f));
  Npc& covered = Host("UnderTheRoof", Vector3(0.0f, 0.0f, -30.0f));
  Roof();
  for (Npc* host : {&open, &covered}) arrows->ShowArrow(host->GetSceneObject(), ArrowType::ALERT, kOffset);
  world.Step();
  // They only climb once their hosts move: both walk to their spots.
  open.GetTransform().SetPosition(Vector3(-20.0f, 0.0f, 0.0f));
  covered.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
  world.StepFrames(240);
  const Arrow& openArrow = *arrows->GetArrow(open.GetSceneObject());
  const Arrow& coveredArrow = *arrows->GetArrow(covered.GetSceneObject());
  EXPECT_EQ(openArrow.NextPos(), Vector3(-20.0f, 3.0f, 0.0f));
  // Hidden at heights 3 and 4; seen from 5, the first whole step above the roof.
  EXPECT_FALSE(coveredArrow.IsSeen(Vector3(0.0f, 3.0f, 0.0f)));
  EXPECT_FALSE(coveredArrow.IsSeen(Vector3(0.0f, 4.0f, 0.0f)));
  EXPECT_EQ(coveredArrow.NextPos(), Vector3(0.0f, 5.0f, 0.0f));
  EXPECT_TRUE(Near(MarkerPos(covered), Vector3(0.0f, 5.0f, 0.0f))) << MarkerPos(covered).y;
  EXPECT_TRUE(Near(MarkerPos(open), Vector3(-20.0f, 3.0f, 0.0f)));
  // Switched off, the marker keeps its spot above the host whatever hides it.
  arrows->adjustArrowHeightOnUnseen = false;
  covered.GetTransform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
  world.Step();
  EXPECT_EQ(coveredArrow.NextPos(), Vector3(0.5f, 3.0f, 0.0f));
}

TEST_F(ArrowMgrTest, AMarkerFollowsOnlyAMovingHostAndRestsOnceCaughtUp) {
  Npc& host = Host();
  Roof();  // its spot is hidden, but a host that never moves keeps its marker where it was made
  arrows->ShowArrow(host.GetSceneObject(), ArrowType::ENEMY, kOffset);
  world.StepFrames(30);
  EXPECT_EQ(MarkerPos(host), kOffset);

  host.GetTransform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
  const Vector3 from = MarkerPos(host);
  world.Step();
  const float dt = world.GetClock().DeltaTime();
  const Vector3 next(20.0f, 3.0f, 0.0f);  // out from under the roof: seen at its own height
  EXPECT_EQ(MarkerPos(host), engine::Lerp(from, next, dt * arrows->speed));
  world.StepFrames(300);
  EXPECT_TRUE(Near(MarkerPos(host), next));

  // Caught up, it rests: put somewhere else, it stays there while the host stands still...
  engine::SceneObject& marker = *MarkerOf(host);
  marker.GetTransform().SetPosition(Vector3(20.0f, 7.0f, 0.0f));
  world.StepFrames(10);
  EXPECT_EQ(MarkerPos(host), Vector3(20.0f, 7.0f, 0.0f));
  // ...and follows again once the host moves.
  host.GetTransform().SetPosition(Vector3(21.0f, 0.0f, 0.0f));
  world.StepFrames(300);
  EXPECT_TRUE(Near(MarkerPos(host), Vector3(21.0f, 3.0f, 0.0f)));
}

TEST_F(ArrowMgrTest, AMarkerTheWatcherCanNeverSeeStaysAtItsOwnHeight) {
  struct Case {
    const char* name;
    void (*spoil)(engine::SceneObject& watcher);
  };
  const Case cases[] = {
      {"a watcher without a collider",
       [](engine::SceneObject& w) { w.GetWorld().DestroyImmediate(*w.GetComponent<engine::SphereCollider>()); }},
      {"a watcher out of reach",
       [](engine::SceneObject& w) { w.GetTransform().SetPosition(Vector3(0.0f, 2000.0f, 0.0f)); }},
      {"a watcher behind a wall",
       [](engine::SceneObject& w) {
         engine::SceneObject& wall = w.GetWorld().CreateObject("Wall");
         wall.GetTransform().SetPosition(w.GetTransform().Position() + Vector3(-2.0f, 0.0f, 0.0f));
         wall.AddComponent<engine::BoxCollider>().SetSize(Vector3(1.0f, 200.0f, 200.0f));
       }},
  };
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    z += 50.0f;
    c.spoil(Watch(Vector3(10.0f, 20.0f, z)));
    Npc& host = Host(c.name, Vector3(0.0f, 0.0f, z));
    arrows->ShowArrow(host.GetSceneObject(), ArrowType::CONFUSE, kOffset);
    world.Step();
    log.Clear();
    const Vector3 to(1.0f, 0.0f, z);
    host.GetTransform().SetPosition(to);
    world.StepFrames(120);
    EXPECT_EQ(arrows->GetArrow(host.GetSceneObject())->NextPos(), to + kOffset);
    EXPECT_TRUE(Near(MarkerPos(host), to + kOffset));
    EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "cannot see the marker of " + std::string(c.name)), 1);
  }
}

TEST_F(ArrowMgrTest, ATypeListedTwiceIsReportedAndTheFirstEntryServes) {
  engine::SceneObject& o = world.CreateObjectAsleep("OtherArrows", nullptr);
  ArrowMgr& other = o.AddComponent<ArrowMgr>();
  other._arrowTemplates = arrows->_arrowTemplates;
  ArrowData again;
  again.arrowType = ArrowType::ENEMY;
  again.arrowTemplate = content.TemplateObject("ArrowAlert");
  other._arrowTemplates.push_back(again);
  world.Awaken(o);
  world.Step();
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "lists ENEMY twice"), 1);
  ASSERT_EQ(ArrowMgr::Instance(), &other);  // the newest manager serves
  Npc& host = Host();
  other.ShowArrow(host.GetSceneObject(), ArrowType::ENEMY, kOffset);
  EXPECT_EQ(other.GetArrow(host.GetSceneObject())->GetSceneObject().Name(), "ArrowEnemy(Clone)");
}

}  // namespace
}  // namespace worldtest
