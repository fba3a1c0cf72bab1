#pragma once
// Turn-based combat in a scene: numbered turns over the participants that joined while the
// manager was idle, one participant after another by priority (higher first; equal ones by
// instance id, larger first), each waited for until its turn is complete, with a pause after each
// participant and after each turn. The judge, asked after every participant, ends the combat.
//
//   mgr.Join(knight); mgr.Join(orc); mgr.onResultJudge = [&] { return orc.IsQuit() ? 1 : 0; };
//   mgr.StartCombat();
//
// The turns run as a routine of the manager; StopCombat ends it wherever it is, and StartCombat
// is ignored while one runs.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "framework/ai/turnbased/TurnBasedClient.h"

namespace Daruvex::TurnBased {

template <class T>
class TurnBasedMgr : public engine::Component {
  static_assert(std::is_base_of_v<TurnBasedClient, T>, "participants are turn-based clients");

 public:
  // Designer fields.
  float clientInterval = 1.0f;  // seconds of pause after each participant's turn
  float turnInterval = 2.0f;    // seconds of pause after each turn

  std::function<void()> onCombatBegin;
  std::function<void(int)> onTurnBegin;  // with the turn's number
  std::function<void(int)> onTurnEnd;
  std::function<void()> onCombatEnd;     // the judge ended the combat
  std::function<int()> onResultJudge;    // 0 while the combat goes on

  // The current turn's number: from 1, never reset.
  int TurnID() const { return turnId_; }
  bool IsActive() const { return _active; }
  // The participant whose turn runs now, or null.
  T* CurClient() const { return _curClient.Get(); }
  // In this turn's order.
  const std::vector<engine::Ref<T>>& Clients() const { return _clients; }

  // Only while no combat runs.
  void Join(T& client) {
    if (!_active) _clients.push_back(engine::Ref<T>(client));
  }
  void StartCombat();
  // Ends the combat at once: the turn routine stops and the participants are let go.
  void StopCombat();
  bool IsCombatOver() const { return onResultJudge && onResultJudge() != 0; }

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "clientInterval", clientInterval);
    engine::VisitField(v, "turnInterval", turnInterval);
  }

 private:
  engine::Routine TurnRoutine(int combat);
  void OnTurnBegin();
  // Whether this combat still runs: StopCombat starts a new count, so a routine that called out
  // to code that stopped it sees so before it goes on.
  bool Running(int combat) const { return combat == combat_; }

  bool _active = false;
  int turnId_ = 0;
  std::vector<engine::Ref<T>> _clients;
  engine::Ref<T> _curClient;
  engine::RoutineHandle routine_;
  int combat_ = 0;
  bool starting_ = false;  // inside StartCombat, before the routine's handle is known
};

template <class T>
void TurnBasedMgr<T>::StartCombat() {
  if (starting_ || (_active && GetWorld().Routines().IsRunning(routine_))) return;
  starting_ = true;
  _active = true;
  const int combat = ++combat_;
  if (onCombatBegin) onCombatBegin();
  // The routine's first step runs inside the start, and may already end the combat.
  engine::RoutineHandle handle;
  if (Running(combat)) handle = StartRoutine(TurnRoutine(combat));
  if (Running(combat)) routine_ = handle;
  starting_ = false;
}

template <class T>
void TurnBasedMgr<T>::StopCombat() {
  _active = false;
  _clients.clear();
  _curClient = nullptr;
  ++combat_;
  if (routine_) {
    StopRoutine(routine_);
    routine_ = {};
  }
}

template <class T>
void TurnBasedMgr<T>::OnTurnBegin() {
  ++turnId_;
  for (const engine::Ref<T>& ref : _clients) {
    if (T* c = ref.Get()) c->turnCompleted = c->IsQuit();  // those who left count as done
  }
  // Participants that are gone go last, in any order.
  std::sort(_clients.begin(), _clients.end(), [](const engine::Ref<T>& ra, const engine::Ref<T>& rb) {
    const T* a = ra.Get();
    const T* b = rb.Get();
    if (a == nullptr || b == nullptr) return a != nullptr && b == nullptr;
    if (a->priority != b->priority) return a->priority > b->priority;
    return a->GetInstanceID() > b->GetInstanceID();
  });
  if (onTurnBegin) onTurnBegin(turnId_);
}

template <class T>
engine::Routine TurnBasedMgr<T>::TurnRoutine(int combat) {
  for (;;) {
    OnTurnBegin();
    if (!Running(combat)) co_return;
    // By index: the list stays put while this combat runs (joins wait for the next one).
    for (std::size_t i = 0; i < _clients.size(); ++i) {
      const engine::Ref<T> client = _clients[i];
      if (!client || client->turnCompleted || client->turnSkip) continue;
      _curClient = client;
      client->OnExecute(turnId_);
      if (!Running(combat)) co_return;
      while (client && !client->turnCompleted) co_await engine::EndOfFrame{};
      _curClient = nullptr;
      if (IsCombatOver()) {
        if (onCombatEnd) onCombatEnd();
        if (Running(combat)) StopCombat();
        co_return;
      }
      if (!Running(combat)) co_return;
      co_await engine::WaitSeconds{clientInterval};
    }
    if (onTurnEnd) onTurnEnd(turnId_);
    if (!Running(combat)) co_return;
    co_await engine::WaitSeconds{turnInterval};
  }
}

}  // namespace Daruvex::TurnBased
