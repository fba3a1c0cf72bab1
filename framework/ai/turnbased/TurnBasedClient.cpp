/*
 * Runs a participant's commands from a queue whose head is the running one. AddCommand starts a
 * command that lands at the head; OnFrame updates the head and, once it finishes, starts the next
 * or completes the turn.
 */
#include "framework/ai/turnbased/TurnBasedClient.h"

#include <utility>

#include "engine/core/Log.h"

namespace Daruvex::TurnBased {

void TurnBasedClient::SetIsAI(bool ai) {
  isAI = ai;
  OnIsAIChanged();
}

void TurnBasedClient::SetIsQuit(bool quit) {
  _isQuit = quit;
  if (quit) turnCompleted = true;
}

ITurnBasedCommand* TurnBasedClient::CurCommand() const { return _commands.Empty() ? nullptr : _commands.At(0).get(); }

void TurnBasedClient::AddCommand(std::unique_ptr<ITurnBasedCommand> command) {
  if (command == nullptr) {
    engine::Log::Error("TurnBasedClient on '" + GetSceneObject().Name() + "': a null command is not queued", this);
    return;
  }
  ITurnBasedCommand* added = command.get();
  _commands.Push(std::move(command));
  // A count of 1 means the queue was empty, so the command starts now; with 2 or more, OnFrame
  // starts it later.
  if (_commands.Count() == 1) added->OnStart();
}

void TurnBasedClient::OnExecute(int turnID) {
  if (isAI) {
    ExecuteAI(turnID);
  } else {
    ExecuteManual(turnID);
  }
}

void TurnBasedClient::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "priority", priority);
  engine::VisitField(v, "turnSkip", turnSkip);
  engine::VisitField(v, "isAI", isAI);
}

void TurnBasedClient::OnFrame() {
  ITurnBasedCommand* command = CurCommand();
  // An empty queue does not complete the turn: a participant that queues nothing has to set
  // turnCompleted or quit.
  if (command == nullptr) return;
  command->OnUpdate();
  if (!command->Finished()) return;
  command->OnEnd();
  // Popped only after OnEnd: a command it adds then waits behind it and starts next.
  const std::unique_ptr<ITurnBasedCommand> done = _commands.Pop();
  if (ITurnBasedCommand* next = CurCommand()) {
    next->OnStart();
  } else {
    turnCompleted = true;
  }
}

}  // namespace Daruvex::TurnBased
