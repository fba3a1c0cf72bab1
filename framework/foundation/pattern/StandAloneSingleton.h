#pragma once
// Base of services nobody places: the first read of Instance() creates a hidden object named
// after the class, carrying the service and kept across scene loads; if it is ever destroyed,
// the next read creates a fresh one.
//
// A service's creation hook must not read its own Instance(): the handle is stored only after
// the component (and so its hook) has been created.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/foundation/pattern/TypeName.h"

namespace Daruvex::Pattern {

template <class T>
class StandAloneSingleton : public engine::Component {
 public:
  // Null only when there is no world to create the service in.
  static T* Instance() {
    if (T* existing = inst_.Get()) return existing;
    engine::World* world = engine::World::Current();
    if (world == nullptr) {
      engine::Log::Error("StandAloneSingleton: no world to create " + SimpleTypeName<T>() + " in");
      return nullptr;
    }
    engine::SceneObject& object = world->CreateObject(SimpleTypeName<T>());
    T& service = object.AddComponent<T>();
    object.SetHideFlags(engine::HideFlags::HIDE_IN_HIERARCHY);
    world->KeepAcrossSceneLoads(object);
    // Only this step registers a service: one placed by hand stays unregistered.
    inst_ = engine::Ref<T>(&service);
    return &service;
  }

 protected:
  StandAloneSingleton() = default;
  StandAloneSingleton(const StandAloneSingleton& other) : engine::Component(other) {}

 private:
  static inline engine::Ref<T> inst_;
};

}  // namespace Daruvex::Pattern
