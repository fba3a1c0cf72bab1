#pragma once
// Reads animator controller documents:
//
//   {"name": "Guard", "clipFolder": "Clips/Humanoid",
//    "parameters": [{"name": "Go", "kind": "TRIGGER", "default": false}, ...],   kinds FLOAT, INT, BOOL, TRIGGER
//    "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Idle", "boneMask": ["Spine", ...],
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
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/content/JsonRecordReader.h"

namespace engine {

class TypeRegistry;

class AnimatorControllerReader {
 public:
  // `types` makes the behaviours and must outlive the animators that use what is read.
  AnimatorControllerReader(const TypeRegistry& types, std::string file);

  // Null when the document is not an object.
  std::shared_ptr<AnimatorController> Read(const Json& document);
  int ErrorCount() const { return in_.ErrorCount(); }

 private:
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
  JsonRecordReader in_;
};

}  // namespace engine
