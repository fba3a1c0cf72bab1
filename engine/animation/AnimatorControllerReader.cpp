/*
 * Builds an AnimatorController by walking a parsed document from the top down. Read takes the
 * root, and ReadList hands the elements of an array to the matching member function, which fills a
 * fresh item and returns whether to keep it. The path string grows with each level, so messages
 * sent through the shared in_ point to the place in the document. Names of states, parameters and
 * clips stay plain strings and are not looked up here. Behaviours end up as factories that hold a
 * pointer to the type registry.
 */
#include "engine/animation/AnimatorControllerReader.h"

#include <optional>

#include "engine/animation/StateBehaviour.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

namespace {

// Spellings accepted in documents. A new enumerator can be read once it has a row here, and the
// message in ReadParameter lists the names as well.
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

using In = JsonRecordReader;

}  // namespace

AnimatorControllerReader::AnimatorControllerReader(const TypeRegistry& types, std::string file)
    : types_(types), in_(std::move(file)) {}

// A rejected element still counts for the index in the path: if element 1 of three is broken, the
// message names index 1 and `out` receives elements 0 and 2. Each pass starts from a new T, so
// absent keys keep the struct's defaults and nothing carries over from the element before.
template <class T>
void AnimatorControllerReader::ReadList(const Json& object, const char* key, const std::string& path,
                                        bool (AnimatorControllerReader::*read)(const Json&, const std::string&, T&),
                                        std::vector<T>& out) {
  const Json* list = in_.List(object, key, path);
  if (list == nullptr) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    T item;
    if ((this->*read)((*list)[i], In::At(In::At(path, key), i), item)) out.push_back(std::move(item));
  }
}

