#include "framework/foundation/log/LogData.h"

#include <gtest/gtest.h>

namespace {

using Daruvex::Log::LogData;
using Daruvex::Log::LogLevel;

TEST(LogDataTest, EngineKindsMapToLevelsAssertsAndExceptionsAsInfo) {
  const struct {
    engine::LogKind kind;
    LogLevel level;
  } cases[] = {
      {engine::LogKind::INFO, LogLevel::INFO},         {engine::LogKind::WARNING, LogLevel::WARNING},
      {engine::LogKind::ERROR, LogLevel::ERROR},       {engine::LogKind::ASSERT, LogLevel::INFO},
      {engine::LogKind::EXCEPTION, LogLevel::INFO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::ToString(c.kind));
    EXPECT_EQ(Daruvex::Log::LevelOf(c.kind), c.level);
  }
}

TEST(LogDataTest, LinesGiveTimeLevelMessageAndTraceEachOnlyWhenPresent) {
  const engine::DateTime t{2024, 1, 2, 3, 4, 5};
  const struct {
    LogLevel level;
    const char* message;
    const char* trace;
    const char* line;
  } cases[] = {
      {LogLevel::ERROR, "boom", "at X", "2024/01/02 03:04:05 [ERROR] message: boom stackTrace: at X"},
      {LogLevel::WARNING, "hi", "", "2024/01/02 03:04:05 [WARNING] message: hi"},
      // Without a message the trace follows the level's "] " and its own leading space.
      {LogLevel::INFO, "", "t", "2024/01/02 03:04:05 [INFO]  stackTrace: t"},
      {LogLevel::INFO, "", "", "2024/01/02 03:04:05 [INFO] "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LogData d;
    d.logLevel = c.level;
    d.time = t;
    d.message = c.message;
    d.stackTrace = c.trace;
    EXPECT_EQ(Daruvex::Log::LogLine(d), c.line);
  }
}

TEST(LogDataTest, LineBreaksAreRemovedWithNothingInTheirPlace) {
  EXPECT_EQ(Daruvex::Log::WithoutLineBreaks("a\r\nb"), "ab");
  EXPECT_EQ(Daruvex::Log::WithoutLineBreaks("\nline one\rline two\n"), "line oneline two");
  EXPECT_EQ(Daruvex::Log::WithoutLineBreaks(""), "");
}

}  // namespace
