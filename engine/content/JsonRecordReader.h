#pragma once
// Reading a JSON document by hand, for documents the field visitor cannot describe (names of
// enumerators, entries of a registered type, broken entries left out while the rest is read):
// the build list, animator controllers, sequences. Members are looked up by key and filled by
// the field reader's own value rules (JsonValue.h); every problem is logged as
// "FILE: PATH: problem", PATH being the place inside the document ("layers[0].states[2].loop"),
// as the scene and template reader does.
//
//   JsonRecordReader in(file);
//   if (!in.ExpectObject(document, "")) return;
//   in.CheckKeys(document, "", {"name", "layers"});
//   in.Get(document, "name", "", out.name);
//   if (const Json* layers = in.List(document, "layers", "")) ...
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/JsonFields.h"
#include "engine/content/JsonValue.h"

namespace engine {

class JsonRecordReader {
 public:
  explicit JsonRecordReader(std::string file) : file_(std::move(file)) {}

  const std::string& File() const { return file_; }
  // Problems reported so far.
  int ErrorCount() const { return errors_; }
  void Error(const std::string& path, std::string_view message);
  // The problems of a field-visitor read, each at its own path; keys no field claimed are
  // reported as "unknown field".
  void Report(const JsonReadResult& result);

  // Paths inside the document: At("layers[0]", "name") is "layers[0].name", At("", "name") is
  // "name", At("layers", 2) is "layers[2]".
  static std::string At(const std::string& path, std::string_view key);
  static std::string At(const std::string& path, std::size_t index);

  // Member `key` of `object`; null when absent.
  static const Json* Member(const Json& object, const char* key);

  // Fills `out` from member `key` of `object` (at `path`) when present. False, with the problem
  // reported and `out` as it was, when the value does not fit; true when it fits or is absent.
  bool Get(const Json& object, const char* key, const std::string& path, bool& out);
  bool Get(const Json& object, const char* key, const std::string& path, int& out);
  bool Get(const Json& object, const char* key, const std::string& path, float& out);
  bool Get(const Json& object, const char* key, const std::string& path, double& out);
  bool Get(const Json& object, const char* key, const std::string& path, std::string& out);

  // The array member `key`: null when absent, or when it is no array (reported).
  const Json* List(const Json& object, const char* key, const std::string& path);
  // True for an object; anything else is reported at `path`.
  bool ExpectObject(const Json& value, const std::string& path);
  // Reports every key of `object` that is not `known` as "PATH.KEY: unknown key".
  void CheckKeys(const Json& object, const std::string& path, std::initializer_list<const char*> known);

 private:
  template <class T>
  bool GetValue(const Json& object, const char* key, const std::string& path, T& out);

  std::string file_;
  int errors_ = 0;
};

// The enumerator that `name` names in a table of {name, enumerator} pairs; none for other names.
template <class E, std::size_t N>
std::optional<E> EnumByName(std::string_view name, const std::pair<const char*, E> (&table)[N]) {
  for (const auto& [n, e] : table) {
    if (name == n) return e;
  }
  return std::nullopt;
}

}  // namespace engine
