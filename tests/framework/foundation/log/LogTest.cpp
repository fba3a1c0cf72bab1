#include "framework/foundation/log/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Daruvex::Log::LogLevel;
using FrontEnd = Daruvex::Log::Log;

enum class Call : int { INFO = 0, WARNING = 1, ERROR = 2 };

void Send(Call call, const char* tag, const char* message, const engine::Object* obj = nullptr) {
  switch (call) {
    case Call::INFO: tag ? FrontEnd::Info(tag, message, obj) : FrontEnd::Info(message, obj); break;
    case Call::WARNING: tag ? FrontEnd::Warning(tag, message, obj) : FrontEnd::Warning(message, obj); break;
    case Call::ERROR: tag ? FrontEnd::Error(tag, message, obj) : FrontEnd::Error(message, obj); break;
  }
}

TEST(LogTest, TheFrontEndFiltersByLevelAndTagThenForwardsToTheEngineLog) {
  const struct {
    const char* name;
    LogLevel level;
    std::vector<std::string> tagFilter;
    Call call;
    const char* tag;  // null: the untagged form
    std::optional<engine::LogKind> kind;  // none: dropped
    const char* text;
  } cases[] = {
      {"info below warning", LogLevel::WARNING, {}, Call::INFO, nullptr, std::nullopt, ""},
      {"warning at warning", LogLevel::WARNING, {}, Call::WARNING, nullptr, engine::LogKind::WARNING, "msg"},
      {"error above warning", LogLevel::WARNING, {}, Call::ERROR, nullptr, engine::LogKind::ERROR, "msg"},
      {"error below error", LogLevel::ERROR, {}, Call::WARNING, nullptr, std::nullopt, ""},
      {"listed tag", LogLevel::INFO, {"AI"}, Call::INFO, "AI", engine::LogKind::INFO, "[AI] msg"},
      {"unlisted tag", LogLevel::INFO, {"AI"}, Call::INFO, "UI", std::nullopt, ""},
      {"untagged with a filter", LogLevel::INFO, {"AI"}, Call::WARNING, nullptr, engine::LogKind::WARNING, "msg"},
      {"empty tag is untagged", LogLevel::INFO, {"AI"}, Call::ERROR, "", engine::LogKind::ERROR, "msg"},
      {"the empty filter drops every tag", LogLevel::INFO, {}, Call::ERROR, "AI", std::nullopt, ""},
      {"a listed tag below the level", LogLevel::ERROR, {"AI"}, Call::WARNING, "AI", std::nullopt, ""},
  };
  engine::World world;
  FrontEnd& front = world.CreateObject("Log").AddComponent<FrontEnd>();
  const engine::SceneObject& subject = world.CreateObject("Subject");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    front.level = c.level;
    front.tagFilter = c.tagFilter;
    engine::LogCapture capture;
    Send(c.call, c.tag, "msg", &subject);
    if (!c.kind) {
      EXPECT_TRUE(capture.Entries().empty());
      continue;
    }
    ASSERT_EQ(capture.Entries().size(), 1u);
    const engine::LogEntry& e = capture.Entries()[0];
    EXPECT_EQ(e.kind, *c.kind);
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.context.GetObject(), &subject);
  }
}

TEST(LogTest, WithoutAPlacedFrontEndEveryLevelPassesAndTaggedMessagesAreDropped) {
  engine::World world;
  ASSERT_EQ(FrontEnd::Instance(), nullptr);
  engine::LogCapture capture;
  FrontEnd::Info("plain");
  FrontEnd::Warning("AI", "tagged");
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].text, "plain");
}

}  // namespace
