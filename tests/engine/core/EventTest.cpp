/*
 * Checks that an event copes with listeners that change its list during a call, and that log
 * subscribers receive each entry with its kind and stack trace.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace {

TEST(Event, InvokesOverASnapshotOfItsListeners) {
  engine::Event<int> e;
  std::vector<std::string> calls;
  engine::ListenerId second = 0;
  // The id is captured by reference because it is assigned only after this listener has been
  // added.
  e.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    e.AddListener([&](int) { calls.push_back("added"); });  // runs from the next invocation on
    e.RemoveListener(second);                               // does not run, even now
  });
  second = e.AddListener([&](int) { calls.push_back("second"); });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  calls.clear();
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added"}));
  // The first listener plus the two it added, one per invocation; the second was removed.
  EXPECT_EQ(e.ListenerCount(), 3);
  e.RemoveAllListeners();
  EXPECT_EQ(e.ListenerCount(), 0);
}

TEST(Log, SubscribersSeeEveryEntryWithItsKind) {
  engine::LogCapture log;
  engine::Log::Info("hello");
  engine::Log::Warning("careful");
  engine::Log::Error("broken");
  engine::Log::Exception("thrown", "at frame 1");
  ASSERT_EQ(log.Entries().size(), 4u);
  EXPECT_EQ(log.Entries()[3].stackTrace, "at frame 1");
  // An exception entry has a kind of its own, so it does not count as ERROR.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_STREQ(engine::ToString(engine::LogKind::WARNING), "WARNING");
}

}  // namespace
