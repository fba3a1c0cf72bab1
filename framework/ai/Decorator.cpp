/*
 * Ticks the only child and passes its status through the subclass's Decorate.
 */
#include "framework/ai/Decorator.h"

namespace Daruvex::AI::BT {

TaskStatus Decorator::Run() {
  if (_children.empty()) return TaskStatus::IGNORED;
  return Decorate(_children.front()->OnUpdate());
}

}  // namespace Daruvex::AI::BT
