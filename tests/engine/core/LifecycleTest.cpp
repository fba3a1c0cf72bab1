#include <gtest/gtest.h>

#include "Recorder.h"

namespace {

using test::Journal;
using test::Recorder;

class Lifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
};

TEST_F(Lifecycle, HooksRunInOrderFromCreationToDestruction) {
  auto& o = world.CreateObject("o");
  o.AddComponent<Recorder>(journal, "a");
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:create", "a:enable"}));  // at once, inside AddComponent

  journal.lines.clear();
  world.SetFrameDelta(0.02f);  // one fixed step per frame at the default fixed step
  world.Step();
  // No fixed step before the first frame: OnFirstFrame comes before every other step hook.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:first", "a:frame", "a:late"}));
  journal.lines.clear();
  world.Step();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:fixed", "a:frame", "a:late"}));

  journal.lines.clear();
  world.Destroy(o);
  EXPECT_TRUE(journal.lines.empty());  // deferred to the end of the frame
  world.Step();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:disable", "a:destroy"}));
}

TEST_F(Lifecycle, FixedStepsFollowElapsedScaledTime) {
  struct Case {
    float frameDelta;
    float timeScale;
    int frames;
    int expectedFixedSteps;
  };
  const Case cases[] = {
      {1.0f / 60.0f, 1.0f, 60, 50},  // 1 s at 0.02 s per fixed step
      {0.05f, 1.0f, 4, 10},           // 2.5 steps owed per frame; the start-up frame leaves 0.01
      {1.0f / 60.0f, 0.5f, 60, 25},
      {1.0f / 60.0f, 0.0f, 60, 0},
  };
  for (const auto& c : cases) {
    Journal j;
    engine::World w;
    w.CreateObject("o").AddComponent<Recorder>(j, "a", false);
    w.GetClock().SetTimeScale(c.timeScale);
    w.SetFrameDelta(c.frameDelta);
    w.Step();  // the first frame starts the component
    j.lines.clear();
    w.StepFrames(c.frames);
    EXPECT_EQ(j.Count("a:fixed"), c.expectedFixedSteps) << c.frameDelta << " x" << c.timeScale;
  }
}

// Adds a component to its object during its frame step, once.
class Spawner : public engine::Component {
 public:
  Spawner(Journal& j) : journal(j) {}
  Journal& journal;
  bool done = false;
  void OnFrame() override {
    if (done) return;
    done = true;
    journal.Add("spawn");
    GetSceneObject().AddComponent<Recorder>(journal, "late-comer");
  }
};

TEST_F(Lifecycle, ComponentAddedDuringAFrameStartsOnTheNextFrame) {
  world.CreateObject("o").AddComponent<Spawner>(journal);
  world.Step();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"spawn", "late-comer:create", "late-comer:enable"}));
  journal.lines.clear();
  world.Step();
  EXPECT_EQ(journal.With("late-comer"),
            (std::vector<std::string>{"late-comer:first", "late-comer:frame", "late-comer:late"}));
}

// Deactivates another object during its frame step.
class Deactivator : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  void OnFrame() override {
    if (target) target->SetActive(false);
  }
};

TEST_F(Lifecycle, ObjectDeactivatedDuringAFrameGetsNoMoreFrameHooks) {
  auto& first = world.CreateObject("first");
  auto& victim = world.CreateObject("victim");
  auto& deactivator = first.AddComponent<Deactivator>();
  victim.AddComponent<Recorder>(journal, "v");
  deactivator.target = &victim;
  journal.lines.clear();
  world.Step();
  // The deactivator runs first (created first): the victim is disabled before its turn comes.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"v:first", "v:disable"}));
}

// The loop calls a per-frame hook only on types that may override it; every override is called,
// however it is declared: in the type itself, in a subclass of a copyable type, or out of reach.
class Ticker : public engine::CopyableComponent<Ticker> {
 public:
  int frames = 0;
  int lates = 0;
  void OnFrame() override { ++frames; }
};
class LateTicker : public Ticker {
 public:
  void OnLateFrame() override { ++lates; }
};
class QuietTicker final : public engine::CopyableComponent<QuietTicker, Ticker> {};
class HiddenTicker final : public engine::CopyableComponent<HiddenTicker> {
 public:
  int fixed = 0;
  int guis = 0;

