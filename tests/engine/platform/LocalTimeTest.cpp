/*
 * Checks the formatting of dates by pattern and the clock that AppServices reads, which a test can
 * pin to a fixed time.
 */
#include "engine/platform/LocalTime.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/AppServices.h"

namespace {

TEST(LocalTimeTest, PatternsTakeZeroPaddedFieldsAndKeepEverythingElse) {
  // Case tells months (MM) from minutes (mm), and year 987 is padded to 0987. Letters that form no
  // full field are copied as they stand.
  const struct {
    engine::DateTime time;
    const char* pattern;
    const char* text;
  } cases[] = {
      {{2024, 1, 2, 3, 4, 5}, "yyyy/MM/dd HH:mm:ss", "2024/01/02 03:04:05"},
      {{2024, 1, 2, 3, 4, 5}, "yyyyMMdd", "20240102"},
      {{1999, 12, 31, 23, 59, 58}, "yyyyMMdd.log", "19991231.log"},
      {{987, 10, 11, 12, 13, 14}, "yyyy-MM-dd", "0987-10-11"},
      {{2024, 1, 2, 3, 4, 5}, "", ""},
      {{2024, 1, 2, 3, 4, 5}, "y M d", "y M d"},  // lone letters are no fields
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(engine::FormatDateTime(c.time, c.pattern), c.text);
  }
}

TEST(LocalTimeTest, AppServicesGiveThePinnedClockOrTheSystemsLocalTime) {
  engine::World world;
  engine::AppServices& app = world.AddSystem<engine::AppServices>(world, std::filesystem::path());
  const engine::DateTime system = app.LocalNow();
  // The system clock gives no exact value to compare, so only plausible bounds are checked.
  EXPECT_GE(system.year, 2024);
  EXPECT_TRUE(system.month >= 1 && system.month <= 12);
  app.SetLocalClock([] { return engine::DateTime{2024, 1, 2, 3, 4, 5}; });
  EXPECT_EQ(app.LocalNow(), (engine::DateTime{2024, 1, 2, 3, 4, 5}));
  // A null clock removes the pinned one and brings the system's time back.
  app.SetLocalClock(nullptr);
  EXPECT_GE(app.LocalNow().year, 2024);
}

}  // namespace
