/*
 * Turns a UI message into a short text for the trace. TraceText looks up the name for the
 * message's id, asks MainArgument for one payload value, and joins the two with a space if there
 * is a value. The id alone decides which class the message is read as, so id and class must agree;
 * PooledMsg sees to that by fixing the id in its constructor.
 */
#include "game/flow/messages/UIMessageTrace.h"

#include <fmt/format.h>

#include "game/flow/messages/UIMessages.h"

namespace {

// The argument a reader of the trace most needs: what was asked or what happened.
std::string MainArgument(const Daruvex::Message::Message& msg) {
  using T = UIMessageType;
  // A new message class with a payload needs its own case here, or the trace shows only its name.
  switch (static_cast<T>(msg.msgID)) {
    case T::ENTER_SELECT_STAGE:
      // A stage not passed gives an empty text, so the trace then shows just the name;
      // returnFromCombat does not appear at all.
      return static_cast<const MsgEnterSelectStage&>(msg).stagePassed ? "passed" : "";
    case T::MOBILE_ACTION:
      return std::string(ToString(static_cast<const MsgMobileInputAction&>(msg).mobileActionType));
    case T::CHANGE_MOBILE_BUTTONS_GROUP:
      return std::string(ToString(static_cast<const MsgChangeMobileInputButtonsGroup&>(msg).mobileActionType));
    case T::UPDATE_CRAFT_HP:
      return fmt::format("{}", static_cast<const MsgUpdateCraftHP&>(msg).hp);
    case T::SPEAK_WORDS:
      // Only the speaker is traced; the spoken words are left out.
      return std::string(ToString(static_cast<const MsgSpeakWords&>(msg).roleType));
    case T::FINISH_TASK:
      return std::string(ToString(static_cast<const MsgFinishTask&>(msg).taskType));
    case T::COMBAT_RESULT:
      return std::string(ToString(static_cast<const MsgCombatResult&>(msg).combatResultType));
    case T::OPEN_GUIDE:
      return std::string(ToString(static_cast<const MsgOpenGuide&>(msg).guideType));
    case T::FINISH_GUIDE:
      return std::string(ToString(static_cast<const MsgFinishGuide&>(msg).guideType));
    // Taken by messages without an argument, such as BEGIN_CG, and by ids outside the enum.
    default:
      return "";
  }
}

}  // namespace

std::string TraceText(const Daruvex::Message::Message& msg) {
  const std::string name(ToString(static_cast<UIMessageType>(msg.msgID)));
  const std::string argument = MainArgument(msg);
  // An id outside the message set still names itself.
  const std::string shown = name == "?" ? std::to_string(msg.msgID) : name;
  // With hp 0.5 this gives "UPDATE_CRAFT_HP 0.5"; the space is added only with an argument, so a
  // bare name has none trailing.
  return argument.empty() ? shown : shown + " " + argument;
}
