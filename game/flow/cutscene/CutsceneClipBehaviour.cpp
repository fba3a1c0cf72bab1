/*
 * Runs the shared cutscene steps from three graph callbacks: start, each frame and stop. Graph
 * start looks up the player and fills the line queue; the later steps reach that player through
 * Player(), and each frame takes from the queue the lines the clip time has reached. A missing
 * player, bullet-time component or UI controller is logged and its step skipped, while the rest of
 * the cutscene goes on.
 */
#include "game/flow/cutscene/CutsceneClipBehaviour.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/flow/ComponentAs.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/cutscene/BulletTimeSwitch.h"
#include "game/flow/cutscene/CutscenePlayer.h"
#include "game/flow/messages/UIMessages.h"

namespace {

std::string Where(const engine::SceneObject* context) {
  return "cutscene '" + (context != nullptr ? context->Name() : std::string("?")) + "': ";
}

// Words that already end their sentence get no second stop in the log ("Go!" not "Go!.").
bool EndsWithStop(std::string_view words) {
  // The last four are the ellipsis and the full-width stop, exclamation and question marks. Each
  // takes several bytes in UTF-8, so whole suffixes are compared rather than one last char.
  constexpr std::string_view stops[] = {".", "!", "?", "\u2026", "\u3002", "\uFF01", "\uFF1F"};
  for (std::string_view stop : stops) {
    if (words.ends_with(stop)) return true;
  }
  return false;
}

}  // namespace

engine::SceneObject* CutsceneClipBehaviour::Context() const {
  return Director() != nullptr ? &Director()->GetSceneObject() : nullptr;
}

void CutsceneClipBehaviour::LogError(const std::string& problem) const {
  engine::Log::Error(Where(Context()) + problem, Context());
}

// The interface is no engine component, so the reference holds the component and each call casts
// across to it. An empty reference gives null.
CutscenePlayer* CutsceneClipBehaviour::Player() const { return dynamic_cast<CutscenePlayer*>(_player.Get()); }

// BeginCG comes before StartActions so that a kind's own actions can already use Player(). Without
// cutscene mode no player is looked up here, and the title and final shot then do nothing.
void CutsceneClipBehaviour::OnGraphStart() {
  if (steps_.stopsBulletTime) StopBulletTime();
  if (steps_.cutsceneMode) {
    SetCutsceneCamera(true);
    BeginCG(0.0f);
  }
  StartActions();
  if (steps_.speaksDialog) QueueDialogs();
}

void CutsceneClipBehaviour::PrepareFrame(const engine::ClipFrame& frame) {
  const double t = frame.localTime;
  if (steps_.showsTitle) ShowStageNameOnce(t, steps_.titleTime);
  if (steps_.speaksDialog) SpeakDueLines(t);
  FrameActions(t);
}

// The final shot comes last: EndCG gives the player's cameras back and StopActions may move
// things, and either could otherwise disturb the pose it sets.
void CutsceneClipBehaviour::OnGraphStop() {
  if (steps_.cutsceneMode) {
    SetCutsceneCamera(false);
    EndCG();
  }
  StopActions();
  if (steps_.finalShot) FinalShot();
}

void CutsceneClipBehaviour::StopBulletTime() {
  engine::SceneObject* context = Context();
  BulletTimeSwitch* bulletTime =
      context != nullptr ? context->GetWorld().FindObjectOfType<BulletTimeSwitch>() : nullptr;
  if (bulletTime == nullptr) {
    engine::Log::Error(Where(context) + "no bullet time in the scene to stop", context);
    return;
  }
  if (bulletTime->InBulletTime()) bulletTime->StopBulletTime();
}

void CutsceneClipBehaviour::SetCutsceneCamera(bool on) {
  if (engine::Camera* camera = cgCamera.Get()) camera->SetEnabled(on);
}

void CutsceneClipBehaviour::BeginCG(float skipDstTime) {
  engine::SceneObject* context = Context();
  engine::SceneObject* object = context != nullptr ? context->GetWorld().FindWithTag(kPlayerTag) : nullptr;
  engine::Component* component = object != nullptr ? ComponentAs<CutscenePlayer>(*object) : nullptr;
  // Stored even when null, so a graph started again does not keep the player of an earlier run.
  _player = component;
  CutscenePlayer* player = Player();
  if (player == nullptr) {
    engine::Log::Error(Where(context) + (object == nullptr ? "no object tagged \"Player\"" : "the \"Player\" object has no cutscene controls") +
                           "; the cutscene plays without the player's cutscene mode, title or final shot",
                       context);
    return;
  }
  player->OnBeginCG(director.Get(), skipDstTime);
}

void CutsceneClipBehaviour::EndCG() {
  if (CutscenePlayer* player = Player()) player->OnEndCG();
}

void CutsceneClipBehaviour::QueueDialogs() { _dialogs.assign(dialogs.begin(), dialogs.end()); }

void CutsceneClipBehaviour::ShowStageNameOnce(double t, double from) {
  // The flag is set even when there is no player, and no step here clears it: a behaviour asks for
  // the title at most once, also when clip time runs back.
  if (_stageNameShown || t < from) return;
  _stageNameShown = true;
  if (CutscenePlayer* player = Player()) player->DisplayStageName();
}

void CutsceneClipBehaviour::SpeakDueLines(double t) {
  // Only the front is tested. With lines at 1, 3 and 2 seconds, t = 2.5 speaks just the first, and
  // t = 3 speaks the other two in one call.
  while (!_dialogs.empty() && _dialogs.front().time <= t) {
    // Moved out before the pop, which destroys the front element; a reference to it would dangle.
    const Dialog line = std::move(_dialogs.front());
    _dialogs.pop_front();
    // The words are an argument, never part of the format: braces in them stay as written.
    engine::Log::Info(std::string(ToString(line.role)) +
                          fmt::format(" say: {0}{1}", line.words, EndsWithStop(line.words) ? "" : "."),
                      Context());
    MsgSpeakWords* msg = MsgSpeakWords::pool.Get();
    msg->roleType = line.role;
    msg->words = line.words;
    SendToUI(msg, "the line");
  }
}

void CutsceneClipBehaviour::SendToUI(Daruvex::Message::Message* msg, const char* what) const {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr) {
    engine::Log::Error(Where(Context()) + "no UIFacadeComponent; " + what + " is not shown", Context());
    // SpeakDueLines does not touch the message after handing it over, so it has to go back from
    // here when nobody receives it.
    msg->Release();
    return;
  }
  ui->SendMsg(msg);
}

void CutsceneClipBehaviour::FinalShot() {
  engine::SceneObject* context = Context();
  CutscenePlayer* player = Player();
  engine::Camera* camera = player != nullptr ? player->MainCam() : nullptr;
  engine::VirtualCamera* shot = finalVCam.Get();
  if (camera == nullptr || shot == nullptr) {
    // A missing player was already reported by BeginCG, so only a missing camera or shot is
    // logged.
    if (player != nullptr) {
      engine::Log::Error(Where(context) + (camera == nullptr ? "the player has no main camera" : "no final virtual camera") +
                             " for the final shot",
                         context);
    }
    return;
  }
  engine::Transform& t = camera->GetTransform();
  // Detached first, so that a parent moving later cannot carry the camera off the shot.
  t.SetParent(nullptr, true);
  const engine::Transform& at = shot->GetTransform();
  t.SetPositionAndRotation(at.Position(), at.Rotation());
  camera->fieldOfView = shot->lens.fieldOfView;
}
