#pragma once
// What a clip asset sees while the director builds its graph: the director and the scene lookup
// of exposed references.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"

namespace engine {

class SequenceDirector;

class ClipGraphContext {
 public:
  ClipGraphContext(SequenceDirector& director, std::string_view sequenceName, std::string_view clipName)
      : director_(director), sequenceName_(sequenceName), clipName_(clipName) {}

  SequenceDirector& Director() const { return director_; }

  // The object at `path`, active or not: first in the director's own scene, then in every other
  // loaded scene. A path that names nothing is an error; null then.
  SceneObject* ResolveObject(std::string_view path, std::string_view field = {}) const;

  // The target of an exposed reference: the object, or its first component of type T. Empty
  // references give null quietly; one whose target is missing is logged as an error.
  template <class T>
  T* Resolve(const ExposedReference<T>& ref, std::string_view field = {}) const {
    if (!ref.IsSet()) return nullptr;
    SceneObject* object = ResolveObject(ref.path, field);
    if (object == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      T* component = object->GetComponent<T>();
      if (component == nullptr) ReportMissingComponent(ref.path, field, std::type_index(typeid(T)));
      return component;
    }
  }

 private:
  void ReportMissingComponent(std::string_view path, std::string_view field, std::type_index type) const;
  std::string Where(std::string_view field) const;

  SequenceDirector& director_;
  std::string sequenceName_;
  std::string clipName_;
};

}  // namespace engine
