#pragma once
// Receivers of bus messages: each concrete handler reads the message as its own class.
#include "framework/foundation/message/Message.h"

namespace Daruvex::Message {

class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
  virtual void OnMessage(Message& msg) = 0;
};

class MessageHandler : public IMessageHandler {
 public:
  // The message may be used only during this call: it is released as soon as it returns.
  void OnMessage(Message&) override {}

 protected:
  MessageHandler() = default;
};

}  // namespace Daruvex::Message
