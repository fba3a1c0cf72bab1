/*
 * Plays whole combats in a stepped world and checks what happened against a text trace. Fighters
 * write a line when they get a turn, their commands write lines at start and end, and the
 * manager's hooks add the turn lines, so one vector holds the order of everything. An Arena ties
 * these together: AddFighter points a fighter at the shared trace and joins it to the manager,
 * StartCombat sets the turns going, and RunUntil steps frames until a condition holds. Fighters
 * have to join before StartCombat, as later joins are ignored.
 */
#include "framework/ai/turnbased/TurnBasedMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ai/turnbased/TurnBasedClient.h"

namespace Daruvex::TurnBased {
namespace {

using Trace = std::vector<std::string>;

// Finishes on its `frames`-th update.
class TracedCommand : public ITurnBasedCommand {
 public:
  TracedCommand(std::string name, int frames, Trace& trace) : name_(std::move(name)), frames_(frames), trace_(trace) {}
  void OnStart() override { trace_.push_back("start " + name_); }
  void OnUpdate() override {
    // Counts before comparing: with 2 frames the first update gives 1 and goes on, the second
    // gives 2 and finishes.
    if (++updates_ >= frames_) SetFinished(true);
  }
  void OnEnd() override { trace_.push_back("end " + name_); }
  bool Finished() const override { return finished_; }
  void SetFinished(bool finished) override { finished_ = finished; }

 private:
  std::string name_;
  int frames_;
  int updates_ = 0;
  bool finished_ = false;
  Trace& trace_;
};

// Notes each turn it is given; by default queues one command that ends on its first update.
class Fighter : public TurnBasedClient {
 public:
  // Replaces the default command when set. A callback that queues nothing leaves the fighter
  // without a command for that turn.
  std::function<void(Fighter&, int)> onTurn;
  // Must be set before the first turn or Queue call, as both dereference it. AddFighter does this;
  // a test that creates a Fighter directly has to do it itself.
  Trace* trace = nullptr;
  int turnsTaken = 0;

  void Queue(int frames) { AddCommand(std::make_unique<TracedCommand>(Name(), frames, *trace)); }

 protected:
  void ExecuteAI(int turnID) override { Take(turnID, " AI"); }
  void ExecuteManual(int turnID) override { Take(turnID, ""); }

 private:
  // The suffix shows which of the two entry points the manager chose: "P3 1 AI" against "P2 1".
  void Take(int turnID, const char* how) {
    ++turnsTaken;
    trace->push_back(Name() + " " + std::to_string(turnID) + how);
    if (onTurn) {
      onTurn(*this, turnID);
    } else {
      Queue(1);
    }
  }
};

// A power of two, so adding up frames gives exact times: 8 frames are one second and 16 are two.
constexpr float kFrame = 0.125f;

// A manager over fighters, its turns traced with theirs.
struct Arena {
  Arena() {
    world.SetFrameDelta(kFrame);
    // Both hooks capture this, so an Arena must stay where it was built. A test that sets its own
    // hook loses the matching trace lines.
    mgr.onTurnBegin = [this](int turn) { trace.push_back("turn " + std::to_string(turn)); };
    mgr.onTurnEnd = [this](int turn) { trace.push_back("turn end " + std::to_string(turn)); };
  }
  Fighter& AddFighter(const std::string& name, int priority, bool join = true) {
    Fighter& f = world.CreateObject(name).AddComponent<Fighter>();
    f.priority = priority;
    f.trace = &trace;
    if (join) mgr.Join(f);
    return f;
  }
  // Steps frames until `done` holds, for at most `seconds`; false when it never did.
  bool RunUntil(const std::function<bool()>& done, float seconds = 60.0f) {
    // The default 60 s makes 480 frames. The condition is tested before each step, so one that
    // already holds costs no frame, and once more after the last step.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      world.Step();
    }
    return done();
  }
  bool Traced(const std::string& entry) const { return std::find(trace.begin(), trace.end(), entry) != trace.end(); }
  // The entries of the manager's work: turns and the participants' turns, not their commands.
  Trace Turns(bool withTurnNumbers = false) const {
    Trace turns;
    for (const std::string& e : trace) {
      // rfind with position 0 tests for a prefix. "turn" matches both "turn 3" and "turn end 3",
      // so a fighter's name must not begin with any of these words or its entries would be
      // dropped.
      if (e.rfind("start ", 0) == 0 || e.rfind("end ", 0) == 0) continue;
      if (withTurnNumbers || e.rfind("turn", 0) != 0) turns.push_back(e);
    }
    return turns;
  }

