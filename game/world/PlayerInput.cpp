#include "game/world/PlayerInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventSystem.h"
#include "framework/foundation/deviceinput/FingerTouch.h"
#include "game/world/BulletTime.h"
#include "game/world/Player.h"

void PlayerInput::Reset() {
  _x = _y = _zoom = 0.0f;
  _aim = _shoot = _watch = _reload = _dodge = false;
}

void PlayerInput::OnCreate() { _player = GetComponent<Player>(); }

bool PlayerInput::InputDisabled(const Player& player) const {
  const BulletTime* bulletTime = BulletTime::Instance();
  return (bulletTime != nullptr && bulletTime->InBulletTime()) || player.InCG || player.CombatFinished();
}

bool PlayerInput::PointerOnScreenElement() const {
  // A click on an on-screen button (Aim, Tasks, Home) is the button's, not a shot.
  const auto* pointers = GetWorld().GetSystem<engine::ui::PointerEventSystem>();
  return pointers != nullptr && pointers->IsPointerOverUI();
}

void PlayerInput::ReadAxes() {
  if (engine::Input::IsMobilePlatform()) {
    const auto* touch = Daruvex::DeviceInput::FingerTouch::Instance();
    // Fingers apart zoom in: the narrower view is the smaller field of view.
    _zoom = -touch->GetAxisZoom();
    _x = touch->GetAxisX();
    _y = touch->GetAxisY();
    return;
  }
  _zoom = engine::Input::GetAxis("Mouse ScrollWheel");
  _x = engine::Input::GetAxis("Mouse X");
  _y = engine::Input::GetAxis("Mouse Y");
  // Releases raise requests and never lower them; no key asks for a reload.
  if (engine::Input::GetKeyUp(engine::KeyCode::A)) _aim = true;
  if (engine::Input::GetKeyUp(engine::KeyCode::W)) _watch = true;
  if (engine::Input::GetMouseButtonUp(0) && !PointerOnScreenElement()) _shoot = true;
  if (engine::Input::GetKeyUp(engine::KeyCode::D)) _dodge = true;
}

void PlayerInput::OnFrame() {
  Player* player = _player.Get();
  if (player == nullptr || InputDisabled(*player)) return;
  ReadAxes();
  if (player->agentState == AgentState::HIT) return;
  const bool inCover = player->agentState == AgentState::DODGE || player->agentState == AgentState::DODGING;
  if (!inCover) {
    player->CamRotate(_x, _y);
    player->CamZoom(_zoom);
  }
  RunChecks(*player);
}

void PlayerInput::RunChecks(Player& player) {
  if (_reload) {
    player.Reload();
    _reload = false;
  }
  if (_aim) {
    if (player.agentState == AgentState::DODGE) {
      player.DodgeOut(true);
    } else {
      player.Aim();
    }
    _aim = false;
  }
  if (_shoot) {
    player.Shoot();
    _shoot = false;
  }
  if (_watch) {
    if (player.HasDodgeObj() && player.agentState == AgentState::DODGE) {
      player.DodgeOut(false);
    } else {
      player.Watch();
    }
    _watch = false;
  }
  // Without a cover the request waits: a stage without one never consumes it.
  if (_dodge && player.HasDodgeObj()) {
    if (player.agentState == AgentState::COMBAT) player.Watch();
    player.DodgeIn();
    _dodge = false;
  }
}
