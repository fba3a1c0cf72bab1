#include "engine/animation/AnimatorControllerReader.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/StateBehaviour.h"
#include "engine/content/ContentError.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

namespace {
std::string At(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string At(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

template <class E, std::size_t N>
bool EnumByName(const std::string& name, const std::pair<const char*, E> (&table)[N], E& out) {
  for (const auto& [n, e] : table) {
    if (name == n) {
      out = e;
      return true;
    }
  }
  return false;
}

constexpr std::pair<const char*, AnimatorParameterKind> kKinds[] = {
    {"FLOAT", AnimatorParameterKind::FLOAT},
    {"INT", AnimatorParameterKind::INT},
    {"BOOL", AnimatorParameterKind::BOOL},
    {"TRIGGER", AnimatorParameterKind::TRIGGER},
};
constexpr std::pair<const char*, ConditionMode> kModes[] = {
    {"IF", ConditionMode::IF},           {"IF_NOT", ConditionMode::IF_NOT}, {"GREATER", ConditionMode::GREATER},
    {"LESS", ConditionMode::LESS},       {"EQUALS", ConditionMode::EQUALS}, {"NOT_EQUAL", ConditionMode::NOT_EQUAL},
};
}  // namespace

AnimatorControllerReader::AnimatorControllerReader(const TypeRegistry& types, std::string file)
    : types_(types), file_(std::move(file)) {}

void AnimatorControllerReader::Error(const std::string& path, const std::string& message) {
  ++errors_;
  ReportContentError(file_, path, message);
}

void AnimatorControllerReader::CheckKeys(const Json& object, const std::string& path,
                                         std::initializer_list<const char*> known) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
    if (!ok) Error(path, "unknown key '" + it.key() + "'");
  }
}

const Json* AnimatorControllerReader::Member(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void AnimatorControllerReader::Get(const Json& object, const char* key, const std::string& path, std::string& out) {
  const Json* v = Member(object, key);
  if (v == nullptr) return;
  if (v->is_string()) {
    out = v->get<std::string>();
  } else {
    Error(At(path, key), std::string("expected a string, got ") + JsonKindName(*v));
  }
}

void AnimatorControllerReader::Get(const Json& object, const char* key, const std::string& path, float& out) {
  const Json* v = Member(object, key);
  if (v == nullptr) return;
  if (v->is_number() && std::isfinite(v->get<double>())) {
    out = v->get<float>();
  } else {
    Error(At(path, key), std::string("expected a number, got ") + JsonKindName(*v));
  }
}

void AnimatorControllerReader::Get(const Json& object, const char* key, const std::string& path, bool& out) {
  const Json* v = Member(object, key);
  if (v == nullptr) return;
  if (v->is_boolean()) {
    out = v->get<bool>();
  } else {
    Error(At(path, key), std::string("expected true or false, got ") + JsonKindName(*v));
  }
}

const Json* AnimatorControllerReader::List(const Json& object, const char* key, const std::string& path) {
  const Json* v = Member(object, key);
  if (v == nullptr) return nullptr;
  if (!v->is_array()) {
    Error(At(path, key), std::string("expected a list, got ") + JsonKindName(*v));
    return nullptr;
  }
  return v;
}

bool AnimatorControllerReader::ExpectObject(const Json& j, const std::string& path) {
  if (j.is_object()) return true;
  Error(path, std::string("expected an object, got ") + JsonKindName(j));
  return false;
}

template <class T>
void AnimatorControllerReader::ReadList(const Json& object, const char* key, const std::string& path,
                                        bool (AnimatorControllerReader::*read)(const Json&, const std::string&, T&),
                                        std::vector<T>& out) {
  const Json* list = List(object, key, path);
  if (list == nullptr) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    T item;
    if ((this->*read)((*list)[i], At(At(path, key), i), item)) out.push_back(std::move(item));
  }
}