 private:
  void OnFixedStep() override { ++fixed; }
  void OnGui() override { ++guis; }
};

TEST_F(Lifecycle, EveryOverriddenFrameHookIsCalledWhateverDeclaresIt) {
  engine::SceneObject& o = world.CreateObject("o");
  auto& ticker = o.AddComponent<Ticker>();
  auto& late = o.AddComponent<LateTicker>();
  auto& quiet = o.AddComponent<QuietTicker>();
  auto& hidden = o.AddComponent<HiddenTicker>();
  world.SetFrameDelta(0.02f);
  world.StepFrames(3);
  EXPECT_EQ(ticker.frames, 3);
  EXPECT_EQ(late.frames, 3);
  EXPECT_EQ(late.lates, 3);
  EXPECT_EQ(quiet.frames, 3);  // inherited from Ticker
  EXPECT_GE(hidden.fixed, 2);
  EXPECT_EQ(hidden.guis, 3);
  // Disabled, it is not called again; the others go on.
  ticker.SetEnabled(false);
  world.StepFrames(2);
  EXPECT_EQ(ticker.frames, 3);
  EXPECT_EQ(late.lates, 5);
  EXPECT_EQ(quiet.frames, 5);
}

TEST_F(Lifecycle, InactiveObjectDefersCreationUntilActivated) {
  auto& o = world.CreateObject("o");
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>(journal, "a");
  world.StepFrames(2);
  EXPECT_TRUE(journal.lines.empty());
  o.SetActive(true);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:create", "a:enable"}));
  journal.lines.clear();
  r.SetEnabled(false);
  r.SetEnabled(true);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:disable", "a:enable"}));
  journal.lines.clear();
  world.Step();
  EXPECT_EQ(journal.lines.front(), "a:first");
}

TEST_F(Lifecycle, DisabledComponentWaitsForItsFirstFrameUntilEnabled) {
  auto& r = world.CreateObject("o").AddComponent<Recorder>(journal, "a");
  r.SetEnabled(false);
  journal.lines.clear();
  world.StepFrames(3);
  EXPECT_TRUE(journal.lines.empty());
  r.SetEnabled(true);
  world.Step();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:enable", "a:first", "a:frame", "a:late"}));
}

TEST_F(Lifecycle, DestroyingAParentRunsHooksOfTheWholeTreeOnce) {
  auto& parent = world.CreateObject("p");
  auto& child = world.CreateObject("c", parent.GetTransform());
  parent.AddComponent<Recorder>(journal, "p", false);
  child.AddComponent<Recorder>(journal, "c", false);
  world.Step();
  journal.lines.clear();
  world.Destroy(child);
  world.Destroy(parent);
  world.Destroy(parent);  // twice is harmless
  world.Step();
  EXPECT_EQ(journal.Count("c:destroy"), 1);
  EXPECT_EQ(journal.Count("p:destroy"), 1);
  EXPECT_EQ(world.ActiveScene().RootCount(), 0);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
  auto& o = world.CreateObject("o");
  engine::Ref<engine::SceneObject> ref = &o;
  world.Destroy(o, 0.5f);
  world.SetFrameDelta(0.1f);
  world.StepFrames(4);
  EXPECT_TRUE(ref);
  world.StepFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, UnloadingASceneDestroysItsObjectsButNotPersistentOnes) {
  auto& kept = world.CreateObject("kept");
  kept.AddComponent<Recorder>(journal, "k", false);
  world.KeepAcrossSceneLoads(kept);
  auto& gone = world.CreateObject("gone");
  gone.AddComponent<Recorder>(journal, "g", false);
  engine::Ref<engine::SceneObject> keptRef = &kept, goneRef = &gone;
  world.UnloadScene(world.ActiveScene());
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(journal.Count("g:destroy"), 1);
  EXPECT_EQ(journal.Count("k:destroy"), 0);
  EXPECT_TRUE(kept.KeptAcrossSceneLoads());
  world.Step();
}

}  // namespace