  // Declared before mgr, whose initializer creates the manager's component in this world.
  engine::World world;
  TurnBasedMgr<Fighter>& mgr = world.CreateObject("Arena").AddComponent<TurnBasedMgr<Fighter>>();
  Trace trace;
};

class TurnBasedTest : public ::testing::Test, public Arena {};

TEST_F(TurnBasedTest, ParticipantsActByPriorityInEveryTurn) {
  AddFighter("P1", 1);
  AddFighter("P3", 3).isAI = true;
  AddFighter("P2", 2);
  int begun = 0;
  mgr.onCombatBegin = [&] { ++begun; };
  mgr.StartCombat();
  ASSERT_TRUE(RunUntil([&] { return Traced("turn 3"); }));
  EXPECT_EQ(begun, 1);
  // Cuts off whatever the same frame traced after "turn 3", such as the first participant's next
  // turn, so that the whole trace can be compared.
  trace.resize(static_cast<std::size_t>(std::find(trace.begin(), trace.end(), "turn 3") - trace.begin()) + 1);
  EXPECT_EQ(trace, (Trace{"turn 1", "P3 1 AI", "start P3", "end P3", "P2 1", "start P2", "end P2", "P1 1", "start P1",
                          "end P1", "turn end 1", "turn 2", "P3 2 AI", "start P3", "end P3", "P2 2", "start P2",
                          "end P2", "P1 2", "start P1", "end P1", "turn end 2", "turn 3"}));
  EXPECT_EQ(mgr.TurnID(), 3);
}

TEST_F(TurnBasedTest, EqualPrioritiesGoByInstanceIdLargerFirst) {
  Fighter& a = AddFighter("A", 5);
  Fighter& b = AddFighter("B", 5);
  // The engine hands out the ids, so the expected order is worked out from them and not from the
  // order of creation.
  const bool aFirst = a.GetInstanceID() > b.GetInstanceID();
  mgr.StartCombat();
  ASSERT_TRUE(RunUntil([&] { return Traced("turn end 1"); }));
  EXPECT_EQ(Turns(), aFirst ? (Trace{"A 1", "B 1"}) : (Trace{"B 1", "A 1"}));
}

TEST_F(TurnBasedTest, OneTurnTakesTheParticipantsPausesAndTheTurnPause) {
  AddFighter("P1", 1);
  AddFighter("P2", 2);
  float firstTurn = -1.0f, secondTurn = -1.0f;
  // Takes the place of the tracing hook. The start value -1 means "not begun yet", since clock
  // times are not negative.
  mgr.onTurnBegin = [&](int turn) { (turn == 1 ? firstTurn : secondTurn) = world.GetClock().Time(); };
  mgr.StartCombat();
  ASSERT_TRUE(RunUntil([&] { return secondTurn >= 0.0f; }));
  // 2 × 1 s after the participants, 2 s after the turn, and a few frames of play.
  const float turn = secondTurn - firstTurn;
  EXPECT_GE(turn, 4.0f);
  EXPECT_LE(turn, 4.0f + 4 * kFrame);
}

TEST(TurnBasedEndOfTurn, ATurnEndsWhenTheParticipantIsDoneHasQuitOrIsGone) {
  struct Case {
    const char* name;
    int commandFrames;                            // of the first participant's command in turn 1
    std::function<void(Arena&, Fighter&)> endIt;  // two frames into that turn
    bool playsTurnTwo;
  };
  const Case cases[] = {
      {"its commands ran out", 3, nullptr, true},
      {"it quit", 1000, [](Arena&, Fighter& f) { f.SetIsQuit(true); }, false},
      {"it was destroyed", 1000, [](Arena& a, Fighter& f) { a.world.Destroy(f.GetSceneObject()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arena a;
    Fighter& first = a.AddFighter("First", 2);
    a.AddFighter("Second", 1);
    // Later turns take one frame, so that "turn end 2" comes soon in each case.
    first.onTurn = [&c](Fighter& f, int turn) { f.Queue(turn == 1 ? c.commandFrames : 1); };
    a.mgr.StartCombat();
    // Two frames are too few for even the 3-frame command, so the first participant must still be
    // the current one.
    a.world.StepFrames(2);
    ASSERT_EQ(a.mgr.CurClient(), &first);
    if (c.endIt) c.endIt(a, first);
    const float ended = a.world.GetClock().Time();
    ASSERT_TRUE(a.RunUntil([&] { return a.Traced("Second 1"); }));
    // One second of pause plus two frames is 1.25 s. A manager that waited for the 1000-frame
    // command would need 125 s and would already fail RunUntil's limit.
    EXPECT_LE(a.world.GetClock().Time() - ended, 1.0f + 2 * kFrame) << "the turn ended at once";
    ASSERT_TRUE(a.RunUntil([&] { return a.Traced("turn end 2"); }));
    // Turn 2 is over by now, so a missing entry means the participant was passed over, not that it
    // is still to come.
    EXPECT_EQ(a.Traced("First 2"), c.playsTurnTwo);
  }
}

TEST_F(TurnBasedTest, TheJudgeIsAskedAfterEachParticipantAndEndsTheCombatAtOnce) {
  Fighter& p2 = AddFighter("P2", 2);
  AddFighter("P1", 1);
  int asked = 0, ended = 0;
  mgr.onResultJudge = [&] { return ++asked == 3 ? 1 : 0; };  // over after turn 2's first participant
  mgr.onCombatEnd = [&] { ++ended; };
  mgr.StartCombat();
  ASSERT_TRUE(RunUntil([&] { return ended == 1; }));
  // 80 frames, longer than the pauses of a turn, so a combat that was still running would show up
  // in the trace or in the counts.
  world.StepFrames(static_cast<int>(10.0f / kFrame));
  EXPECT_EQ(Turns(), (Trace{"P2 1", "P1 1", "P2 2"}));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(mgr.IsActive());
  EXPECT_TRUE(mgr.Clients().empty());
  EXPECT_EQ(mgr.CurClient(), nullptr);

  // A new combat numbers its turns on from the last one.
  mgr.onResultJudge = nullptr;
  mgr.Join(p2);
  // No frame is stepped before the checks below: StartCombat itself begins the turn and hands it
  // to the first participant.
  mgr.StartCombat();
  EXPECT_EQ(mgr.TurnID(), 3);
  EXPECT_TRUE(Traced("P2 3"));
}

TEST_F(TurnBasedTest, WithoutAJudgeTheCombatRunsOnAndJoiningWaits) {
  AddFighter("P1", 1);
  mgr.StartCombat();
  Fighter& late = AddFighter("Late", 9);  // joins while the combat runs: ignored
  ASSERT_TRUE(RunUntil([&] { return mgr.TurnID() == 10; }));
  EXPECT_EQ(late.turnsTaken, 0);
  EXPECT_EQ(mgr.Clients().size(), 1u);
  EXPECT_TRUE(mgr.IsActive());
}

TEST_F(TurnBasedTest, WhenEveryoneSitsOutTheTurnsGoOnUntilStopped) {
  AddFighter("P1", 1).turnSkip = true;
  AddFighter("P2", 2).SetIsQuit(true);
  int asked = 0;
  // Would end the combat the first time it was asked, so reaching turn 4 also shows that it was
  // not.
  mgr.onResultJudge = [&] { return ++asked > 0 ? 1 : 0; };
  mgr.StartCombat();
  // Turns begin at about 0, 2, 4 and 6 s. With a 1 s pause for each of the two absent participants
  // turn 4 would begin at 12 s, past the limit.
  ASSERT_TRUE(RunUntil([&] { return mgr.TurnID() == 4; }, 10.0f)) << "a turn every 2 s";
  EXPECT_EQ(asked, 0) << "the judge is asked only after a participant's turn";
  EXPECT_TRUE(Turns().empty());
  mgr.StopCombat();
  world.StepFrames(static_cast<int>(6.0f / kFrame));
  EXPECT_EQ(mgr.TurnID(), 4);
}

TEST(TurnBasedStop, StoppingFromOutsideEndsTheRoutineWhereverItIs) {
  struct Case {
    const char* name;
    // Null means that the stop comes from inside P2's own turn callback.
    std::function<bool(Arena&)> stopWhen;
  };
  const Case cases[] = {
      {"during a participant's turn", [](Arena& t) { return t.mgr.CurClient() != nullptr; }},
      {"in the pause after a participant", [](Arena& t) { return t.Traced("end P2") && !t.Traced("P1 1"); }},
      {"between turns", [](Arena& t) { return t.Traced("turn end 1"); }},
      {"from a participant's turn", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arena t;
    Fighter& p2 = t.AddFighter("P2", 2);
    Fighter& p1 = t.AddFighter("P1", 1);
    if (c.stopWhen) {
      // Four frames keep P2 current long enough for the polling to catch it in the middle of its
      // turn.
      p2.onTurn = [](Fighter& f, int) { f.Queue(4); };
      t.mgr.StartCombat();
      t.world.Step();
      ASSERT_TRUE(t.RunUntil([&] { return c.stopWhen(t); }));
    } else {
      p2.onTurn = [&t](Fighter&, int) { t.mgr.StopCombat(); };
      t.mgr.StartCombat();
    }
    // In the last case this is a second stop in a row, which has to change nothing.
    t.mgr.StopCombat();
    const int turn = t.mgr.TurnID();
    const Trace turns = t.Turns(true);
    t.world.StepFrames(static_cast<int>(10.0f / kFrame));
    EXPECT_EQ(t.mgr.TurnID(), turn) << "no routine left turning";
    EXPECT_EQ(t.Turns(true), turns);
    // The routine must be gone, not merely idle: one that still waited would run beside that of
    // the next combat.
    EXPECT_EQ(t.world.Routines().RunningCount(), 0);

    // Then a new combat runs alone: each participant once per turn, turns counted by one.
    p2.onTurn = nullptr;
    t.mgr.Join(p2);
    t.mgr.Join(p1);
    p2.turnsTaken = p1.turnsTaken = 0;
    t.mgr.StartCombat();
    t.mgr.StartCombat();  // ignored while it runs
    // The new combat plays turn + 1, turn + 2 and the start of turn + 3, where P2 has acted and P1
    // still waits: 3 turns against 2. A second routine would raise these counts.
    ASSERT_TRUE(t.RunUntil([&] { return t.mgr.TurnID() == turn + 3; }));
    EXPECT_EQ(p2.turnsTaken, 3);
    EXPECT_EQ(p1.turnsTaken, 2);
  }
}

TEST(TurnBasedClientTest, CommandsRunOneAfterAnother) {
  engine::World world;
  Trace trace;
  Fighter& f = world.CreateObject("F").AddComponent<Fighter>();
  f.trace = &trace;
  // Starts at once, before any frame, because nothing else is queued. No manager takes part here:
  // the client runs its commands by itself.
  f.AddCommand(std::make_unique<TracedCommand>("one", 2, trace));
  f.AddCommand(std::make_unique<TracedCommand>("two", 1, trace));
  EXPECT_EQ(trace, Trace{"start one"}) << "the second waits";
  EXPECT_EQ(f.CommandCount(), 2);
  world.Step();
  EXPECT_EQ(trace, Trace{"start one"});
  // The second update ends "one" and starts "two" in the same frame, but "two" gets its first
  // update in the next one, so the turn is not complete yet.
  world.Step();
  EXPECT_EQ(trace, (Trace{"start one", "end one", "start two"}));
  EXPECT_FALSE(f.turnCompleted);
  world.Step();
  EXPECT_EQ(trace, (Trace{"start one", "end one", "start two", "end two"}));
  EXPECT_TRUE(f.turnCompleted);
  EXPECT_EQ(f.CurCommand(), nullptr);

  engine::LogCapture log;
  f.AddCommand(nullptr);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "a null command is not queued"), 1);
  EXPECT_EQ(f.CommandCount(), 0);
}

}  // namespace
}  // namespace Daruvex::TurnBased
