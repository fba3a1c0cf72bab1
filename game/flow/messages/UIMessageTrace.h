#pragma once
// One line for a UI message, for the run's trace: the message's name and its main argument,
// "COMBAT_RESULT SUCCESS", "FINISH_TASK BEAT_TARGET", "BEGIN_CG" (none for a message without one).
#include <string>

namespace Daruvex::Message {
class Message;
}

std::string TraceText(const Daruvex::Message::Message& msg);
