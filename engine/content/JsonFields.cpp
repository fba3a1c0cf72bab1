/*
 * Turns reflected objects into JSON and lays JSON back over them, both driven by the object's own
 * VisitFields walk. The writer keeps a pointer to the container being filled, swaps it while it
 * descends into a record or list, and stores the finished child in the parent afterwards. The
 * reader keeps a stack of open JSON objects with the keys asked for in each, a parallel stack of
 * path segments for messages, and a one-shot pointer to the list element being read. Problems are
 * collected in the result instead of stopping the walk, so one bad field does not hide the next.
 * The reader holds pointers into the source document, which must stay alive and unchanged until
 * the read returns.
 */
#include "engine/content/JsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The shortest decimal text that reads back as the same float, so documents show 0.1, not
// 0.10000000149011612.
double FloatForJson(float f) {
  // Infinity and NaN have no decimal form to shorten, so they skip the text round trip.
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), f);
  if (ec != std::errc()) return static_cast<double>(f);
  // Starts from the plain widening, so d holds a usable value whatever the parse below does.
  double d = static_cast<double>(f);
  std::from_chars(buf, end, d);  // locale-independent, unlike strtod
  return d;
}

// Reads count consecutive floats from v; count must not exceed the four names in the table.
Json VectorJson(const float* v, int count) {
  static const char* const kKeys[] = {"x", "y", "z", "w"};
  Json j = Json::object();
  for (int i = 0; i < count; ++i) j[kKeys[i]] = FloatForJson(v[i]);
  return j;
}

const char* const kVectorKeys[] = {"x", "y", "z", "w"};
const char* const kColorKeys[] = {"r", "g", "b", "a"};

}  // namespace

// A segment starting with '[' attaches without a dot, so {"grid", "[2]"} and "x" give "grid[2].x".
// Segments must not be empty, because front() is called on each one after the first.
std::string FieldPath(const std::vector<std::string>& prefix, const char* name) {
  std::string p;
  for (const std::string& s : prefix) {
    if (!p.empty() && s.front() != '[') p += '.';
    p += s;
  }
  if (name != nullptr && *name != '\0') {
    if (!p.empty()) p += '.';
    p += name;
  }
  return p;
}

// An issue with an empty path, such as a syntax error, is shown as its bare message without the
// "field" prefix.
std::string JsonReadResult::Message() const {
  std::string text;
  for (const JsonFieldIssue& e : errors) {
    if (!text.empty()) text += "; ";
    text += e.path.empty() ? e.message : "field '" + e.path + "': " + e.message;
  }
  return text;
}

// ---- Writer -----------------------------------------------------------------------------

Json JsonFieldWriter::Write(Reflected& object) {
  Json root = Json::object();
  // The previous target is put back at the end, so current_ never keeps pointing at the local root
  // after the return.
  Json* saved = current_;
  current_ = &root;
  object.VisitFields(*this);
  current_ = saved;
  return root;
}

// The kind of the current container decides how a value is stored: inside a list the name is
// ignored and order alone places the value. Outside a Write there is no container and the value is
// dropped.
void JsonFieldWriter::Put(const char* name, Json value) {
  if (current_ == nullptr) return;
  if (current_->is_array()) {
    current_->push_back(std::move(value));
  } else {
    (*current_)[name] = std::move(value);
  }
}