std::shared_ptr<AnimatorController> AnimatorControllerReader::Read(const Json& document) {
  if (!document.is_object()) {
    in_.Error("", std::string("an animator controller must be an object, got ") + JsonKindName(document));
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  in_.CheckKeys(document, "", {"name", "clipFolder", "parameters", "layers"});
  in_.Get(document, "name", "", c->name);
  in_.Get(document, "clipFolder", "", c->clipFolder);
  ReadList(document, "parameters", "", &AnimatorControllerReader::ReadParameter, c->parameters);
  ReadList(document, "layers", "", &AnimatorControllerReader::ReadLayer, c->layers);
  // This is logged but the controller is still returned, so a non-null result does not promise a
  // layer.
  if (c->layers.empty()) in_.Error("layers", "the controller has no layers");
  return c;
}

bool AnimatorControllerReader::ReadParameter(const Json& j, const std::string& path, AnimatorParameter& out) {
  if (!in_.ExpectObject(j, path)) return false;
  in_.CheckKeys(j, path, {"name", "kind", "default"});
  in_.Get(j, "name", path, out.name);
  if (out.name.empty()) {
    in_.Error(path, "a parameter needs a name; it is left out");
    return false;
  }
  // There is no default kind here: without the key the string stays empty, matches no row of
  // kKinds, and the parameter is dropped.
  std::string kind;
  in_.Get(j, "kind", path, kind);
  const std::optional<AnimatorParameterKind> k = EnumByName(kind, kKinds);
  if (!k) {
    in_.Error(In::At(path, "kind"),
              "unknown parameter kind '" + kind + "' (FLOAT, INT, BOOL or TRIGGER); it is left out");
    return false;
  }
  out.kind = *k;
  if (const Json* d = In::Member(j, "default")) {
    const bool boolean = out.kind == AnimatorParameterKind::BOOL || out.kind == AnimatorParameterKind::TRIGGER;
    // ReadJsonValue gives a result that tests true when there is a problem, hence the negations.
    // One member is read, the one belonging to the kind, and a trigger shares defaultBool. A
    // misfit is reported but does not drop the parameter.
    const bool fits = boolean                                  ? !ReadJsonValue(*d, out.defaultBool)
                      : out.kind == AnimatorParameterKind::INT ? !ReadJsonValue(*d, out.defaultInt)
                                                               : !ReadJsonValue(*d, out.defaultFloat);
    if (!fits) in_.Error(In::At(path, "default"), std::string("does not fit a ") + ToString(out.kind) + " parameter");
  }
  return true;
}

// A layer is rejected only when it is not an object. Missing states and unknown bones are logged
// and the layer is kept.
bool AnimatorControllerReader::ReadLayer(const Json& j, const std::string& path, AnimatorLayer& out) {
  if (!in_.ExpectObject(j, path)) return false;
  in_.CheckKeys(j, path, {"name", "defaultWeight", "defaultState", "boneMask", "states", "anyStateTransitions"});
  in_.Get(j, "name", path, out.name);
  in_.Get(j, "defaultWeight", path, out.defaultWeight);
  in_.Get(j, "defaultState", path, out.defaultState);
  if (const Json* mask = in_.List(j, "boneMask", path)) {
    for (std::size_t i = 0; i < mask->size(); ++i) {
      const Json& name = (*mask)[i];
      // The kind is tested first because get<std::string>() throws on a value that is not a
      // string.
      const std::optional<HumanBone> bone = name.is_string() ? HumanBoneFromName(name.get<std::string>()) : std::nullopt;
      if (bone) {
        out.boneMask.push_back(*bone);
        continue;
      }
      const std::string problem =
          name.is_string() ? "unknown bone '" + name.get<std::string>() + "'" : KindProblem("a bone name", name);
      in_.Error(In::At(In::At(path, "boneMask"), i), problem + "; it is left out");
    }
  }
  ReadList(j, "states", path, &AnimatorControllerReader::ReadState, out.states);
  if (out.states.empty()) in_.Error(path, "layer '" + out.name + "' has no states");
  ReadList(j, "anyStateTransitions", path, &AnimatorControllerReader::ReadTransition, out.anyStateTransitions);
  return true;
}

bool AnimatorControllerReader::ReadState(const Json& j, const std::string& path, AnimatorState& out) {
  if (!in_.ExpectObject(j, path)) return false;
  in_.CheckKeys(j, path, {"name", "tag", "clip", "length", "speed", "speedParameter", "loop", "cycleOffset",
                          "behaviours", "transitions"});
  in_.Get(j, "name", path, out.name);
  if (out.name.empty()) {
    in_.Error(path, "a state needs a name; it is left out");
    return false;
  }
  in_.Get(j, "tag", path, out.tag);
  // Only the name of the clip is read; `motion` stays null here.
  in_.Get(j, "clip", path, out.clipName);
  in_.Get(j, "length", path, out.clipLength);
  in_.Get(j, "speed", path, out.speed);
  in_.Get(j, "speedParameter", path, out.speedParameter);
  in_.Get(j, "loop", path, out.loop);
  in_.Get(j, "cycleOffset", path, out.cycleOffset);
  // Zero is let through because a state of length 0 has a meaning of its own, one second per
  // cycle.
  if (out.clipLength < 0.0f) {
    in_.Error(In::At(path, "length"), "a length cannot be negative; 1 is used");
    out.clipLength = 1.0f;
  }
  ReadList(j, "behaviours", path, &AnimatorControllerReader::ReadBehaviour, out.behaviours);
  ReadList(j, "transitions", path, &AnimatorControllerReader::ReadTransition, out.transitions);
  return true;
}

// One bad condition drops the whole transition. A transition fires when all its conditions hold,
// so leaving out just the bad one would let it fire too easily. Conditions read before the failure
// may remain in `out`, but ReadList discards that item.
bool AnimatorControllerReader::ReadTransition(const Json& j, const std::string& path, AnimatorTransition& out) {
  if (!in_.ExpectObject(j, path)) return false;
  in_.CheckKeys(j, path, {"to", "conditions", "hasExitTime", "exitTime", "fixedDuration", "duration", "offset",
                          "canTransitionToSelf"});
  in_.Get(j, "to", path, out.destination);
  if (out.destination.empty()) {
    in_.Error(path, "a transition needs a destination ('to'); it is left out");
    return false;
  }
  in_.Get(j, "hasExitTime", path, out.hasExitTime);
  in_.Get(j, "exitTime", path, out.exitTime);
  in_.Get(j, "fixedDuration", path, out.hasFixedDuration);
  in_.Get(j, "duration", path, out.duration);
  in_.Get(j, "offset", path, out.offset);
  in_.Get(j, "canTransitionToSelf", path, out.canTransitionToSelf);
  if (const Json* list = in_.List(j, "conditions", path)) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string cpath = In::At(In::At(path, "conditions"), i);
      const Json& cj = (*list)[i];
      if (!cj.is_object()) {
        in_.Error(cpath, KindProblem("an object", cj) + "; the transition is left out");
        return false;
      }
      in_.CheckKeys(cj, cpath, {"parameter", "mode", "threshold"});
      TransitionCondition c;
      // Preset for documents that omit the mode: {"parameter": "Go"} becomes an IF test on Go with
      // threshold 0.
      std::string mode = "IF";
      in_.Get(cj, "parameter", cpath, c.parameter);
      in_.Get(cj, "mode", cpath, mode);
      in_.Get(cj, "threshold", cpath, c.threshold);
      const std::optional<ConditionMode> m = EnumByName(mode, kModes);
      if (!m) {
        in_.Error(In::At(cpath, "mode"), "unknown condition mode '" + mode + "'; the transition is left out");
        return false;
      }
      c.mode = *m;
      out.conditions.push_back(std::move(c));
    }
  }
  return true;
}

bool AnimatorControllerReader::ReadBehaviour(const Json& j, const std::string& path, StateBehaviourSpec& out) {
  if (!in_.ExpectObject(j, path)) return false;
  in_.CheckKeys(j, path, {"type", "fields"});
  in_.Get(j, "type", path, out.className);
  // The probe is a throwaway instance. It shows that the type exists and is a behaviour, and then
  // takes the fields once so that their problems can be reported with a path.
  std::unique_ptr<StateBehaviour> probe = types_.CreateAs<StateBehaviour>(out.className);
  if (probe == nullptr) {
    in_.Error(In::At(path, "type"), types_.Contains(out.className)
                                        ? "'" + out.className + "' is not a state behaviour; it is left out"
                                        : "unknown behaviour type '" + out.className + "'; it is left out");
    return false;
  }
  std::shared_ptr<const Json> fields;
  // Fields that are present but not an object leave the pointer null. The behaviour is still kept,
  // and its instances start with their own defaults.
  if (const Json* f = In::Member(j, "fields"); f != nullptr && in_.ExpectObject(*f, In::At(path, "fields"))) {
    // Reported once here; every animator's instance reads the same fields again.
    JsonFieldReader reader;
    in_.Report(reader.Read(*f, *probe, In::At(path, "fields")));
    // The factory may run after the document is gone, so it holds its own copy, shared between
    // copies of the function object.
    fields = std::make_shared<const Json>(*f);
  }
  // Captured as a plain pointer and not through `this`, because the factory can outlive the
  // reader. The registry has to outlive the factory.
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
