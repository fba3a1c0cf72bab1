/*
 * Looks up members of a JSON object by key, fills C++ values from them and turns a misfit into a
 * logged, counted error instead of stopping. Lookups go through Member and conversions through
 * ReadJsonValue; problems end in Error, with At building the path for a nested member. The error
 * count is the only state that changes between calls.
 */
#include "engine/content/JsonRecordReader.h"

#include <algorithm>

#include "engine/content/ContentError.h"

namespace engine {

void JsonRecordReader::Error(const std::string& path, std::string_view message) {
  ++errors_;
  ReportContentError(file_, path, message);
}

void JsonRecordReader::Report(const JsonReadResult& result) {
  for (const JsonFieldIssue& issue : result.errors) Error(issue.path, issue.message);
  for (const std::string& key : result.unknownKeys) Error(key, "unknown field");
}

std::string JsonRecordReader::At(const std::string& path, std::string_view key) {
  if (path.empty()) return std::string(key);
  std::string at = path;
  at += '.';
  at += key;
  return at;
}

std::string JsonRecordReader::At(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// find gives end() for a value that is not an object, so such a value reads as having no members.
// The pointer refers into the document and is good only while that stays alive and unmodified.
const Json* JsonRecordReader::Member(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

template <class T>
bool JsonRecordReader::GetValue(const Json& object, const char* key, const std::string& path, T& out) {
  // Only a missing key counts as absent: an explicit null is a value, so for an int it is reported
  // as "expected an integer, got null".
  const Json* value = Member(object, key);
  if (value == nullptr) return true;
  std::optional<std::string> problem = ReadJsonValue(*value, out);
  if (!problem) return true;
  Error(At(path, key), *problem);
  return false;
}

bool JsonRecordReader::Get(const Json& object, const char* key, const std::string& path, bool& out) {
  return GetValue(object, key, path, out);
}
bool JsonRecordReader::Get(const Json& object, const char* key, const std::string& path, int& out) {
  return GetValue(object, key, path, out);
}
bool JsonRecordReader::Get(const Json& object, const char* key, const std::string& path, float& out) {
  return GetValue(object, key, path, out);
}
bool JsonRecordReader::Get(const Json& object, const char* key, const std::string& path, double& out) {
  return GetValue(object, key, path, out);
}
bool JsonRecordReader::Get(const Json& object, const char* key, const std::string& path, std::string& out) {
  return GetValue(object, key, path, out);
}

const Json* JsonRecordReader::List(const Json& object, const char* key, const std::string& path) {
  const Json* value = Member(object, key);
  if (value == nullptr) return nullptr;
  if (value->is_array()) return value;
  Error(At(path, key), KindProblem("an array", *value));
  return nullptr;
}

bool JsonRecordReader::ExpectObject(const Json& value, const std::string& path) {
  if (value.is_object()) return true;
  Error(path, KindProblem("an object", value));
  return false;
}

void JsonRecordReader::CheckKeys(const Json& object, const std::string& path,
                                 std::initializer_list<const char*> known) {
  // key() throws for iterators over an array or a plain value, so ExpectObject has to pass first.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
    if (!ok) Error(At(path, it.key()), "unknown key");
  }
}

}  // namespace engine