std::shared_ptr<AnimatorController> AnimatorControllerReader::Read(const Json& document) {
  if (!document.is_object()) {
    Error("", std::string("an animator controller must be an object, got ") + JsonKindName(document));
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  CheckKeys(document, "", {"name", "parameters", "layers"});
  Get(document, "name", "", c->name);
  ReadList(document, "parameters", "", &AnimatorControllerReader::ReadParameter, c->parameters);
  ReadList(document, "layers", "", &AnimatorControllerReader::ReadLayer, c->layers);
  if (c->layers.empty()) Error("layers", "the controller has no layers");
  return c;
}

bool AnimatorControllerReader::ReadParameter(const Json& j, const std::string& path, AnimatorParameter& out) {
  if (!ExpectObject(j, path)) return false;
  CheckKeys(j, path, {"name", "kind", "default"});
  Get(j, "name", path, out.name);
  if (out.name.empty()) {
    Error(path, "a parameter needs a name; it is left out");
    return false;
  }
  std::string kind;
  Get(j, "kind", path, kind);
  if (!EnumByName(kind, kKinds, out.kind)) {
    Error(At(path, "kind"), "unknown parameter kind '" + kind + "' (FLOAT, INT, BOOL or TRIGGER); it is left out");
    return false;
  }
  if (const Json* d = Member(j, "default")) {
    const bool boolean = out.kind == AnimatorParameterKind::BOOL || out.kind == AnimatorParameterKind::TRIGGER;
    if (boolean && d->is_boolean()) {
      out.defaultBool = d->get<bool>();
    } else if (out.kind == AnimatorParameterKind::INT && d->is_number_integer()) {
      out.defaultInt = d->get<int>();
    } else if (out.kind == AnimatorParameterKind::FLOAT && d->is_number()) {
      out.defaultFloat = d->get<float>();
    } else {
      Error(At(path, "default"), std::string("does not fit a ") + ToString(out.kind) + " parameter");
    }
  }
  return true;
}

bool AnimatorControllerReader::ReadLayer(const Json& j, const std::string& path, AnimatorLayer& out) {
  if (!ExpectObject(j, path)) return false;
  CheckKeys(j, path, {"name", "defaultWeight", "defaultState", "states", "anyStateTransitions"});
  Get(j, "name", path, out.name);
  Get(j, "defaultWeight", path, out.defaultWeight);
  Get(j, "defaultState", path, out.defaultState);
  ReadList(j, "states", path, &AnimatorControllerReader::ReadState, out.states);
  if (out.states.empty()) Error(path, "layer '" + out.name + "' has no states");
  ReadList(j, "anyStateTransitions", path, &AnimatorControllerReader::ReadTransition, out.anyStateTransitions);
  return true;
}

bool AnimatorControllerReader::ReadState(const Json& j, const std::string& path, AnimatorState& out) {
  if (!ExpectObject(j, path)) return false;
  CheckKeys(j, path, {"name", "tag", "clip", "length", "speed", "speedParameter", "loop", "cycleOffset",
                      "behaviours", "transitions"});
  Get(j, "name", path, out.name);
  if (out.name.empty()) {
    Error(path, "a state needs a name; it is left out");
    return false;
  }
  Get(j, "tag", path, out.tag);
  Get(j, "clip", path, out.clipName);
  Get(j, "length", path, out.clipLength);
  Get(j, "speed", path, out.speed);
  Get(j, "speedParameter", path, out.speedParameter);
  Get(j, "loop", path, out.loop);
  Get(j, "cycleOffset", path, out.cycleOffset);
  if (out.clipLength < 0.0f) {
    Error(At(path, "length"), "a length cannot be negative; 1 is used");
    out.clipLength = 1.0f;
  }
  ReadList(j, "behaviours", path, &AnimatorControllerReader::ReadBehaviour, out.behaviours);
  ReadList(j, "transitions", path, &AnimatorControllerReader::ReadTransition, out.transitions);
  return true;
}

bool AnimatorControllerReader::ReadTransition(const Json& j, const std::string& path, AnimatorTransition& out) {
  if (!ExpectObject(j, path)) return false;
  CheckKeys(j, path, {"to", "conditions", "hasExitTime", "exitTime", "fixedDuration", "duration", "offset",
                      "canTransitionToSelf"});
  Get(j, "to", path, out.destination);
  if (out.destination.empty()) {
    Error(path, "a transition needs a destination ('to'); it is left out");
    return false;
  }
  Get(j, "hasExitTime", path, out.hasExitTime);
  Get(j, "exitTime", path, out.exitTime);
  Get(j, "fixedDuration", path, out.hasFixedDuration);
  Get(j, "duration", path, out.duration);
  Get(j, "offset", path, out.offset);
  Get(j, "canTransitionToSelf", path, out.canTransitionToSelf);
  if (const Json* list = List(j, "conditions", path)) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string cpath = At(At(path, "conditions"), i);
      const Json& cj = (*list)[i];
      if (!cj.is_object()) {
        Error(cpath, std::string("expected an object, got ") + JsonKindName(cj) + "; the transition is left out");
        return false;
      }
      CheckKeys(cj, cpath, {"parameter", "mode", "threshold"});
      TransitionCondition c;
      std::string mode = "IF";
      Get(cj, "parameter", cpath, c.parameter);
      Get(cj, "mode", cpath, mode);
      Get(cj, "threshold", cpath, c.threshold);
      if (!EnumByName(mode, kModes, c.mode)) {
        Error(At(cpath, "mode"), "unknown condition mode '" + mode + "'; the transition is left out");
        return false;
      }
      out.conditions.push_back(std::move(c));
    }
  }
  return true;
}

bool AnimatorControllerReader::ReadBehaviour(const Json& j, const std::string& path, StateBehaviourSpec& out) {
  if (!ExpectObject(j, path)) return false;
  CheckKeys(j, path, {"type", "fields"});
  Get(j, "type", path, out.className);
  std::unique_ptr<StateBehaviour> probe = types_.CreateAs<StateBehaviour>(out.className);
  if (probe == nullptr) {
    Error(At(path, "type"), types_.Contains(out.className)
                                ? "'" + out.className + "' is not a state behaviour; it is left out"
                                : "unknown behaviour type '" + out.className + "'; it is left out");
    return false;
  }
  std::shared_ptr<const Json> fields;
  if (const Json* f = Member(j, "fields")) {
    if (!f->is_object()) {
      Error(At(path, "fields"), std::string("expected an object, got ") + JsonKindName(*f));
    } else {
      // Reported once here; every animator's instance reads the same fields again.
      JsonFieldReader reader;
      const JsonReadResult r = reader.Read(*f, *probe, At(path, "fields"));
      for (const JsonFieldIssue& issue : r.errors) Error(issue.path, issue.message);
      for (const std::string& key : r.unknownKeys) Error(key, "unknown field");
      fields = std::make_shared<const Json>(*f);
    }
  }
  const TypeRegistry* types = &types_;
  std::string type = out.className;
  out.create = [types, type, fields]() -> std::unique_ptr<StateBehaviour> {
    std::unique_ptr<StateBehaviour> b = types->CreateAs<StateBehaviour>(type);
    if (b != nullptr && fields != nullptr) ReadJson(*fields, *b);
    return b;
  };
  return true;
}

}  // namespace engine
