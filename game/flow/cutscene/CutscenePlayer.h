#pragma once
// What a cutscene clip asks of the stage's player: to go into cutscene mode and out of it, to
// show the stage title, and its main camera for the final shot. The player's component
// implements it; clips find it on the object tagged "Player" and play on without it (logged)
// where there is none.
namespace engine {
class Camera;
class SequenceDirector;
}  // namespace engine

class CutscenePlayer {
 public:
  virtual ~CutscenePlayer() = default;

  // Cutscene mode: the player's own cameras out, BEGIN_CG sent, `cutscene` remembered for a
  // skip, which jumps it to `skipDstTime` (0: to its end).
  virtual void OnBeginCG(engine::SequenceDirector* cutscene, float skipDstTime) = 0;
  // Back to play: END_CG sent, the player's cameras back.
  virtual void OnEndCG() = 0;
  // Sends DISPLAY_STAGE_NAME.
  virtual void DisplayStageName() = 0;
  // The camera the final shot is left on; null when the player has none.
  virtual engine::Camera* MainCam() const = 0;

 protected:
  CutscenePlayer() = default;
  CutscenePlayer(const CutscenePlayer&) = default;
  CutscenePlayer& operator=(const CutscenePlayer&) = default;
};
