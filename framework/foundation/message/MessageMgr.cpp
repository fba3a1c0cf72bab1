#include "framework/foundation/message/MessageMgr.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Daruvex::Message {

MessageMgr::MessageMgr() { _messages.Reserve(16); }

void MessageMgr::SendMsg(Message* msg, bool queued) {
  if (msg == nullptr) {
    engine::Log::Error("MessageMgr: SendMsg without a message; ignored");
    return;
  }
  if (queued) {
    _messages.Push(msg);
    return;
  }
  HandleMessage(*msg);
}

void MessageMgr::RegisterHandler(int id, std::unique_ptr<MessageHandler> handler) {
  if (_handlers.contains(id)) throw std::logic_error("MessageMgr: a handler is already registered for message id " + std::to_string(id));
  _handlers.emplace(id, std::move(handler));
}

void MessageMgr::HandleMessages() {
  // The count is tested before every step, so messages queued by handlers run in this drain.
  while (!_messages.Empty()) HandleMessage(*_messages.Pop());
}

void MessageMgr::HandleMessage(Message& msg) {
  auto it = _handlers.find(msg.msgID);
  // The handler lives behind a pointer, so registrations made while it runs cannot move it.
  if (it != _handlers.end() && it->second) it->second->OnMessage(msg);
  msg.Release();
}

}  // namespace Daruvex::Message
