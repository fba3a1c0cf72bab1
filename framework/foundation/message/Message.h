#pragma once
// A request carried by the message bus to the one handler of its id.
namespace Daruvex::Message {

class Message {
 public:
  virtual ~Message() = default;

  // Set by each message class's constructor to its fixed id.
  int msgID = 0;

  // Called by the bus right after dispatch; pooled message classes hand themselves back here.
  virtual void Release() {}

 protected:
  Message() = default;
  explicit Message(int id) : msgID(id) {}
  Message(const Message&) = default;
  Message& operator=(const Message&) = default;
};

}  // namespace Daruvex::Message