void JsonFieldWriter::Visit(const char* name, bool& value) { Put(name, value); }
void JsonFieldWriter::Visit(const char* name, int& value) { Put(name, value); }
void JsonFieldWriter::Visit(const char* name, float& value) { Put(name, FloatForJson(value)); }
void JsonFieldWriter::Visit(const char* name, double& value) { Put(name, value); }
void JsonFieldWriter::Visit(const char* name, std::string& value) { Put(name, value); }
// Passing &value.x relies on the vector's components lying next to each other in memory, x first.
void JsonFieldWriter::Visit(const char* name, Vector2& value) { Put(name, VectorJson(&value.x, 2)); }
void JsonFieldWriter::Visit(const char* name, Vector3& value) { Put(name, VectorJson(&value.x, 3)); }
void JsonFieldWriter::Visit(const char* name, Vector4& value) { Put(name, VectorJson(&value.x, 4)); }
void JsonFieldWriter::Visit(const char* name, Quaternion& value) {
  // Copied by name into x, y, z, w order, so the output does not depend on how the quaternion is
  // laid out in memory.
  const float v[] = {value.x, value.y, value.z, value.w};
  Put(name, VectorJson(v, 4));
}
void JsonFieldWriter::Visit(const char* name, Color& value) {
  Json j = Json::object();
  j["r"] = FloatForJson(value.r);
  j["g"] = FloatForJson(value.g);
  j["b"] = FloatForJson(value.b);
  j["a"] = FloatForJson(value.a);
  Put(name, std::move(j));
}
void JsonFieldWriter::Visit(const char* name, AnimationCurve& value) {
  Json keys = Json::array();
  for (const Keyframe& k : value.Keys()) {
    Json kj = Json::object();
    kj["time"] = FloatForJson(k.time);
    kj["value"] = FloatForJson(k.value);
    kj["inTangent"] = FloatForJson(k.inTangent);
    kj["outTangent"] = FloatForJson(k.outTangent);
    keys.push_back(std::move(kj));
  }
  Json j = Json::object();
  j["keys"] = std::move(keys);
  j["preWrapMode"] = static_cast<int>(value.preWrapMode);
  j["postWrapMode"] = static_cast<int>(value.postWrapMode);
  Put(name, std::move(j));
}
void JsonFieldWriter::VisitEnum(const char* name, int& value) { Put(name, value); }
void JsonFieldWriter::VisitLayerMask(const char* name, uint32_t& mask) { Put(name, mask); }
// Without a codec a reference is written as null, which is also the one value the reader accepts
// without a codec.
void JsonFieldWriter::VisitRef(const char* name, RefBase& ref, const RefTarget& target) {
  Put(name, refs_ != nullptr ? refs_->Write(ref, target) : Json());
}
void JsonFieldWriter::VisitRecord(const char* name, Reflected& record) {
  Json sub = Json::object();
  Json* saved = current_;
  current_ = &sub;
  record.VisitFields(*this);
  // The parent must be current again before Put, or the record would be stored into itself instead
  // of its owner.
  current_ = saved;
  Put(name, std::move(sub));
}
void JsonFieldWriter::VisitList(const char* name, ListAccess& list) {
  Json array = Json::array();
  Json* saved = current_;
  // While the array is current, whatever the element visit puts is appended, so the elements keep
  // their list order.
  current_ = &array;
  for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(*this, i);
  current_ = saved;
  Put(name, std::move(array));
}

// ---- Reader -----------------------------------------------------------------------------

JsonReadResult JsonFieldReader::Read(const Json& source, Reflected& object, const std::string& rootPath) {
  // Clears whatever an earlier read left behind, so one reader can be used for several documents
  // in turn.
  result_ = JsonReadResult{};
  levels_.clear();
  path_.clear();
  element_ = nullptr;
  if (!rootPath.empty()) path_.push_back(rootPath);
  if (!source.is_object()) {
    result_.errors.push_back({rootPath, KindProblem("an object", source)});
    return std::move(result_);
  }
  levels_.push_back(Level{&source, {}});
  object.VisitFields(*this);
  CloseLevel();
  return std::move(result_);
}

// Inside a list the waiting element is handed out once, whatever the name, and then cleared.
// Clearing it matters for a list of records: the first visit takes the record itself, and the
// visits to its fields must then look up keys in that record. Otherwise the key is marked as
// claimed before it is looked up, so a key with a bad value is reported as an error but not also
// as unknown.
const Json* JsonFieldReader::Find(const char* name) {
  if (element_ != nullptr) {
    const Json* e = element_;
    element_ = nullptr;
    return e;
  }
  if (levels_.empty()) return nullptr;
  Level& level = levels_.back();
  level.claimed.emplace_back(name);
  auto it = level.object->find(name);
  return it == level.object->end() ? nullptr : &*it;
}

