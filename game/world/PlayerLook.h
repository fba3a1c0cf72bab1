#pragma once
// The camera look that LookAt and LookAtAlertman share: for `_duration` seconds the player is in
// cutscene mode with a narrow view (`_fov`) and turns toward a focus point; then the view and the
// control are given back. A look cut short by the tree (a parent ending it) gives them back too.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

class Player;

class PlayerLookImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  float _fov = 20.0f;
  float _duration = 0.0f;

  explicit PlayerLookImpl(const char* taskName) : _taskName(taskName) {}
  void OnAwake() override;
  void OnEnd() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // Takes the view, toward `_focus`; false (nothing done) without a player.
  bool BeginLook();
  // RUNNING while the look lasts, turning the player; then SUCCESS with the view given back.
  // FAILURE when no look was begun.
  Daruvex::AI::BT::TaskStatus RunLook();

  float _preFov = 0.0f;
  engine::Vector3 _focus{0.0f};
  float _finishTimer = 0.0f;
  engine::Ref<Player> _player;

 private:
  void EndLook();
  const char* _taskName;  // for the log
  bool _looking = false;
};
