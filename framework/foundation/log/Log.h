#pragma once
// The framework's log front end, placed in a scene: messages below `level`, and tagged ones
// whose tag `tagFilter` does not list, are dropped; the rest go to the engine's log, a tagged
// one as "[tag] message".
//
//   Daruvex::Log::Log::Warning("AI", "no path to the target", this);
//
// Without a placed front end the defaults apply: every level passes and, with the empty filter,
// every tagged message is dropped.
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/log/LogLevel.h"
#include "framework/foundation/pattern/Singleton.h"

namespace Daruvex::Log {

class Log : public engine::CopyableComponent<Log, Pattern::Singleton<Log>> {
 public:
  LogLevel level = LogLevel::INFO;
  std::vector<std::string> tagFilter;

  // Untagged: only the level filters them.
  static void Info(std::string_view message, const engine::Object* obj = nullptr);
  static void Warning(std::string_view message, const engine::Object* obj = nullptr);
  static void Error(std::string_view message, const engine::Object* obj = nullptr);
  // Tagged; an empty tag is no tag.
  static void Info(std::string_view tag, std::string_view message, const engine::Object* obj = nullptr);
  static void Warning(std::string_view tag, std::string_view message, const engine::Object* obj = nullptr);
  static void Error(std::string_view tag, std::string_view message, const engine::Object* obj = nullptr);

  // Whether a message of `at` with `tag` passes these settings.
  bool Passes(LogLevel at, std::string_view tag) const;

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  static void Send(LogLevel at, std::string_view tag, std::string_view message, const engine::Object* obj);
};

}  // namespace Daruvex::Log
