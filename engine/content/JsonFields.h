#pragma once
// Reflected objects to and from JSON, driven by their VisitFields walk.
//
// Writing puts the fields in visit order. Reading overlays the keys present onto the object's
// current values (its defaults), ignores keys no field claims, replaces whole lists, and records
// an error naming the field for every value that does not fit; such a field keeps its value.
//
// Encodings: bool, numbers and strings as themselves; enumerations and layer masks as integers;
// Vector2/3/4 and Quaternion as {"x","y"[,"z"[,"w"]]}; Color as {"r","g","b","a"}; an animation
// curve as {"keys":[{"time","value","inTangent","outTangent"}...],"preWrapMode","postWrapMode"};
// records as objects; lists and arrays as arrays; references through a JsonRefCodec (null without).
#include <optional>
#include <string>
#include <vector>

#include "engine/content/JsonValue.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// How reference fields are written and read; documents name their targets by path.
class JsonRefCodec {
 public:
  virtual ~JsonRefCodec() = default;
  virtual Json Write(const RefBase& ref, const RefTarget& target) = 0;
  // Binds `ref` from `value` (now, or later when the target is not built yet). Returns an error
  // message when the value cannot name a target.
  virtual std::optional<std::string> Read(const Json& value, RefBase& ref, const RefTarget& target,
                                          const std::string& fieldPath) = 0;
};

struct JsonFieldIssue {
  std::string path;     // "weapons[1].damage"
  std::string message;  // "expected a number, got string"
};

struct JsonReadResult {
  std::vector<JsonFieldIssue> errors;      // values that did not fit their fields
  std::vector<std::string> unknownKeys;    // paths of keys no field claimed
  bool Ok() const { return errors.empty(); }
  // "field 'a.b': message; field 'c': message"
  std::string Message() const;
};

class JsonFieldWriter : public FieldVisitor {
 public:
  explicit JsonFieldWriter(JsonRefCodec* refs = nullptr) : refs_(refs) {}

  // The object's fields as one JSON object.
  Json Write(Reflected& object);

  void Visit(const char* name, bool& value) override;
  void Visit(const char* name, int& value) override;
  void Visit(const char* name, float& value) override;
  void Visit(const char* name, double& value) override;
  void Visit(const char* name, std::string& value) override;
  void Visit(const char* name, Vector2& value) override;
  void Visit(const char* name, Vector3& value) override;
  void Visit(const char* name, Vector4& value) override;
  void Visit(const char* name, Quaternion& value) override;
  void Visit(const char* name, Color& value) override;
  void Visit(const char* name, AnimationCurve& value) override;
  void VisitEnum(const char* name, int& value) override;
  void VisitLayerMask(const char* name, uint32_t& mask) override;
  void VisitRef(const char* name, RefBase& ref, const RefTarget& target) override;
  void VisitRecord(const char* name, Reflected& record) override;
  void VisitList(const char* name, ListAccess& list) override;

 protected:
  // Stores a value under `name` in the current object, or appends it inside a list.
  void Put(const char* name, Json value);

 private:
  Json* current_ = nullptr;
  JsonRefCodec* refs_;
};

class JsonFieldReader : public FieldVisitor {
 public:
  explicit JsonFieldReader(JsonRefCodec* refs = nullptr) : refs_(refs) {}

  // Overlays `source` (which must be an object) onto the object's fields.
  JsonReadResult Read(const Json& source, Reflected& object, const std::string& rootPath = "");

  void Visit(const char* name, bool& value) override;
  void Visit(const char* name, int& value) override;
  void Visit(const char* name, float& value) override;
  void Visit(const char* name, double& value) override;
  void Visit(const char* name, std::string& value) override;
  void Visit(const char* name, Vector2& value) override;
  void Visit(const char* name, Vector3& value) override;
  void Visit(const char* name, Vector4& value) override;
  void Visit(const char* name, Quaternion& value) override;
  void Visit(const char* name, Color& value) override;
  void Visit(const char* name, AnimationCurve& value) override;
  void VisitEnum(const char* name, int& value) override;
  void VisitLayerMask(const char* name, uint32_t& mask) override;
  void VisitRef(const char* name, RefBase& ref, const RefTarget& target) override;
  void VisitRecord(const char* name, Reflected& record) override;
  void VisitExtension(const char* name, ExtensionField& field) override;
  void VisitList(const char* name, ListAccess& list) override;

 protected:
  // Reads `record` from the object `j` (absent when null).
  void ReadRecord(const char* name, const Json* j, Reflected& record);
  // The value for field `name`, or null when the key is absent (the field keeps its value).
  const Json* Find(const char* name);
  std::string PathOf(const char* name) const;
  void Fail(const char* name, std::string message);

 private:
  struct Level {
    const Json* object;
    std::vector<std::string> claimed;
  };
  template <class T>
  void ReadScalar(const char* name, T& value);
  template <class V>
  void ReadVector(const char* name, V& value, const char* const* keys, int count);
  void CloseLevel();

  std::vector<Level> levels_;
  std::vector<std::string> path_;  // prefix segments, e.g. "weapons[1]"
  const Json* element_ = nullptr;  // the array element the next visit reads
  std::string elementName_;
  JsonRefCodec* refs_;
  JsonReadResult result_;
};

// Shorthands over the two visitors.
Json WriteJson(Reflected& object, JsonRefCodec* refs = nullptr);
JsonReadResult ReadJson(const Json& source, Reflected& object, JsonRefCodec* refs = nullptr);
// Parses `text` then reads it; a syntax error is reported as an issue at path "".
JsonReadResult ReadJsonText(const std::string& text, Reflected& object, JsonRefCodec* refs = nullptr);

// The dotted path of field `name` under the prefix segments: {"weapons", "[1]"} + "damage" gives
// "weapons[1].damage"; a null or empty name gives the prefix alone.
std::string FieldPath(const std::vector<std::string>& prefix, const char* name);

}  // namespace engine
