/*
 * A keyboard test bench for a character, a cutscene and a villain. OnFirstFrame caches the
 * animator and lays out the screen rectangles; OnFrame polls for released keys and acts on
 * whichever parts are present. Most keys whose part is absent are silently ignored, while scene
 * reload and the rocket warning report it through ReportMissing. The OnClick methods feed
 * PlayerInput instead, and OnFrame does not call them.
 */
#include "game/world/devtest/test1.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/sequence/SequenceDirector.h"
#include "framework/ui/MapIndicator.h"
#include "framework/ui/View.h"
#include "game/flow/UIEnums.h"
#include "game/flow/screens/ViewCombat.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "game/world/PlayerInput.h"
#include "game/world/Villain.h"

using engine::Input;
using engine::KeyCode;

void test1::OnClickShoot() {
  if (PlayerInput* input = GetComponent<PlayerInput>()) input->SetShoot(true);
}

void test1::OnClickAim() {
  if (PlayerInput* input = GetComponent<PlayerInput>()) {
    // Aim and watch exclude each other: each of the two click handlers sets its own flag and
    // clears the other's.
    input->SetAim(true);
    input->SetWatch(false);
  }
}

void test1::OnClickWatch() {
  if (PlayerInput* input = GetComponent<PlayerInput>()) {
    input->SetWatch(true);
    input->SetAim(false);
  }
}

void test1::OnFirstFrame() {
  animator = GetComponent<engine::Animator>();
  // On a screen 1920 wide the half is 960, so `hs` runs from 760 to 1160, centred, and `label`
  // starts at 940.
  const float halfWidth = static_cast<float>(engine::Screen::Width()) * 0.5f;
  rect = engine::Rect(100.0f, 100.0f, 100.0f, 100.0f);
  hs = engine::Rect(halfWidth - 200.0f, 125.0f, 400.0f, 30.0f);
  label = engine::Rect(halfWidth - 20.0f, 155.0f, 50.0f, 30.0f);
  hor = 1.0f;
}

void test1::ReportMissing(const char* what) {
  // One flag serves every cause, so after a warning about the scene a missing combat screen is no
  // longer logged.
  if (reported_) return;
  reported_ = true;
  engine::Log::Warning(Name() + ": test1 has no " + what + " to act on; keys that need one do nothing",
                       &GetSceneObject());
}

void test1::ReloadScene() {
  engine::SceneLoader* loader = GetWorld().GetSystem<engine::SceneLoader>();
  // A missing loader is turned into -1, so a single test covers both that and a scene without a
  // build index. It also guarantees that `loader` is not null at the load below.
  const int index = loader != nullptr ? loader->ActiveSceneBuildIndex() : -1;
  if (index < 0) {
    ReportMissing("scene of the build list");
    return;
  }
  loader->LoadSceneAsync(index);
}

void test1::ShowRocketWarning() {
  // The cast gives null both when there is no view and when the view is of another type, so one
  // check is enough.
  auto* combat = dynamic_cast<ViewCombat*>(Daruvex::UI::View::Get(static_cast<int>(UIType::VIEW_COMBAT)));
  if (combat == nullptr) {
    ReportMissing("combat screen");
    return;
  }
  combat->DisplayRpgWarn();
}

void test1::OnFrame() {
  engine::Animator* anim = animator.Get();
  Npc* npc = GetComponent<Npc>();
  engine::SequenceDirector* director = cg.Get();
  if (Input::GetKeyUp(KeyCode::L)) ReloadScene();
  if (anim != nullptr) {
    if (Input::GetKeyUp(KeyCode::C)) anim->SetFloat("AgentPose", 1.0f);
    if (Input::GetKeyUp(KeyCode::S)) anim->SetFloat("AgentPose", 0.0f);
    if (Input::GetKeyUp(KeyCode::ALPHA3)) anim->SetTrigger("WaitEnd");
    if (Input::GetKeyUp(KeyCode::ALPHA9)) anim->SetFloat("Moving", 1.0f);
  }
  if (npc != nullptr) {
    if (Input::GetKeyUp(KeyCode::B)) npc->target.Reset();
    for (int i = 0; i < 3; ++i) {
      // This relies on the codes for 0, 1 and 2 being consecutive: i = 2 gives the 2 key and throw
      // index 2.
      if (Input::GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + i))) npc->Throw(i);
    }
    if (Input::GetKeyUp(KeyCode::KEYPAD_DIVIDE)) npc->agentState = AgentState::CRASH;
  }
  if (Input::GetKeyUp(KeyCode::SPACE)) ShowRocketWarning();
  if (Input::GetKeyUp(KeyCode::TAB)) {
    if (Player* player = GetComponent<Player>()) player->DodgeOut(false);
  }
  if (director != nullptr) {
    if (Input::GetKeyUp(KeyCode::KEYPAD_ENTER)) director->Play();
    // Jumps to the end of the sequence by moving its time, whereas the minus key stops it.
    if (Input::GetKeyUp(KeyCode::KEYPAD_PLUS)) director->SetTime(director->Duration());
    if (Input::GetKeyUp(KeyCode::KEYPAD_MINUS)) director->Stop();
  }
  if (Input::GetKeyUp(KeyCode::KEYPAD_MULTIPLY)) {
    if (Villain* v = villain.Get()) v->Release();
  }
}

// The animator, the rectangles and `hor` are left out, as OnFirstFrame sets them anew.
void test1::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "cg", cg);
  engine::VisitField(v, "villain", villain);
  engine::VisitField(v, "scale", scale);
  v.VisitLayerMask("layerMask", layerMask);
  engine::VisitField(v, "tex", tex);
  engine::VisitField(v, "tex1", tex1);
  engine::VisitField(v, "cube", cube);
  engine::VisitField(v, "indicators", indicators);
  engine::VisitField(v, "helicopter", helicopter);
  engine::VisitField(v, "playable", playable);
  engine::VisitField(v, "objs", objs);
  engine::VisitField(v, "_dstPos", _dstPos);
  engine::VisitField(v, "_dstDir", _dstDir);
  engine::VisitField(v, "_preAngle", _preAngle);
}
