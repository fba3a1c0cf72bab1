/*
 * Declares the receiving side of the UI messages, each handler overriding OnMessage and holding no
 * fields of its own. The parameter is the common base class, so a body must cast it to the message
 * class that belongs to the id it is registered under; a wrong pairing would read another class's
 * layout. Messages are pooled and used again after their release, so a handler should copy what it
 * needs later and not keep the reference.
 */
#pragma once
// One handler per UI message class, registered by the UI flow controller under the message's id.
// Each reads the message as its own class; the bodies live with the flow controller.
#include "framework/foundation/message/MessageHandler.h"

class MsgSplashCompletedHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

// Its message carries two separate flags, stagePassed and returnFromCombat, so a body has to allow
// for all four combinations.
class MsgEnterSelectStageHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

// MsgEnterStage has no payload, so which stage is meant has to come from elsewhere.
class MsgEnterStageHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgMobileInputActionHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

// MsgChangeMobileInputButtonsGroup has a mobileActionType just as MsgMobileInputAction does, but
// the two classes are unrelated and neither may be cast to the other.
class MsgChangeMobileInputButtonsGroupHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgQueryMobileInputButtonsGroupHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgQueryCraftHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

// The hp in its message is a fraction, so half the hit points arrive as 0.5 and not as a count.
class MsgUpdateCraftHPHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgBeginCGHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgEndCGHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

// MsgSkipCG has an id of its own, so a skip arrives here and not at MsgEndCGHandler.
class MsgSkipCGHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

// The message owns its words string; text needed after the release must be copied, since the next
// sender overwrites it.
class MsgSpeakWordsHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgDisplayStageNameHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgQueryTaskHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgFinishTaskHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgQueryHintHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgBeginBulletTimeHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgEndBulletTimeHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgCombatResultHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgOpenGuideHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgFinishGuideHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};

class MsgDisplayTelescopeHandler final : public Daruvex::Message::MessageHandler {
 public:
  void OnMessage(Daruvex::Message::Message& msg) override;
};
