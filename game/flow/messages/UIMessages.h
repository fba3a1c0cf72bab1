/*
 * Defines the payload of each UI message and ties its class to one id. Every class passes itself
 * to PooledMsg, which gives it a pool of its own and lets Release cast back to the exact type. A
 * sender fills in the payload after taking a message from the pool, the receiver casts by id to
 * read it, and the release puts it back. The initial values below apply only to a newly made
 * object, so senders must set every field that will be read.
 */
#pragma once
// The UI messages, one class per message id; senders take one from its class's pool, set its
// payload and pass it to the UI flow controller's SendMsg.
#include <string>

#include "game/flow/FlowEnums.h"
#include "game/flow/UIEnums.h"
#include "game/flow/messages/PooledMsg.h"

class MsgSplashCompleted final : public PooledMsg<MsgSplashCompleted, UIMessageType::SPLASH_COMPLETED> {};

// Set both flags on every send: a message last used with stagePassed = true would otherwise report
// a pass again.
class MsgEnterSelectStage final : public PooledMsg<MsgEnterSelectStage, UIMessageType::ENTER_SELECT_STAGE> {
 public:
  bool stagePassed = false;
  bool returnFromCombat = false;
};

class MsgEnterStage final : public PooledMsg<MsgEnterStage, UIMessageType::ENTER_STAGE> {};

class MsgMobileInputAction final : public PooledMsg<MsgMobileInputAction, UIMessageType::MOBILE_ACTION> {
 public:
  MobileActionType mobileActionType = MobileActionType::NONE;
};

// Has the same field as MsgMobileInputAction but a different id and pool; the id tells a receiver
// which of the two meanings applies.
class MsgChangeMobileInputButtonsGroup final
    : public PooledMsg<MsgChangeMobileInputButtonsGroup, UIMessageType::CHANGE_MOBILE_BUTTONS_GROUP> {
 public:
  MobileActionType mobileActionType = MobileActionType::NONE;
};

// No payload: the id is the whole request, as in the other classes with an empty body.
class MsgQueryMobileInputButtonsGroup final
    : public PooledMsg<MsgQueryMobileInputButtonsGroup, UIMessageType::QUERY_MOBILE_BUTTONS_GROUP> {};

class MsgQueryCraft final : public PooledMsg<MsgQueryCraft, UIMessageType::QUERY_CRAFT> {};

// MainArgument writes hp into the trace as it stands, as a fraction and not a percentage.
class MsgUpdateCraftHP final : public PooledMsg<MsgUpdateCraftHP, UIMessageType::UPDATE_CRAFT_HP> {
 public:
  // Remaining hit points as a fraction, 0 to 1.
  float hp = 0.0f;
};

class MsgBeginCG final : public PooledMsg<MsgBeginCG, UIMessageType::BEGIN_CG> {};

class MsgEndCG final : public PooledMsg<MsgEndCG, UIMessageType::END_CG> {
 public:
  // Nothing sets or reads it.
  MobileActionType mobileActionType = MobileActionType::NONE;
};

class MsgSkipCG final : public PooledMsg<MsgSkipCG, UIMessageType::SKIP_CG> {};

// MainArgument traces roleType only, so words can be long without swelling the trace.
class MsgSpeakWords final : public PooledMsg<MsgSpeakWords, UIMessageType::SPEAK_WORDS> {
 public:
  RoleType roleType = RoleType::NONE;
  std::string words;
};

class MsgDisplayStageName final : public PooledMsg<MsgDisplayStageName, UIMessageType::DISPLAY_STAGE_NAME> {};

class MsgQueryTask final : public PooledMsg<MsgQueryTask, UIMessageType::QUERY_TASK> {};

class MsgFinishTask final : public PooledMsg<MsgFinishTask, UIMessageType::FINISH_TASK> {
 public:
  TaskType taskType = TaskType::NONE;
};

class MsgQueryHint final : public PooledMsg<MsgQueryHint, UIMessageType::QUERY_HINT> {};

class MsgBeginBulletTime final : public PooledMsg<MsgBeginBulletTime, UIMessageType::BEGIN_BULLET_TIME> {};

class MsgEndBulletTime final : public PooledMsg<MsgEndBulletTime, UIMessageType::END_BULLET_TIME> {};

// MainArgument casts to this class on seeing COMBAT_RESULT, so changing the id here means changing
// that case too.
class MsgCombatResult final : public PooledMsg<MsgCombatResult, UIMessageType::COMBAT_RESULT> {
 public:
  CombatResultType combatResultType = CombatResultType::NONE;
};

class MsgOpenGuide final : public PooledMsg<MsgOpenGuide, UIMessageType::OPEN_GUIDE> {
 public:
  GuideType guideType = GuideType::NONE;
};

// Carries the guide's type just as MsgOpenGuide does, so a receiver can tell which guide was
// finished.
class MsgFinishGuide final : public PooledMsg<MsgFinishGuide, UIMessageType::FINISH_GUIDE> {
 public:
  GuideType guideType = GuideType::NONE;
};

class MsgDisplayTelescope final : public PooledMsg<MsgDisplayTelescope, UIMessageType::DISPLAY_TELESCOPE> {};
