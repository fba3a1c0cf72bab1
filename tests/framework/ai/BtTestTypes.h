/*
 * Supplies document tests with task classes, an in-memory resource provider and small builders for
 * document text. The builders nest: TreeXml wraps its children in an entry task made by TaskXml,
 * and the finished text can be parsed by ReadForPlay or stored in FakeResources for lookup by
 * path. RegisterTestBtTypes puts Probe and Flag in the global registry under the class names that
 * documents must use for them.
 */
#pragma once
// Registered task classes and a resource table for document tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/ai/Action.h"
#include "framework/ai/BTResources.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/SharedSceneObject.h"

namespace Daruvex::AI::BT::testing {

enum class Mood : int { CALM = 0, ALERT = 1, ANGRY = 2 };

class ProbeOffsets : public engine::Reflected {
 public:
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};
  int weight = 1;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "offset", offset);
    engine::VisitField(v, "weight", weight);
  }
};

// An action whose parameters cover every field kind documents carry.
class ProbeImpl : public ActionImpl {
 public:
  bool flag = false;
  int count = 3;
  float speed = 1.5f;
  std::string label = "probe";
  Mood mood = Mood::CALM;
  engine::Vector3 targetPosition{1.0f, 2.0f, 3.0f};
  uint32_t layers = 0xFFFFFFFFu;
  std::vector<std::string> tags;
  ProbeOffsets offsets;
  SharedSceneObject _target;
  std::vector<SharedSceneObject> waypoints;
  engine::Ref<engine::SceneObject> tar;  // a plain reference: never meaningful in a document
  // Returned by each Run, and visited as a field, so a document can choose the status the probe
  // reports.
  TaskStatus result = TaskStatus::SUCCESS;

  // Run-time state, not a parameter.
  int runs = 0;
  int starts = 0;
  int ends = 0;

  void OnStart() override { ++starts; }
  void OnEnd() override { ++ends; }
  TaskStatus Run() override {
    ++runs;
    return result;
  }

  // The strings are the keys documents use. The counters runs, starts and ends are left out, so
  // reading a document does not touch them.
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "flag", flag);
    engine::VisitField(v, "count", count);
    engine::VisitField(v, "speed", speed);
    engine::VisitField(v, "label", label);
    engine::VisitField(v, "mood", mood);
    engine::VisitField(v, "targetPosition", targetPosition);
    // Needs its own visitor call because the field is a plain uint32_t, whose type does not tell a
    // mask from a number.
    v.VisitLayerMask("layers", layers);
    engine::VisitField(v, "tags", tags);
    engine::VisitField(v, "offsets", offsets);
    engine::VisitField(v, "_target", _target);
    engine::VisitField(v, "waypoints", waypoints);
    engine::VisitField(v, "tar", tar);
    engine::VisitField(v, "result", result);
  }
};
class Probe : public Action<ProbeImpl> {};

class FlagImpl : public ConditionalImpl {
 public:
  bool value = true;
  bool Check() override { return value; }
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "value", value); }
};
class Flag : public Conditional<FlagImpl> {};

// Can be called from several tests in one process: the registry is global, and the Contains checks
// keep Probe and Flag from being registered twice. Probe goes by its short name, Flag by its
// qualified one.
inline void RegisterTestBtTypes() {
  engine::TypeRegistry& reg = engine::TypeRegistry::Global();
  RegisterFrameworkBtTypes(reg);
  if (!reg.Contains("Probe")) reg.Register<Probe>("Probe");
  if (!reg.Contains("Daruvex.AI.BT.Flag")) reg.Register<Flag>("Daruvex.AI.BT.Flag");
}

// Documents and templates by resource path, with a record of what was asked for.
class FakeResources final : public BTResources {
 public:
  // The object is the provider for as long as it lives. The destructor sets null and does not
  // bring back an earlier provider, so lifetimes of two instances must not overlap.
  FakeResources() { BTResources::SetProvider(this); }
  ~FakeResources() override { BTResources::SetProvider(nullptr); }

  std::map<std::string, std::string> documents;
  std::map<std::string, engine::Ref<engine::SceneObject>> templates;
  std::vector<std::string> requests;

  std::shared_ptr<const BehaviorTreeAsset> LoadBTAsset(std::string_view path) override {
    // Recorded before the lookup, so paths that are not found appear in requests too.
    requests.emplace_back(path);
    auto it = documents.find(std::string(path));
    // Each hit builds a new asset from the text, so two loads of one path give separate objects.
    return it == documents.end() ? nullptr : std::make_shared<BehaviorTreeAsset>(it->second);
  }
  engine::Ref<engine::SceneObject> LoadTemplate(std::string_view path) override {
    requests.emplace_back(path);
    auto it = templates.find(std::string(path));
    return it == templates.end() ? engine::Ref<engine::SceneObject>() : it->second;
  }
};

// Document text builders. Attribute values are written with single quotes so JSON needs no escaping.
inline std::string TaskXml(const std::string& cls, float x = 0.0f, const std::string& params = "",
                           const std::string& children = "") {
  // For class "Probe" and x = 2 the position part reads {"pos":{"x":2.000000,"y":0}}, since
  // std::to_string writes six decimals.
  std::string s = "<Task ClassName='" + cls + "' NodeData='{\"pos\":{\"x\":" + std::to_string(x) + ",\"y\":0}}'";
  // Empty params leave the attribute out altogether instead of writing an empty one.
  if (!params.empty()) s += " TaskParams='" + params + "'";
  return s + ">" + children + "</Task>";
}
inline std::string TreeXml(const std::string& entryChildren, const std::string& apart = "",
                           const std::string& btParams = "{\"restartOnTurnCompleted\":false,\"shareVariableNames\":[]}") {
  return "<BehaviorTree BTParams='" + btParams + "'><Trunk>" + TaskXml("Daruvex.AI.BT.EntryTask", 0, "", entryChildren) +
         "</Trunk><ApartBranches>" + apart + "</ApartBranches></BehaviorTree>";
}
inline std::string RefParams(const std::string& name) { return engine::Json{{"externalBTAssetName", name}}.dump(); }
// Probe parameters with a shared target variable.
inline std::string TargetParams(bool dynamic, const std::string& name) {
  // TargetParams(true, "t") gives {"_target":{"_dynamic":true,"value":null,"name":"t"}}.
  return std::string("{\"_target\":{\"_dynamic\":") + (dynamic ? "true" : "false") + ",\"value\":null,\"name\":\"" + name +
         "\"}}";
}

// Reads `xml` as a running copy does.
inline std::shared_ptr<BehaviorTreeAsset> ReadForPlay(const std::string& xml, bool* ok = nullptr) {
  // The copy is linked to its source before it is deserialized. It is returned even when reading
  // fails, so a caller that cares must pass ok.
  auto source = std::make_shared<BehaviorTreeAsset>(xml);
  std::shared_ptr<BehaviorTreeAsset> copy = source->Copy();
  copy->SetMonitorAsset(source);
  bool result = copy->Deserialize(nullptr);
  if (ok != nullptr) *ok = result;
  return copy;
}

}  // namespace Daruvex::AI::BT::testing
