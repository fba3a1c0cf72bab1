/*
 * Writes a live tree out as an XML document, starts reading one back, and copies assets by their
 * text. Below the root, Trunk holds the entry with its descendants and ApartBranches holds the
 * other parentless nodes, with each record stored as JSON in an attribute. Saving also changes the
 * live tree: it refreshes the shared variable names and blanks dynamic names that no blackboard
 * knows.
 */
#include "framework/ai/BehaviorTreeAsset.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>
#include <typeinfo>

#include "engine/content/JsonFields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "framework/ai/BTJsonRefs.h"
#include "framework/ai/SharedVariableVisitor.h"

namespace Daruvex::AI::BT {

namespace {

// Before a save, a dynamic variable naming an entry that no blackboard holds is blanked.
// List elements are left as they are.
class UnknownNameBlanker final : public SharedVariableVisitor {
 public:
  explicit UnknownNameBlanker(const Blackboard& own) : own_(own) {}
  void VisitSharedVariable(const char*, SharedVariable<>& v, bool inList) override {
    if (inList || !v.IsDynamic()) return;
    // Either blackboard is enough to keep a name. With "target" in the tree's own and "alarm" in
    // the global one, a variable named "door" is blanked and the other two stay.
    if (!own_.Contains(v.Name()) && !BehaviorTree::GlobalBlackboard().Contains(v.Name())) v.SetName("");
  }

 private:
  const Blackboard& own_;
};

std::string ToJsonText(engine::Reflected& record) {
  BTJsonRefs refs;
  // A document may carry bytes that are not UTF-8 in its texts; they are written as replacement
  // characters rather than failing the whole save.
  return engine::WriteJson(record, &refs).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

void WriteNode(Task& task, pugi::xml_node parent, const Blackboard& blackboard) {
  pugi::xml_node e = parent.append_child("Task");
  std::optional<std::string_view> name = engine::TypeRegistry::Global().NameOf(task);
  // An unregistered type is still written, with an empty ClassName, so its children keep their
  // place.
  if (!name) engine::Log::Error(fmt::format("no registered class name for {0}", typeid(task).name()));
  e.append_attribute("ClassName") = std::string(name.value_or("")).c_str();
  e.append_attribute("NodeData") = ToJsonText(task.nodeData).c_str();
  if (engine::Reflected* params = task.TaskParams()) {
    // Works on the live parameters, so it has to run before they are turned into JSON.
    UnknownNameBlanker blanker(blackboard);
    params->VisitFields(blanker);
    e.append_attribute("TaskParams") = ToJsonText(*params).c_str();
  }
  if (auto* parentTask = dynamic_cast<ParentTask*>(&task)) {
    for (Task* child : parentTask->Children()) WriteNode(*child, e, blackboard);
  }
}

}  // namespace

BehaviorTreeAsset::~BehaviorTreeAsset() = default;

// Carries the stored text, not the live tree: edits made since the text was last stored are left
// out, and the copy has to be deserialized before it can run.
std::shared_ptr<BehaviorTreeAsset> BehaviorTreeAsset::Copy() const {
  auto copy = std::make_shared<BehaviorTreeAsset>(_serializedXMLText);
  copy->zoom = zoom;
  copy->_dirty = _dirty;
  copy->documentName_ = documentName_;
  return copy;
}

std::string BehaviorTreeAsset::Serialize(bool setSerializedXMLText) {
  // Without an entry the stored text is left untouched, even when storing was asked for.
  if (_bt == nullptr || _bt->Entry() == nullptr) return "";
  _bt->btParams.shareVariableNames = _bt->GetBlackboard().Keys();

  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("BehaviorTree");
  root.append_attribute("BTParams") = ToJsonText(_bt->btParams).c_str();
  pugi::xml_node trunk = root.append_child("Trunk");
  pugi::xml_node apart = root.append_child("ApartBranches");
  WriteNode(*_bt->Entry(), trunk, _bt->GetBlackboard());
  for (const auto& task : _bt->Tasks()) {
    const Task& t = *task;
    // Nodes with a parent are written by WriteNode's recursion, and the entry is already under
    // Trunk. With entry > A and a loose B > C, only B is started here, and C lands inside it.
    if (t.Parent() == nullptr && typeid(t) != typeid(EntryTask)) WriteNode(*task, apart, _bt->GetBlackboard());
  }

  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  std::string text = out.str();
  if (setSerializedXMLText) _serializedXMLText = text;
  return text;
}

bool BehaviorTreeAsset::Deserialize(engine::Transform* transform) {
  return Deserialize(_serializedXMLText, transform);
}

bool BehaviorTreeAsset::Deserialize(std::string_view xml, engine::Transform* transform) {
  std::vector<std::string> loading;
  return Deserialize(xml, transform, loading);
}

void BehaviorTreeAsset::Init() {
  _bt = std::make_unique<BehaviorTree>();
  // The entry must be set before Serialize, which would otherwise return early and store nothing.
  _bt->SetEntry(_bt->CreateTask<EntryTask>());
  Serialize(true);
}

std::shared_ptr<BehaviorTreeAsset> BehaviorTreeAsset::CreateBehaviorTreeAsset() {
  auto asset = std::make_shared<BehaviorTreeAsset>();
  asset->Init();
  return asset;
}

std::string BehaviorTreeAsset::BareAssetName(std::string_view name) {
  // Only the file name counts, whatever directories the document gives: loads stay in BTAssets/.
  std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::size_t dot = name.find_last_of('.');
  // Only the last extension goes: "ai/guard.v2.xml" becomes "guard.v2.xml", then "guard.v2".
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  // Also true for an empty name, so "dir/", ".xml" and ".." all give an empty result.
  if (name.find_first_not_of('.') == std::string_view::npos) return "";
  return std::string(name);
}

}  // namespace Daruvex::AI::BT
