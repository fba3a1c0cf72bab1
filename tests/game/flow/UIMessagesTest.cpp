/*
 * Checks how UI messages are traced, numbered, pooled and dispatched. A message taken from its
 * class's static pool is filled in and given to the bus, which passes it to the handler registered
 * for its msgID and then releases it to the pool. A pool belongs to the message class and outlives
 * each test, so the pool checks depend on what has used that class before. Payloads are not reset
 * on the way, and a handler may send again while it is still handling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/message/MessageMgr.h"
#include "game/flow/messages/UIMessageHandlers.h"
#include "game/flow/messages/UIMessageTrace.h"
#include "game/flow/messages/UIMessages.h"

namespace {

using Daruvex::Message::Message;
using Daruvex::Message::MessageHandler;
using Daruvex::Message::MessageMgr;

TEST(UIMessagesTest, ATraceLineNamesTheMessageAndItsMainArgument) {
  MsgCombatResult result;
  result.combatResultType = CombatResultType::SUCCESS;
  MsgFinishTask task;
  task.taskType = TaskType::BEAT_TARGET;
  MsgChangeMobileInputButtonsGroup group;
  group.mobileActionType = MobileActionType::DODGE;
  MsgEnterSelectStage passed;
  passed.stagePassed = true;
  MsgUpdateCraftHP hp;
  hp.hp = 0.25f;
  MsgOpenGuide guide;
  guide.guideType = GuideType::GUIDE_SENSOR;
  // Points at the locals above through the base class, so TraceText has to find the concrete type
  // from the message itself.
  const std::pair<const Message*, const char*> rows[] = {
      {&result, "COMBAT_RESULT SUCCESS"},
      {&task, "FINISH_TASK BEAT_TARGET"},
      {&group, "CHANGE_MOBILE_BUTTONS_GROUP DODGE"},
      {&passed, "ENTER_SELECT_STAGE passed"},
      {&hp, "UPDATE_CRAFT_HP 0.25"},
      {&guide, "OPEN_GUIDE GUIDE_SENSOR"},
  };
  for (const auto& [msg, text] : rows) EXPECT_EQ(TraceText(*msg), text);
  // Without an argument, or with one at its default, the name stands alone.
  EXPECT_EQ(TraceText(MsgBeginCG()), "BEGIN_CG");
  EXPECT_EQ(TraceText(MsgEnterSelectStage()), "ENTER_SELECT_STAGE");
}

TEST(UIMessagesTest, EveryClassCarriesItsFixedId) {
  const std::pair<int, int> ids[] = {
      {MsgSplashCompleted().msgID, 1},
      {MsgEnterSelectStage().msgID, 2},
      {MsgEnterStage().msgID, 3},
      {MsgMobileInputAction().msgID, 6},
      {MsgChangeMobileInputButtonsGroup().msgID, 7},
      {MsgQueryMobileInputButtonsGroup().msgID, 8},
      {MsgQueryCraft().msgID, 9},
      {MsgUpdateCraftHP().msgID, 10},
      {MsgBeginCG().msgID, 11},
      {MsgEndCG().msgID, 12},
      {MsgSkipCG().msgID, 13},
      {MsgSpeakWords().msgID, 14},
      {MsgDisplayStageName().msgID, 15},
      {MsgQueryTask().msgID, 16},
      {MsgFinishTask().msgID, 17},
      {MsgQueryHint().msgID, 18},
      {MsgBeginBulletTime().msgID, 19},
      {MsgEndBulletTime().msgID, 20},
      {MsgCombatResult().msgID, 21},
      {MsgOpenGuide().msgID, 22},
      {MsgFinishGuide().msgID, 23},
      {MsgDisplayTelescope().msgID, 24},
  };
  for (const auto& [actual, expected] : ids) EXPECT_EQ(actual, expected);
}

class RecordingHandler final : public MessageHandler {
 public:
  explicit RecordingHandler(std::vector<int>& seen) : seen_(seen) {}
  void OnMessage(Message& msg) override {
    // The cast is unchecked, so this handler may be registered only under the MsgEndCG id. The
    // value is copied out as an int because the message goes back to its pool after handling.
    seen_.push_back(static_cast<int>(static_cast<MsgEndCG&>(msg).mobileActionType));
  }

 private:
  std::vector<int>& seen_;
};

TEST(UIMessagesTest, APooledMessageComesBackWithThePayloadOfItsLastUse) {
  MessageMgr bus;
  std::vector<int> seen;
  bus.RegisterHandler(MsgEndCG().msgID, std::make_unique<RecordingHandler>(seen));
  MsgEndCG* first = MsgEndCG::pool.Get();
  first->mobileActionType = MobileActionType::DODGE;
  bus.SendMsg(first);
  MsgEndCG* again = MsgEndCG::pool.Get();
  // Needs a pool without other spares: the earliest released is handed out first, so an older
  // spare would come back instead of this one.
  ASSERT_EQ(again, first) << "released to its pool by the bus";
  bus.SendMsg(again);
  // The second 4 is DODGE left over from the first send, as nothing set the field again.
  EXPECT_EQ(seen, (std::vector<int>{4, 4}));
}

// A handler that, on the outer message, sends one more of the same class before it goes on.
class NestingHandler final : public MessageHandler {
 public:
  NestingHandler(MessageMgr& bus, std::vector<std::string>& log) : bus_(bus), log_(log) {}
  void OnMessage(Message& msg) override {
    auto& words = static_cast<MsgSpeakWords&>(msg);
    log_.push_back("begin " + words.words);
    // Only the outer text sends, so the nested call ends the recursion at depth two.
    if (words.words == "outer") {
      MsgSpeakWords* inner = MsgSpeakWords::pool.Get();
      inner->roleType = RoleType::HENRY;
      inner->words = "inner";
      bus_.SendMsg(inner);
    }
    // words still refers to the outer message, which is not released until this call returns; the
    // inner one is a separate object.
    log_.push_back("end " + words.words);
  }

 private:
  MessageMgr& bus_;
  std::vector<std::string>& log_;
};

TEST(UIMessagesTest, AMessageSentFromAHandlerIsHandledFirstAndBothReturnToThePool) {
  ASSERT_EQ(MsgSpeakWords::pool.Count(), 0) << "no other test uses this class";
  MessageMgr bus;
  std::vector<std::string> log;
  bus.RegisterHandler(MsgSpeakWords().msgID, std::make_unique<NestingHandler>(bus, log));
  MsgSpeakWords* outer = MsgSpeakWords::pool.Get();
  outer->words = "outer";
  bus.SendMsg(outer);
  EXPECT_EQ(log, (std::vector<std::string>{"begin outer", "begin inner", "end inner", "end outer"}));
  // inner went back when the nested SendMsg returned, outer only after its own handler had
  // finished.
  ASSERT_EQ(MsgSpeakWords::pool.Count(), 2);
  MsgSpeakWords* a = MsgSpeakWords::pool.Get();
  MsgSpeakWords* b = MsgSpeakWords::pool.Get();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->words, "inner") << "released first, handed out first";
  EXPECT_EQ(b, outer);
  // These two were taken out but not sent, so no bus will return them to the pool.
  a->Release();
  b->Release();
}

}  // namespace
