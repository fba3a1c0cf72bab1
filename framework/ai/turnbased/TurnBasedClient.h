#pragma once
// A participant of turn-based combat. In its turn it queues commands (ExecuteAI or
// ExecuteManual, by isAI), which run one after another, a step each frame; its turn is complete
// when the queue runs empty or it quits.
#include <memory>

#include "engine/core/Component.h"
#include "framework/ai/turnbased/ITurnBasedCommand.h"
#include "framework/foundation/collection/FifoQueue.h"

namespace Daruvex::TurnBased {

class TurnBasedClient : public engine::Component {
 public:
  // Designer fields.
  int priority = 0;       // higher goes first within a turn
  bool turnSkip = false;  // sits out every turn while set
  bool isAI = false;      // played by the computer

  bool turnCompleted = false;  // finished the current turn

  bool IsAI() const { return isAI; }
  void SetIsAI(bool ai);
  bool IsQuit() const { return _isQuit; }
  // Quitting also completes the current turn.
  void SetIsQuit(bool quit);
  // The running command (the first queued), or null.
  ITurnBasedCommand* CurCommand() const;
  int CommandCount() const { return _commands.Count(); }

  // Queues the command; it starts at once when nothing else is queued.
  void AddCommand(std::unique_ptr<ITurnBasedCommand> command);
  // The manager hands the participant its turn.
  void OnExecute(int turnID);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnFrame() override;

 protected:
  // Subclasses choose and queue the turn's commands here.
  virtual void ExecuteAI(int /*turnID*/) {}
  virtual void ExecuteManual(int /*turnID*/) {}
  virtual void OnIsAIChanged() {}

 private:
  bool _isQuit = false;
  Collection::FifoQueue<std::unique_ptr<ITurnBasedCommand>> _commands;
};

}  // namespace Daruvex::TurnBased
