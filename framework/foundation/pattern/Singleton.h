#pragma once
// Base of managers placed in a scene: the component that was created last is the instance.
//
//   class SceneMgr : public Daruvex::Pattern::Singleton<SceneMgr> { ... };
//   if (auto* mgr = SceneMgr::Instance()) mgr->LoadScene("MainMenu");
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Daruvex::Pattern {

template <class T>
class Singleton : public engine::Component {
 public:
  // The instance whose creation hook ran last; null before any ran and once it is destroyed
  // (the handle is weak, so an unloaded scene never leaves a dangling manager behind).
  static T* Instance() { return instance_.Get(); }

 protected:
  Singleton() = default;
  Singleton(const Singleton& other) : engine::Component(other) {}

  // No duplicate check: a second instance simply takes over. Subclasses that need creation
  // work of their own call this first.
  void OnCreate() override { instance_ = engine::Ref<T>(static_cast<T*>(this)); }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Daruvex::Pattern
