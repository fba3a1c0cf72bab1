/*
 * Maps class names to factories and types back to names, so that objects can be made from a name
 * and named again. Register fills three containers that must stay in step, Create and NameOf only
 * read them, and Clear empties them together.
 */
#include "engine/content/TypeRegistry.h"

#include <stdexcept>

namespace engine {

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Register(std::string name, std::type_index type, Factory factory) {
  // All checks come before the first insertion, so a rejected call leaves the registry unchanged.
  if (name.empty()) throw std::logic_error("TypeRegistry: a type needs a name");
  if (!factory) throw std::logic_error("TypeRegistry: no factory for '" + name + "'");
  if (byName_.contains(name)) throw std::logic_error("TypeRegistry: '" + name + "' is registered twice");
  if (auto it = byType_.find(type); it != byType_.end()) {
    throw std::logic_error("TypeRegistry: '" + name + "' names a type already registered as '" + it->second + "'");
  }
  byType_.emplace(type, name);
  names_.push_back(name);
  byName_.emplace(std::move(name), Entry{type, std::move(factory)});
}

bool TypeRegistry::Contains(std::string_view name) const { return byName_.find(name) != byName_.end(); }

std::unique_ptr<Reflected> TypeRegistry::Create(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  return it->second.factory();
}

std::optional<std::string_view> TypeRegistry::NameOf(const Reflected& object) const {
  // typeid gives the dynamic type and the match is exact: an unregistered subclass of a registered
  // type has no name.
  return NameOf(std::type_index(typeid(object)));
}

std::optional<std::string_view> TypeRegistry::NameOf(std::type_index type) const {
  auto it = byType_.find(type);
  if (it == byType_.end()) return std::nullopt;
  // The view points into byType_ and dangles after Clear.
  return std::string_view(it->second);
}

void TypeRegistry::Clear() {
  byName_.clear();
  byType_.clear();
  names_.clear();
}

}  // namespace engine
