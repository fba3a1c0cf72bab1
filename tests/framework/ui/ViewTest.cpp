/*
 * Checks how screens and models register by id, when and in what order they are updated, and how
 * long ago a closed screen says it closed. Updates leave lines such as "view:30" in a Journal, so
 * comparing one list proves both who ran and in what order. The registries are reached through
 * static calls and outlive a test, so the tests use different ids and rely on destruction to clear
 * their entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TestScreens.h"
#include "engine/core/World.h"

namespace {

using Daruvex::UI::Model;
using Daruvex::UI::View;
using uitest::Journal;
using uitest::Screen;
using uitest::ScreenModel;

TEST(ViewRegistry, DuplicateIdRaisesAndKeepsTheFirst) {
  Journal j;
  Screen first(5, j);
  EXPECT_THROW(Screen(5, j), std::logic_error);
  EXPECT_EQ(View::Get(5), &first);
  EXPECT_EQ(View::Get(99), nullptr);

  ScreenModel model(5, j);
  EXPECT_THROW(ScreenModel(5, j), std::logic_error);
  EXPECT_EQ(Model::Get(5), &model);
  EXPECT_EQ(Model::Get(99), nullptr);
}

TEST(ViewRegistry, RemoveAndDestructionLeaveNoEntryBehind) {
  Journal j;
  {
    Screen s(6, j);
    View::Remove(6);
    EXPECT_EQ(View::Get(6), nullptr);
    View::Remove(6);  // absent: nothing
    // Puts the entry back so that the destructor has something to remove; otherwise the check
    // after the scope would pass on the strength of Remove alone.
    View::Add(6, &s);
  }
  EXPECT_EQ(View::Get(6), nullptr);  // a destroyed screen never dangles in the registry
  Screen again(6, j);
  EXPECT_EQ(View::Get(6), &again);
}

TEST(ViewRegistry, UpdateAllWalksOpenScreensInRegistrationOrder) {
  Journal j;
  // Ids out of order: the walk follows registration, not the id.
  Screen a(30, j), b(10, j), c(20, j);
  a.Open(false);
  c.Open(false);
  View::UpdateAll();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"view:30", "view:20"}));
}

TEST(ViewRegistry, ScreenOpenedFromAnotherStepRunsWhenTheWalkReachesIt) {
  struct Case {
    bool openerFirst;
    std::vector<std::string> firstFrame;
  };
  const Case cases[] = {
      {true, {"view:41", "view:40"}},  // registered after the opener: same frame
      {false, {"view:41"}},            // registered before it: from the next frame on
  };
  for (const auto& c : cases) {
    Journal j;
    // Both screens die at the end of each pass, which frees ids 40 and 41; a second pass with them
    // still registered would raise the duplicate error.
    std::unique_ptr<Screen> opener, opened;
    if (c.openerFirst) {
      opener = std::make_unique<Screen>(41, j);
      opened = std::make_unique<Screen>(40, j);
    } else {
      opened = std::make_unique<Screen>(40, j);
      opener = std::make_unique<Screen>(41, j);
    }
    // Opens the other screen in the middle of the walk. The hook runs again on the second walk,
    // when that screen is already open, and the expected lines still name each screen once.
    opener->onUpdate = [&] { opened->Open(false); };
    opener->Open(false);
    View::UpdateAll();
    EXPECT_EQ(j.lines, c.firstFrame) << "opener first: " << c.openerFirst;
    j.lines.clear();
    View::UpdateAll();
    EXPECT_EQ(j.lines, (std::vector<std::string>{c.openerFirst ? "view:41" : "view:40", c.openerFirst ? "view:40" : "view:41"}));
  }
}

TEST(ViewRegistry, ModelsRunOnlyWhileTheirScreenIsOpen) {
  Journal j;
  Model::UpdateAll();  // none registered: nothing
  Screen s1(51, j), s2(52, j);
  // Created in the opposite order to the screens, so a match by position instead of by id would
  // show.
  ScreenModel m2(52, j), m1(51, j);
  s1.Open(false);
  Model::UpdateAll();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"model:51"}));
  EXPECT_TRUE(m1.IsViewVisible());
  EXPECT_FALSE(m2.IsViewVisible());

  ScreenModel orphan(59, j);  // no screen under its id
  EXPECT_FALSE(orphan.IsViewVisible());
  j.lines.clear();
  Model::UpdateAll();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"model:51"}));
}

class CloseTime : public ::testing::Test {
 protected:
  // Steps whole frames, so t should be a multiple of the frame delta: at 0.25 s, going from 0 to
  // 1.0 takes four steps. The small tolerance keeps a clock that rounding left just below t from
  // running one frame too many.
  void RunUntil(float t) {
    while (engine::Time::TimeSinceSceneLoad() < t - 1e-4f) world.Step();
  }
  engine::World world;
  Journal j;
};

TEST_F(CloseTime, ElapsedTimeSinceClose) {
  world.SetFrameDelta(0.25f);
  Screen s(60, j);
  s.Open(false);
  EXPECT_FLOAT_EQ(s.Elapsed(), 0.0f);
  RunUntil(1.0f);
  s.Close();
  RunUntil(3.0f);
  EXPECT_FLOAT_EQ(s.Elapsed(), 2.0f);
  s.Open(false);
  EXPECT_FLOAT_EQ(s.Elapsed(), 0.0f);
}

TEST_F(CloseTime, ClosedAsTheSceneLoadedReadsZero) {
  world.SetFrameDelta(0.25f);
  Screen s(61, j);
  s.Close();  // time since scene load reads exactly 0
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(s.Elapsed(), 0.0f);
}

TEST_F(CloseTime, ElapsedTimeStaysTrueAcrossASceneLoad) {
  world.SetFrameDelta(0.25f);
  Screen s(62, j);
  RunUntil(2.0f);
  s.Close();
  world.Step();  // 2.25 s
  world.GetClock().MarkSceneLoaded();  // a scene load restarts the scene clock
  world.StepFrames(2);                 // 2.75 s since start-up, 0.5 s since the load
  ASSERT_FLOAT_EQ(engine::Time::TimeSinceSceneLoad(), 0.5f);
  // Closed at 2.0 s and read at 2.75 s since start-up gives 0.75; the scene clock alone would give
  // 0.5 - 2.0 = -1.5.
  EXPECT_FLOAT_EQ(s.Elapsed(), 0.75f);
}

}  // namespace
