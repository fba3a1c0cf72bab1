#pragma once
// Turns raw input into the player's operations. On a touch device the view turns and zooms by
// finger drags and pinches and the actions come from the combat display's buttons, whose clicks
// the UI flow turns into the request flags below; elsewhere the mouse turns and zooms, and keys
// and the mouse button raise the flags. Once per frame the axes are applied, then the requests
// are tried in the order reload, aim, shoot, watch, dodge.
//
// A request is one-shot: the check that tries it consumes it whether or not the player could act
// on it. Nothing is read or consumed while bullet time or a cutscene runs or after the combat.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Player;

class PlayerInput final : public engine::CopyableComponent<PlayerInput> {
 public:
  float Y() const { return _y; }
  void SetY(float y) { _y = y; }
  float X() const { return _x; }
  void SetX(float x) { _x = x; }
  float Zoom() const { return _zoom; }
  void SetZoom(float zoom) { _zoom = zoom; }
  bool Aim() const { return _aim; }
  void SetAim(bool aim) { _aim = aim; }
  bool Shoot() const { return _shoot; }
  void SetShoot(bool shoot) { _shoot = shoot; }
  bool Watch() const { return _watch; }
  void SetWatch(bool watch) { _watch = watch; }
  bool Reload() const { return _reload; }
  void SetReload(bool reload) { _reload = reload; }
  bool Dodge() const { return _dodge; }
  void SetDodge(bool dodge) { _dodge = dodge; }

  // Every axis 0, every request dropped.
  void Reset();

  void OnCreate() override;
  void OnFirstFrame() override { Reset(); }
  void OnFrame() override;

 private:
  // Bullet time, a cutscene or the end of the combat.
  bool InputDisabled(const Player& player) const;
  void ReadAxes();
  bool PointerOnScreenElement() const;
  void RunChecks(Player& player);

  engine::Ref<Player> _player;
  float _y = 0.0f;
  float _x = 0.0f;
  float _zoom = 0.0f;
  bool _aim = false;
  bool _shoot = false;
  bool _watch = false;
  bool _reload = false;
  bool _dodge = false;
};