std::string JsonFieldReader::PathOf(const char* name) const { return FieldPath(path_, name); }

void JsonFieldReader::Fail(const char* name, std::string message) {
  result_.errors.push_back({PathOf(name), std::move(message)});
}

// Compares the object's keys with the names its visits asked for. It must run while the object's
// path segments are still in place, since the unknown keys are reported with their full path.
void JsonFieldReader::CloseLevel() {
  Level& level = levels_.back();
  for (auto it = level.object->begin(); it != level.object->end(); ++it) {
    bool claimed = false;
    for (const std::string& c : level.claimed) {
      if (c == it.key()) {
        claimed = true;
        break;
      }
    }
    if (!claimed) result_.unknownKeys.push_back(PathOf(it.key().c_str()));
  }
  levels_.pop_back();
}

// Scalars follow the shared value rules (JsonValue.h).
template <class T>
void JsonFieldReader::ReadScalar(const char* name, T& value) {
  const Json* j = Find(name);
  if (j == nullptr) return;
  if (std::optional<std::string> problem = ReadJsonValue(*j, value)) Fail(name, std::move(*problem));
}

void JsonFieldReader::Visit(const char* name, bool& value) { ReadScalar(name, value); }
void JsonFieldReader::Visit(const char* name, int& value) { ReadScalar(name, value); }
void JsonFieldReader::Visit(const char* name, float& value) { ReadScalar(name, value); }
void JsonFieldReader::Visit(const char* name, double& value) { ReadScalar(name, value); }
void JsonFieldReader::Visit(const char* name, std::string& value) { ReadScalar(name, value); }

// Works on a copy of the components and stores them at the end, so a failure halfway changes
// nothing. An object may name just some of them: {"y": 5} over (1, 2, 3) gives (1, 5, 3). An array
// must have exactly count numbers.
template <class V>
void JsonFieldReader::ReadVector(const char* name, V& value, const char* const* keys, int count) {
  const Json* j = Find(name);
  if (j == nullptr) return;
  float parts[4];
  for (int i = 0; i < count; ++i) parts[i] = value[i];
  if (j->is_array()) {
    if (static_cast<int>(j->size()) != count) {
      return Fail(name, "expected " + std::to_string(count) + " numbers, got " + std::to_string(j->size()));
    }
    for (int i = 0; i < count; ++i) {
      if (!(*j)[i].is_number()) return Fail(name, "expected numbers in the array");
      parts[i] = (*j)[i].get<float>();
    }
  } else if (j->is_object()) {
    for (auto it = j->begin(); it != j->end(); ++it) {
      int k = 0;
      while (k < count && it.key() != keys[k]) ++k;
      if (k == count) return Fail(name, "unexpected key '" + it.key() + "'");
      if (!it->is_number()) return Fail(name, "'" + it.key() + "' must be a number");
      parts[k] = it->get<float>();
    }
  } else {
    return Fail(name, KindProblem("an object", *j));
  }
  for (int i = 0; i < count; ++i) value[i] = parts[i];
}

void JsonFieldReader::Visit(const char* name, Vector2& value) { ReadVector(name, value, kVectorKeys, 2); }
void JsonFieldReader::Visit(const char* name, Vector3& value) { ReadVector(name, value, kVectorKeys, 3); }
void JsonFieldReader::Visit(const char* name, Vector4& value) { ReadVector(name, value, kVectorKeys, 4); }

