// Screenshots are taken once each, in time order, whatever order the command line gave.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/window/ScreenshotSchedule.h"
#include "engine/window/WindowColors.h"

namespace {

TEST(ScreenshotScheduleTest, TakesEachFileOnceWhenItsTimeComes) {
  engine::ScreenshotSchedule s({{6.0f, "b.png"}, {1.0f, "a.png"}, {1.0f, "a2.png"}});
  std::vector<std::string> due;
  s.TakeDue(0.99f, due);
  EXPECT_TRUE(due.empty());
  s.TakeDue(1.0f, due);
  EXPECT_EQ(due, (std::vector<std::string>{"a.png", "a2.png"}));
  s.TakeDue(1.5f, due);
  EXPECT_TRUE(due.empty());
  // A long frame jumping past a time still takes it.
  s.TakeDue(100.0f, due);
  EXPECT_EQ(due, std::vector<std::string>{"b.png"});
  EXPECT_TRUE(s.Empty());
}

TEST(ScreenshotScheduleTest, UntakenScreenshotsAreReported) {
  engine::ScreenshotSchedule s({{1.0f, "a.png"}, {9.0f, "late.png"}});
  std::vector<std::string> due;
  s.TakeDue(2.0f, due);
  engine::LogCapture log;
  engine::ReportUntakenScreenshots(s);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "'late.png'"), 1);
}

}  // namespace
