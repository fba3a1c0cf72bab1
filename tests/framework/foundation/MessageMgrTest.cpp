#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/foundation/collection/Pool.h"
#include "framework/foundation/message/MessageMgr.h"

namespace {

using Daruvex::Message::Message;
using Daruvex::Message::MessageHandler;
using Daruvex::Message::MessageMgr;

// Points at the running test's journal and is null between tests, when Note drops its line.
std::vector<std::string>* gJournal = nullptr;

void Note(const std::string& line) {
  if (gJournal != nullptr) gJournal->push_back(line);
}

// The tests keep these on the stack, so Release records the call and frees nothing.
class TextMsg : public Message {
 public:
  TextMsg(int id, std::string name) : Message(id), name(std::move(name)) {}
  std::string name;
  void Release() override { Note(name + ":release"); }
};

// Runs a step for each message it receives.
class Handler : public MessageHandler {
 public:
  explicit Handler(std::string tag, std::function<void(Message&)> then = nullptr) : tag_(std::move(tag)), then_(std::move(then)) {}
  // The cast is unchecked: register a Handler only for ids that are sent as TextMsg. The line is
  // noted before the step runs, so whatever the step sends appears after it.
  void OnMessage(Message& msg) override {
    Note(tag_ + ":" + static_cast<TextMsg&>(msg).name);
    if (then_) then_(msg);
  }

 private:
  std::string tag_;
  std::function<void(Message&)> then_;
};

class FnHandler : public MessageHandler {
 public:
  explicit FnHandler(std::function<void(Message&)> fn) : fn_(std::move(fn)) {}
  void OnMessage(Message& msg) override { fn_(msg); }

 private:
  std::function<void(Message&)> fn_;
};

class Bus : public ::testing::Test {
 protected:
  void SetUp() override { gJournal = &journal; }
  void TearDown() override { gJournal = nullptr; }
  std::vector<std::string> journal;
  MessageMgr bus;
};

TEST_F(Bus, DispatchRunsTheHandlerThenReleases) {
  bus.RegisterHandler(1, std::make_unique<Handler>("h1"));
  struct Case {
    int id;
    bool queued;
    std::vector<std::string> beforeDrain;
    std::vector<std::string> afterDrain;
  };
  // Each row is sent and compared, then the journal is cleared and the queue drained. An unqueued
  // row must leave nothing for the drain; a queued row must do nothing until then.
  const Case cases[] = {
      {1, false, {"h1:m", "m:release"}, {}},
      {2, false, {"m:release"}, {}},  // no handler: only the release
      {1, true, {}, {"h1:m", "m:release"}},
      {2, true, {}, {"m:release"}},
  };
  for (const auto& c : cases) {
    journal.clear();
    TextMsg m(c.id, "m");
    bus.SendMsg(&m, c.queued);
    EXPECT_EQ(journal, c.beforeDrain) << "id " << c.id << " queued " << c.queued;
    journal.clear();
    bus.HandleMessages();
    EXPECT_EQ(journal, c.afterDrain) << "id " << c.id << " queued " << c.queued;
    EXPECT_EQ(bus.QueuedCount(), 0);
  }
}

TEST_F(Bus, DrainKeepsArrivalOrderAndTakesMessagesQueuedMeanwhile) {
  TextMsg a(1, "A"), b(2, "B"), c(1, "C"), d(1, "D");
  bus.RegisterHandler(1, std::make_unique<Handler>("h1"));
  // D is queued while B is being handled, when C is already waiting, so it lands behind C. The
  // same HandleMessages call must still reach it, leaving the queue empty.
  bus.RegisterHandler(2, std::make_unique<Handler>("h2", [&](Message&) { bus.SendMsg(&d, true); }));
  bus.SendMsg(&a, true);
  bus.SendMsg(&b, true);
  bus.SendMsg(&c, true);
  EXPECT_TRUE(journal.empty());
  bus.HandleMessages();
  EXPECT_EQ(journal, (std::vector<std::string>{"h1:A", "A:release", "h2:B", "B:release", "h1:C", "C:release", "h1:D", "D:release"}));
  EXPECT_EQ(bus.QueuedCount(), 0);
}

TEST_F(Bus, ReentrantSendCompletesInsideTheOuterHandler) {
  TextMsg inner(2, "inner"), outer(1, "outer");
  // The inner message goes out unqueued from within h1, so it is handled and released before h1
  // returns; only then is the outer one released.
  bus.RegisterHandler(1, std::make_unique<Handler>("h1", [&](Message&) { bus.SendMsg(&inner); }));
  bus.RegisterHandler(2, std::make_unique<Handler>("h2"));
  bus.SendMsg(&outer);
  EXPECT_EQ(journal, (std::vector<std::string>{"h1:outer", "h2:inner", "inner:release", "outer:release"}));
}

TEST_F(Bus, SecondHandlerForAnIdThrowsAndTheFirstStays) {
  bus.RegisterHandler(5, std::make_unique<Handler>("first"));
  // The rejected registration must leave the table as it was: the send below still reaches
  // "first".
  EXPECT_THROW(bus.RegisterHandler(5, std::make_unique<Handler>("second")), std::logic_error);
  TextMsg m(5, "m");
  bus.SendMsg(&m);
  EXPECT_EQ(journal, (std::vector<std::string>{"first:m", "m:release"}));
}

TEST_F(Bus, NullMessageIsLoggedAndIgnored) {
  engine::LogCapture log;
  // One error for each null send, direct or queued. The null is not put in the queue, so the drain
  // adds no third error.
  bus.SendMsg(nullptr);
  bus.SendMsg(nullptr, true);
  bus.HandleMessages();
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 2);
}

// The game's message convention: a static pool per class, released back into it.
class PooledMsg : public Message {
 public:
  static inline int constructed = 0;
  // Created on first use and shared by the whole process, so it may already hold objects; the test
  // therefore counts constructions from a starting value.
  static Daruvex::Collection::Pool<PooledMsg>& Pool() {
    static Daruvex::Collection::Pool<PooledMsg> pool(50);
    return pool;
  }
  PooledMsg() : Message(9) { ++constructed; }
  int payload = 0;
  void Release() override { Pool().Collect(this); }
};

TEST_F(Bus, PooledMessagesAreReusedAcrossSends) {
  int received = 0;
  bus.RegisterHandler(9, std::make_unique<FnHandler>([&](Message& m) { received += static_cast<PooledMsg&>(m).payload; }));
  const int before = PooledMsg::constructed;
  std::vector<PooledMsg*> handedOut;
  // 60 sends exceed the pool's capacity of 50, so the result does not rest on the pool being large
  // enough.
  for (int i = 0; i < 60; ++i) {
    PooledMsg* m = PooledMsg::Pool().Get();
    handedOut.push_back(m);
    m->payload = 1;
    bus.SendMsg(m);
  }
  EXPECT_EQ(received, 60);
  // Each is back in the pool before the next Get: one object serves every send.
  EXPECT_LE(PooledMsg::constructed - before, 1);
  EXPECT_EQ(std::count(handedOut.begin(), handedOut.end(), handedOut.front()), 60);
}

}  // namespace
