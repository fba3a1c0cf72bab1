#pragma once
// One step of a participant's turn (move there, attack that): started, updated every frame until
// it reports Finished, then ended.
namespace Daruvex::TurnBased {

class ITurnBasedCommand {
 public:
  virtual ~ITurnBasedCommand() = default;
  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnEnd() = 0;
  virtual bool Finished() const = 0;
  virtual void SetFinished(bool finished) = 0;
};

}  // namespace Daruvex::TurnBased
