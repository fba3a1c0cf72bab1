// The hooks by which cutscenes and bullet time take the player's view and give it back.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/sequence/SequenceDirector.h"
#include "framework/ui/View.h"
#include "game/flow/UIEnums.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ViewCombat.h"
#include "game/world/Player.h"

namespace {

// Takes a message from its type's pool only when there is a UI to send it to; otherwise nothing
// happens.
template <class Msg>
void Send() {
  if (UIFacadeComponent* ui = UIFacadeComponent::Instance()) ui->SendMsg(Msg::pool.Get());
}

}  // namespace

// The cast gives null both for a missing view and for one of another type, and then nothing
// changes.
void Player::ShowCombatDisplay(bool show) {
  auto* combat = dynamic_cast<ViewCombat*>(Daruvex::UI::View::Get(static_cast<int>(UIType::VIEW_COMBAT)));
  if (combat == nullptr) return;
  if (show) {
    combat->Show();
  } else {
    combat->Hide();
  }
}

void Player::OnBeginBulletTime() {
  if (engine::Camera* cam = mainCam.Get()) cam->SetEnabled(false);
  // Deactivates the object and leaves the stance alone, so the player is still aiming when bullet
  // time ends.
  SetGunCameraActive(false);
}

void Player::OnEndBulletTime() {
  if (engine::Camera* cam = mainCam.Get()) cam->SetEnabled(true);
  SetGunCameraActive(true);
}

// The remembered director also tells OnEndCG which way to undo this. Without one the main camera
// stays enabled, and only the vignette and the combat display go.
void Player::OnBeginCG(engine::SequenceDirector* cutscene, float skipDstTime) {
  if (cutscene != nullptr) {
    if (engine::Camera* cam = mainCam.Get()) cam->SetEnabled(false);
    director = cutscene;
    directorSkipDstTime = skipDstTime;
    Send<MsgBeginCG>();
  } else {
    if (agentState == AgentState::COMBAT) SetVignette(false);
    ShowCombatDisplay(false);
  }
  InCG = true;
  SetGunCameraActive(false);
}

// Resetting the handle matters beyond this call: SkipCG then does nothing, and a later begin
// without a director is ended by the other branch.
void Player::OnEndCG() {
  if (director) {
    director.Reset();
    Send<MsgEndCG>();
  } else {
    // Only an aiming player had the vignette, so only COMBAT gets it back.
    if (agentState == AgentState::COMBAT) SetVignette(true);
    ShowCombatDisplay(true);
  }
  InCG = false;
  if (engine::Camera* cam = mainCam.Get()) cam->SetEnabled(true);
  SetGunCameraActive(true);
  if (engine::Animator* animator = Animator(); animator != nullptr && !animator->Enabled()) animator->SetEnabled(true);
  if (engine::AudioSource* audio = AudioSource(); audio != nullptr && !audio->Enabled()) audio->SetEnabled(true);
}

// Moves the time only; InCG, the cameras and the director stay as they are until OnEndCG.
void Player::SkipCG() {
  engine::SequenceDirector* cutscene = director.Get();
  if (cutscene == nullptr) return;
  cutscene->SetTime(directorSkipDstTime == 0.0f ? cutscene->Duration() : static_cast<double>(directorSkipDstTime));
}

void Player::DisplayStageName() { Send<MsgDisplayStageName>(); }

engine::Camera* Player::MainCam() const { return mainCam.Get(); }
