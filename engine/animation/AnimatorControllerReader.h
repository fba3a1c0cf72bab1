#pragma once
// Reads animator controller documents:
//
//   {"name": "Guard",
//    "parameters": [{"name": "Go", "kind": "TRIGGER", "default": false}, ...],   kinds FLOAT, INT, BOOL, TRIGGER
//    "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Idle",
//                "states": [{"name", "tag", "clip", "length", "speed", "speedParameter", "loop",
//                            "cycleOffset",
//                            "behaviours": [{"type": registered class name, "fields": {...}}],
//                            "transitions": [TRANSITION, ...]}],
//                "anyStateTransitions": [TRANSITION, ...]}]}
//
//   TRANSITION: {"to": state, "conditions": [{"parameter", "mode", "threshold"}], "hasExitTime",
//                "exitTime", "fixedDuration", "duration", "offset", "canTransitionToSelf"}
//                modes IF, IF_NOT, GREATER, LESS, EQUALS, NOT_EQUAL
//
// Absent keys keep the defaults of AnimatorController.h. Every problem is logged as an error naming
// the file and the place inside it; a broken parameter, state, transition or behaviour is left out
// and the rest is read. Behaviour fields are read into each animator's new instance.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/content/JsonFields.h"

namespace engine {

class TypeRegistry;

class AnimatorControllerReader {
 public:
  // `types` makes the behaviours and must outlive the animators that use what is read.
  AnimatorControllerReader(const TypeRegistry& types, std::string file);

  // Null when the document is not an object.
  std::shared_ptr<AnimatorController> Read(const Json& document);
  int ErrorCount() const { return errors_; }

 private:
  void Error(const std::string& path, const std::string& message);
  // Reports keys of `object` that are not in `known`.
  void CheckKeys(const Json& object, const std::string& path, std::initializer_list<const char*> known);
  const Json* Member(const Json& object, const char* key);
  void Get(const Json& object, const char* key, const std::string& path, std::string& out);
  void Get(const Json& object, const char* key, const std::string& path, float& out);
  void Get(const Json& object, const char* key, const std::string& path, bool& out);
  // Array members: absent is empty; anything else than an array is reported.
  const Json* List(const Json& object, const char* key, const std::string& path);
  // Reports anything else than an object at `path`.
  bool ExpectObject(const Json& j, const std::string& path);
  // Reads each element of the list member `key` with `read`, keeping those it accepts.
  template <class T>
  void ReadList(const Json& object, const char* key, const std::string& path,
                bool (AnimatorControllerReader::*read)(const Json&, const std::string&, T&), std::vector<T>& out);

  bool ReadParameter(const Json& j, const std::string& path, AnimatorParameter& out);
  bool ReadLayer(const Json& j, const std::string& path, AnimatorLayer& out);
  bool ReadState(const Json& j, const std::string& path, AnimatorState& out);
  bool ReadTransition(const Json& j, const std::string& path, AnimatorTransition& out);
  bool ReadBehaviour(const Json& j, const std::string& path, StateBehaviourSpec& out);

  const TypeRegistry& types_;
  std::string file_;
  int errors_ = 0;
};

}  // namespace engine
