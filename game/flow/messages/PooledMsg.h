#pragma once
// Base of the UI message classes: the fixed id, and a static pool that a sent message goes back
// to when the bus releases it. The pool lasts for the whole run and owns every message it made.
#include "framework/foundation/collection/Pool.h"
#include "framework/foundation/message/Message.h"
#include "game/flow/UIEnums.h"

template <class T, UIMessageType Id>
class PooledMsg : public Daruvex::Message::Message {
 public:
  static constexpr UIMessageType kId = Id;
  // Capacity 50, no reset, no expiry: a message handed out keeps the payload of its last use.
  static inline Daruvex::Collection::Pool<T> pool{50};

  PooledMsg() : Daruvex::Message::Message(static_cast<int>(Id)) {}

  void Release() override { pool.Collect(static_cast<T*>(this)); }
};
