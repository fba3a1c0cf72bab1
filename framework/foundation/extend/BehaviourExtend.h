#pragma once
// Activity of a component.

namespace engine {
class Component;
}

namespace Daruvex::Extend {

class BehaviourExtend {
 public:
  // Enabled and its object active in the hierarchy; false for a missing component.
  static bool IsActive(const engine::Component* behavior);
};

}  // namespace Daruvex::Extend
