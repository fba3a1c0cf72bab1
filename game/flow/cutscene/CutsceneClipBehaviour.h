#pragma once
// The base of every cutscene clip kind's behaviour: the steps the kinds share, run in their
// usual order, with room for each kind's own actions.
//
//   graph start:  bullet time stopped (B); cutscene camera on, the player found and put into
//                 cutscene mode (C); the kind's own start actions; the dialog lines queued (D)
//   each frame:   the stage title once from `titleTime` (T); every due line spoken (D); the
//                 kind's own frame actions
//   graph stop:   cutscene camera off, the player out of cutscene mode (C); the kind's own stop
//                 actions; the main camera left on the final shot (F)
//
// A kind that runs the steps in another order overrides the hooks and calls the steps itself.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sequence/ClipBehaviour.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/VirtualCamera.h"
#include "game/flow/cutscene/CutsceneRecords.h"

class CutscenePlayer;
namespace Daruvex::Message {
class Message;
}

// Which of the shared steps a kind runs.
struct CutsceneSteps {
  bool stopsBulletTime = false;  // B
  bool cutsceneMode = false;     // C: the cutscene camera and the player's cutscene mode
  bool showsTitle = false;       // T
  double titleTime = 1.0;        // clip time from which the title shows
  bool speaksDialog = false;     // D
  bool finalShot = false;        // F
};

class CutsceneClipBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kPlayerTag = "Player";

  // Resolved from the asset when the graph is built.
  engine::Ref<engine::Camera> cgCamera;
  engine::Ref<engine::SequenceDirector> director;
  engine::Ref<engine::VirtualCamera> finalVCam;
  std::vector<Dialog> dialogs;

  explicit CutsceneClipBehaviour(const CutsceneSteps& steps) : steps_(steps) {}

  const CutsceneSteps& Steps() const { return steps_; }
  // Lines queued and not yet spoken.
  std::size_t PendingLines() const { return _dialogs.size(); }
  bool StageNameShown() const { return _stageNameShown; }

  void OnGraphStart() override;
  void OnGraphStop() override;
  // Clip play and pause do nothing: a cutscene's work follows its clip time.
  void OnBehaviourPlay(const engine::ClipFrame&) override {}
  void OnBehaviourPause(const engine::ClipFrame&) override {}
  void PrepareFrame(const engine::ClipFrame& frame) override;

 protected:
  // The kind's own actions; t is the clip's local time in seconds.
  virtual void StartActions() {}
  virtual void FrameActions(double /*t*/) {}
  virtual void StopActions() {}

  // ---- The shared steps ------------------------------------------------------------------
  // Ends bullet time when it runs.
  void StopBulletTime();
  void SetCutsceneCamera(bool on);
  // Finds the player (reported once when there is none) and puts it into cutscene mode.
  void BeginCG(float skipDstTime);
  // The player found at BeginCG, out of cutscene mode.
  void EndCG();
  void QueueDialogs();
  // The title, the first time t reaches `from`.
  void ShowStageNameOnce(double t, double from);
  // Every queued line whose time has come, in list order: a line waits for the lines before it.
  void SpeakDueLines(double t);
  // The player's main camera off its parent, at the final virtual camera's pose and lens.
  void FinalShot();

  // The player found at BeginCG; null when none or gone.
  CutscenePlayer* Player() const;
  // Sends `msg` through the UI flow controller; without one it is released and logged as
  // "<what> is not shown".
  void SendToUI(Daruvex::Message::Message* msg, const char* what) const;

  // The director's object: what the log lines name. Null outside graph start to graph stop.
  engine::SceneObject* Context() const;
  // An error about this cutscene, named by its director's object.
  void LogError(const std::string& problem) const;

  std::deque<Dialog> _dialogs;
  bool _stageNameShown = false;

 private:
  CutsceneSteps steps_;
  engine::Ref<engine::Component> _player;
};
