#pragma once
// The integer-id message bus: one handler per id, messages dispatched at once or queued until
// the owner's next HandleMessages(). Main thread only; dispatch is re-entrant.
#include <memory>
#include <unordered_map>

#include "framework/foundation/collection/FifoQueue.h"
#include "framework/foundation/message/Message.h"
#include "framework/foundation/message/MessageHandler.h"

namespace Daruvex::Message {

class MessageMgr {
 public:
  MessageMgr();
  MessageMgr(const MessageMgr&) = delete;
  MessageMgr& operator=(const MessageMgr&) = delete;

  // Unqueued: the handler (if any) runs before this returns, then msg->Release(). Queued: kept
  // for the next HandleMessages(). The bus never owns the message; Release decides its fate.
  void SendMsg(Message* msg, bool queued = false);
  // The bus keeps the handler for its whole life. A second handler for one id is a programming
  // error: std::logic_error, and the first handler stays.
  void RegisterHandler(int id, std::unique_ptr<MessageHandler> handler);
  // Dispatches queued messages in arrival order until none is left, including those queued
  // by the handlers during this drain.
  void HandleMessages();

  int QueuedCount() const { return _messages.Count(); }

 private:
  void HandleMessage(Message& msg);

  Collection::FifoQueue<Message*> _messages;
  std::unordered_map<int, std::unique_ptr<MessageHandler>> _handlers;
};

}  // namespace Daruvex::Message
