#pragma once
// A clip asset's reference to an object of the scene that plays the sequence, kept as a path
// ("Stage/Henry") and resolved when the director builds its graph. A path to a component type
// resolves to the first such component on the object.
#include <string>

#include "engine/core/FieldVisitor.h"

namespace engine {

template <class T>
struct ExposedReference {
  std::string path;  // empty: no target

  ExposedReference() = default;
  explicit ExposedReference(std::string p) : path(std::move(p)) {}
  bool IsSet() const { return !path.empty(); }
};

// Documents write an exposed reference as its path.
template <class T>
void VisitField(FieldVisitor& v, const char* name, ExposedReference<T>& ref) {
  v.Visit(name, ref.path);
}

}  // namespace engine
