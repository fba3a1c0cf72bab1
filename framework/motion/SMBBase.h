#pragma once
// Bases of behaviours on animator states that work on a data component of their character.
// SMBBase<T> finds its `data` each time its state is entered: the first T on the animator's
// object or its ancestors (none when there is no such component).
//
//   struct SwingData : SMBDataBase { float reach = 1.0f; };
//   class SwingBehaviour : public SMBBase<SwingData> { ... data->reach ... };
#include <type_traits>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Daruvex::Anim::SMB {

// The base of the data components that state behaviours find on their character.
class SMBDataBase : public engine::Component {
 protected:
  SMBDataBase() = default;
  SMBDataBase(const SMBDataBase& other) : engine::Component(other) {}
};

// SMBBase<> is the untyped base of every framework state behaviour; SMBBase<T> the one with data.
template <class T = void>
class SMBBase;

template <>
class SMBBase<void> : public engine::StateBehaviour {
 protected:
  SMBBase() = default;
};

template <class T>
class SMBBase : public SMBBase<void> {
  static_assert(std::is_base_of_v<SMBDataBase, T>, "a state behaviour's data derives from SMBDataBase");

 public:
  engine::Ref<T> data;

  void OnEnter(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) override {
    SMBBase<void>::OnEnter(animator, stateInfo, layerIndex);
    data = animator.GetComponentInParent<T>();
  }

 protected:
  SMBBase() = default;
};

}  // namespace Daruvex::Anim::SMB
