/*
 * Filters messages and forwards the accepted ones to the engine's log. The static calls all end in
 * Send, which takes the level and tag list from the placed instance, or from defaults when there
 * is none, and applies the same test either way. The text is put together only after that test, so
 * a dropped message costs no string building here.
 */
#include "framework/foundation/log/Log.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"

namespace Daruvex::Log {

namespace {

// Both tests must pass. With `level` at WARNING, 1 > 0 drops an INFO message even when its tag is
// listed, while an ERROR tagged "AI" still needs "AI" in the list. Tags match whole and
// case-sensitively.
bool PassesFilter(LogLevel level, const std::vector<std::string>& tagFilter, LogLevel at, std::string_view tag) {
  if (static_cast<int>(level) > static_cast<int>(at)) return false;
  return tag.empty() || std::find(tagFilter.begin(), tagFilter.end(), tag) != tagFilter.end();
}

}  // namespace

bool Log::Passes(LogLevel at, std::string_view tag) const { return PassesFilter(level, tagFilter, at, tag); }

void Log::Send(LogLevel at, std::string_view tag, std::string_view message, const engine::Object* obj) {
  // Without a placed front end, the defaults of one.
  const Log* settings = Instance();
  const bool passes = settings != nullptr ? settings->Passes(at, tag) : PassesFilter(LogLevel::INFO, {}, at, tag);
  if (!passes) return;
  std::string text;
  if (!tag.empty()) {
    // The 3 covers "[" and "] ": tag "AI" with message "no path" needs 2 + 7 + 3 = 12 characters.
    text.reserve(tag.size() + message.size() + 3);
    text.append("[").append(tag).append("] ");
  }
  text.append(message);
  switch (at) {
    case LogLevel::INFO: engine::Log::Info(text, obj); break;
    case LogLevel::WARNING: engine::Log::Warning(text, obj); break;
    case LogLevel::ERROR: engine::Log::Error(text, obj); break;
  }
}

void Log::Info(std::string_view message, const engine::Object* obj) { Send(LogLevel::INFO, {}, message, obj); }
void Log::Warning(std::string_view message, const engine::Object* obj) { Send(LogLevel::WARNING, {}, message, obj); }
void Log::Error(std::string_view message, const engine::Object* obj) { Send(LogLevel::ERROR, {}, message, obj); }
void Log::Info(std::string_view tag, std::string_view message, const engine::Object* obj) {
  Send(LogLevel::INFO, tag, message, obj);
}
void Log::Warning(std::string_view tag, std::string_view message, const engine::Object* obj) {
  Send(LogLevel::WARNING, tag, message, obj);
}
void Log::Error(std::string_view tag, std::string_view message, const engine::Object* obj) {
  Send(LogLevel::ERROR, tag, message, obj);
}

void Log::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "level", level);
  engine::VisitField(v, "tagFilter", tagFilter);
}

}  // namespace Daruvex::Log
