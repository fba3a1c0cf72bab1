#pragma once
// Run-time types by class name: documents name the classes they hold ("Daruvex.AI.BT.Sequence",
// a bare game name) and the registry makes them. Each library registers its types by an explicit
// RegisterTypes(registry) call at start-up; static self-registration would be dropped by the
// linker from static libraries.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

class TypeRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Reflected>()>;

  // The process-wide registry that start-up fills and loaders read.
  static TypeRegistry& Global();

  // Registers T under `name`. A name already taken, or a type already registered under another
  // name, is a programming error (std::logic_error).
  template <class T>
    requires(std::is_base_of_v<Reflected, T> && std::is_default_constructible_v<T>)
  void Register(std::string name) {
    Register(std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
  }
  void Register(std::string name, std::type_index type, Factory factory);

  bool Contains(std::string_view name) const;
  // A new default-constructed instance; null for an unknown name.
  std::unique_ptr<Reflected> Create(std::string_view name) const;
  // A new instance when the name is known and the type derives from T; null otherwise.
  template <class T>
  std::unique_ptr<T> CreateAs(std::string_view name) const {
    std::unique_ptr<Reflected> r = Create(name);
    if (auto* t = dynamic_cast<T*>(r.get())) {
      r.release();
      return std::unique_ptr<T>(t);
    }
    return nullptr;
  }

  // The name the object's dynamic type was registered under; none when unregistered.
  std::optional<std::string_view> NameOf(const Reflected& object) const;
  std::optional<std::string_view> NameOf(std::type_index type) const;
  template <class T>
  std::optional<std::string_view> NameOf() const {
    return NameOf(std::type_index(typeid(T)));
  }

  // Every registered name, in registration order.
  const std::vector<std::string>& Names() const { return names_; }
  void Clear();

 private:
  struct Entry {
    std::type_index type;
    Factory factory;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> byName_;
  std::unordered_map<std::type_index, std::string> byType_;
  std::vector<std::string> names_;
};

}  // namespace engine
