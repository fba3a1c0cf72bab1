#pragma once
// A developer's keyboard test of a character in a test scene; nothing else refers to it. On a key's
// release, on the component's own object: Space sends the navigation agent to `target`, 1 kills
// the character ("RndVal" drawn from 0 to 5 and "Dead", HIT, its AI closed), 0 sets the animator's
// "Moving" to 0 and 2 triggers "Shoot".
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class test : public engine::CopyableComponent<test> {
 public:
  // A record with one field, made with the component.
  struct Data : engine::Reflected {
    int a = 0;
    void VisitFields(engine::FieldVisitor& v) override;
  };

  int _a = 0;
  std::function<void(int)> _setter;  // called by SetA; before the first frame it copies _a into data.a
  Data data;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> head;
  engine::Ref<engine::Transform> targetPointer;
  engine::Ref<engine::Transform> _muzzle;
  engine::Ref<engine::Transform> _spine;
  engine::Ref<engine::Animator> animator;  // the object's own, found before the first frame
  bool adjust = false;

  int A() const { return _a; }
  // Stores the value and hands it to _setter.
  void SetA(int value);

  // Switches the object's navigation agent on and sends it to `target`.
  void Run();

  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  // The target's position as the agent's destination; false (logged once) without an agent or target.
  bool SendAgentToTarget();

  bool reported_ = false;
};
