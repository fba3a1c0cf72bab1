/*
 * Sends each entry to standard error, if echo is on, and then to the subscribers in the order they
 * subscribed. The severity helpers build an entry and pass it to Write; subscribers and the echo
 * flag live in one process-wide state. LogCapture is itself a subscriber that stores copies of the
 * entries for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct Subscriber {
  LogSubscription id;
  std::function<void(const LogEntry&)> fn;
};

struct LogState {
  std::vector<Subscriber> subscribers;
  LogSubscription lastId = 0;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogKind kind) {
  switch (kind) {
    case LogKind::INFO: return "INFO";
    case LogKind::WARNING: return "WARNING";
    case LogKind::ERROR: return "ERROR";
    case LogKind::ASSERT: return "ASSERT";
    case LogKind::EXCEPTION: return "EXCEPTION";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "INFO";
}

void Log::Write(LogEntry entry) {
  LogState& s = State();
  if (s.echo) {
    std::fprintf(stderr, "%s %s\n", ToString(entry.kind), entry.text.c_str());
    if (!entry.stackTrace.empty()) std::fprintf(stderr, "%s\n", entry.stackTrace.c_str());
  }
  // Walk by index over a snapshot length: a subscriber may subscribe others while it runs.
  const std::size_t n = s.subscribers.size();
  // The second bound keeps the index valid when a subscriber unsubscribes during the walk and the
  // list shrinks.
  for (std::size_t i = 0; i < n && i < s.subscribers.size(); ++i) {
    // Called through a copy, since subscribing or unsubscribing inside the call can move or
    // destroy the stored function while it runs.
    auto fn = s.subscribers[i].fn;
    if (fn) fn(entry);
  }
}

void Log::Info(std::string_view text, const Object* context) {
  Write(LogEntry{LogKind::INFO, std::string(text), {}, RefBase(context)});
}
void Log::Warning(std::string_view text, const Object* context) {
  Write(LogEntry{LogKind::WARNING, std::string(text), {}, RefBase(context)});
}
void Log::Error(std::string_view text, const Object* context) {
  Write(LogEntry{LogKind::ERROR, std::string(text), {}, RefBase(context)});
}
void Log::Assert(std::string_view text, const Object* context) {
  Write(LogEntry{LogKind::ASSERT, std::string(text), {}, RefBase(context)});
}
void Log::Exception(std::string_view text, std::string_view stackTrace, const Object* context) {
  Write(LogEntry{LogKind::EXCEPTION, std::string(text), std::string(stackTrace), RefBase(context)});
}

// Ids count up from 1 and are not handed out again after Unsubscribe, so an old id cannot remove a
// newer subscriber.
LogSubscription Log::Subscribe(std::function<void(const LogEntry&)> fn) {
  LogState& s = State();
  s.subscribers.push_back(Subscriber{++s.lastId, std::move(fn)});
  return s.lastId;
}

void Log::Unsubscribe(LogSubscription id) {
  std::erase_if(State().subscribers, [id](const Subscriber& sub) { return sub.id == id; });
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
bool Log::EchoToStderr() { return State().echo; }

// oldEcho_ is read before the echo is switched off. Nested captures therefore unwind in reverse
// order: the inner one restores false, the outer one true.
LogCapture::LogCapture(bool silenceStderr) : oldEcho_(Log::EchoToStderr()) {
  if (silenceStderr) Log::SetEchoToStderr(false);
  // The lambda holds `this`, so the capture must stay at one address and unsubscribe before its
  // entries go away.
  id_ = Log::Subscribe([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
  Log::Unsubscribe(id_);
  Log::SetEchoToStderr(oldEcho_);
}

int LogCapture::Count(LogKind kind) const {
  int n = 0;
  for (const LogEntry& e : entries_) n += e.kind == kind ? 1 : 0;
  return n;
}

// Matching is case-sensitive, and an empty fragment matches every entry of the kind.
int LogCapture::CountContaining(LogKind kind, std::string_view fragment) const {
  int n = 0;
  for (const LogEntry& e : entries_) n += (e.kind == kind && e.text.find(fragment) != std::string::npos) ? 1 : 0;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const LogEntry& e : entries_) {
    if (e.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
