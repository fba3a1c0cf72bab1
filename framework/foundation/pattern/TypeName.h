#pragma once
// The simple class name of a type ("TransformTools" for Daruvex::Utilities::TransformTools):
// C++ has none, so a class may name itself with `static constexpr std::string_view kTypeName`;
// otherwise the demangled name is used without its namespaces.
#include <string>
#include <string_view>
#include <typeinfo>

namespace Daruvex::Pattern {

// The demangled name with every enclosing namespace or class removed (template arguments kept).
std::string SimpleNameOf(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
  if constexpr (requires { std::string_view(T::kTypeName); }) {
    return std::string(std::string_view(T::kTypeName));
  } else {
    return SimpleNameOf(typeid(T));
  }
}

}  // namespace Daruvex::Pattern