void JsonFieldReader::Visit(const char* name, Quaternion& value) {
  // glm stores quaternions w first in memory on some configurations: go through named parts.
  Vector4 v(value.x, value.y, value.z, value.w);
  ReadVector(name, v, kVectorKeys, 4);
  // The constructor takes w first, while v holds the parts in x, y, z, w order. After a failed
  // read v still has the old parts, so this puts back the same value.
  value = Quaternion(v.w, v.x, v.y, v.z);
}

void JsonFieldReader::Visit(const char* name, Color& value) {
  const Json* j = Find(name);
  if (j == nullptr) return;
  if (j->is_string()) {
    const std::optional<Color> c = Color::FromHex(j->get<std::string>());
    if (!c) return Fail(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    value = *c;
    return;
  }
  // Read through the vector path with the colour's own keys.
  Vector4 v(value.r, value.g, value.b, value.a);
  // Find() has already taken the value, which for a list element cannot be fetched twice. Setting
  // it as the waiting element makes the Find() inside ReadVector return it again.
  element_ = j;
  ReadVector(name, v, kColorKeys, 4);
  value = Color(v.x, v.y, v.z, v.w);
}

void JsonFieldReader::Visit(const char* name, AnimationCurve& value) {
  const Json* j = Find(name);
  if (j == nullptr) return;
  if (!j->is_object()) return Fail(name, KindProblem("an object", *j));
  // Edits a copy that replaces the field after every key has passed, so an error in the last curve
  // key leaves the whole curve as it was. Keys absent from the JSON keep the old curve's setting.
  AnimationCurve curve = value;
  for (auto it = j->begin(); it != j->end(); ++it) {
    const std::string& key = it.key();
    if (key == "preWrapMode" || key == "postWrapMode") {
      const std::optional<int64_t> mode = JsonInteger(*it);
      // Checked before the cast, so a value such as 3 never becomes a CurveWrapMode.
      if (!mode || *mode < 0 || *mode > 2) return Fail(name, "'" + key + "' must be 0, 1 or 2");
      (key == "preWrapMode" ? curve.preWrapMode : curve.postWrapMode) = static_cast<CurveWrapMode>(*mode);
    } else if (key == "keys") {
      if (!it->is_array()) return Fail(name, "'keys' must be an array");
      // The key list is built from nothing and replaces the old one as a whole; keys are not
      // merged by index or time.
      std::vector<Keyframe> keys;
      keys.reserve(it->size());
      for (const Json& kj : *it) {
        if (!kj.is_object()) return Fail(name, "each key must be an object");
        Keyframe k;
        for (auto kit = kj.begin(); kit != kj.end(); ++kit) {
          float* target = kit.key() == "time"         ? &k.time
                          : kit.key() == "value"      ? &k.value
                          : kit.key() == "inTangent"  ? &k.inTangent
                          : kit.key() == "outTangent" ? &k.outTangent
                                                      : nullptr;
          if (target == nullptr) return Fail(name, "unexpected key '" + kit.key() + "' in a curve key");
          if (!kit->is_number()) return Fail(name, "'" + kit.key() + "' of a curve key must be a number");
          *target = kit->get<float>();
        }
        keys.push_back(k);
      }
      curve.SetKeys(std::move(keys));
    } else {
      return Fail(name, "unexpected key '" + key + "'");
    }
  }
  value = std::move(curve);
}

void JsonFieldReader::VisitEnum(const char* name, int& value) { Visit(name, value); }

void JsonFieldReader::VisitLayerMask(const char* name, uint32_t& mask) {
  const Json* j = Find(name);
  if (j == nullptr) return;
  // Read as 64 bits so that both signed and unsigned spellings fit: -1 and 4294967295 both end up
  // as the mask with all 32 bits set.
  const std::optional<int64_t> i = JsonInteger(*j);
  if (!i) return Fail(name, KindProblem("an integer layer mask", *j));
  // -1 (all layers) is how signed tools write a full mask.
  if (*i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<uint32_t>::max()) {
    return Fail(name, "layer mask out of range");
  }
  mask = static_cast<uint32_t>(*i);
}

void JsonFieldReader::VisitRef(const char* name, RefBase& ref, const RefTarget& target) {
  const Json* j = Find(name);
  if (j == nullptr) return;
  if (refs_ != nullptr) {
    // The codec gets the full field path for its own messages, and an error it returns is recorded
    // against this field.
    if (std::optional<std::string> error = refs_->Read(*j, ref, target, PathOf(name))) Fail(name, std::move(*error));
    return;
  }
  if (!j->is_null()) return Fail(name, "a reference can only be null here");
  ref.Reset();
}

void JsonFieldReader::VisitExtension(const char* name, ExtensionField& field) {
  const Json* j = Find(name);
  const char* key = field.ShorthandKey();
  if (j != nullptr && key != nullptr && !j->is_object() && !j->is_null()) {
    // Wraps a bare value as a one-key object, so with a shorthand key "id" the value 7 reads like
    // {"id": 7}. The wrapper must outlive the ReadRecord call, because the new level points into
    // it. Null is not wrapped, so ReadRecord reports it as not being an object.
    const Json whole = Json::object({{key, *j}});
    return ReadRecord(name, &whole, field);
  }
  ReadRecord(name, j, field);  // Find() has taken the value already (list elements are read once)
}

void JsonFieldReader::VisitRecord(const char* name, Reflected& record) { ReadRecord(name, Find(name), record); }

void JsonFieldReader::ReadRecord(const char* name, const Json* j, Reflected& record) {
  if (j == nullptr) return;
  if (!j->is_object()) return Fail(name, KindProblem("an object", *j));
  const bool named = name != nullptr && *name != '\0';
  // An unnamed record, such as a list element, adds no segment, since the list has already pushed
  // its index.
  if (named) path_.emplace_back(name);
  levels_.push_back(Level{j, {}});
  record.VisitFields(*this);
  CloseLevel();
  if (named) path_.pop_back();
}

void JsonFieldReader::VisitList(const char* name, ListAccess& list) {
  const Json* j = Find(name);
  if (j == nullptr) return;
  if (!j->is_array()) return Fail(name, KindProblem("an array", *j));
  // A list may refuse the requested size, as one of fixed length would. The size is therefore
  // checked again, and on a mismatch no element is read.
  list.Resize(j->size());
  if (list.Size() != j->size()) {
    return Fail(name, "expected " + std::to_string(list.Size()) + " elements, got " + std::to_string(j->size()));
  }
  const bool named = name != nullptr && *name != '\0';
  if (named) path_.emplace_back(name);
  for (std::size_t i = 0; i < j->size(); ++i) {
    path_.push_back("[" + std::to_string(i) + "]");
    element_ = &(*j)[i];
    list.VisitElement(*this, i);
    // Drops the element if the visit did not take it, so it cannot be mistaken for the value of
    // the next field.
    element_ = nullptr;
    path_.pop_back();
  }
  if (named) path_.pop_back();
}

// ---- Shorthands -------------------------------------------------------------------------

Json WriteJson(Reflected& object, JsonRefCodec* refs) {
  JsonFieldWriter writer(refs);
  return writer.Write(object);
}

JsonReadResult ReadJson(const Json& source, Reflected& object, JsonRefCodec* refs) {
  JsonFieldReader reader(refs);
  return reader.Read(source, object);
}

JsonReadResult ReadJsonText(const std::string& text, Reflected& object, JsonRefCodec* refs) {
  Json parsed;
  try {
    // Parsing finishes before any field is visited, so a syntax error leaves the object untouched.
    parsed = Json::parse(text);
  } catch (const Json::exception& e) {  // syntax errors, and numbers out of range such as 1e400
    JsonReadResult r;
    r.errors.push_back({"", std::string("syntax error: ") + e.what()});
    return r;
  }
  return ReadJson(parsed, object, refs);
}

}  // namespace engine
