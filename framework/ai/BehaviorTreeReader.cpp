/*
 * Turns the XML text of a tree document into a live tree. Deserialize parses the text and hands it
 * to a reader, which overlays the BTParams settings and then walks Trunk and ApartBranches depth
 * first: ReadNode tracks position and depth, ReadTask creates the node, fills its JSON records and
 * descends into its children. Unreadable JSON sets failed_ and ends the whole read, while an
 * unknown class or a misplaced element is logged and left out. In a running copy, a reference node
 * deserializes another asset along the same path, passing the loading_ list down to stop cycles.
 */
#include "framework/ai/BehaviorTreeReader.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ai/BTResources.h"
#include "framework/ai/BehaviorTreeReference.h"
#include "framework/ai/SharedSceneObject.h"
#include "framework/ai/SharedVariableVisitor.h"

namespace Daruvex::AI::BT {

namespace {

bool IsElement(const pugi::xml_node& n, const char* name) {
  // Processing instructions have names too, so the name alone would not identify an element.
  return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

pugi::xml_node FirstElement(const pugi::xml_document& doc, const char* name) {
  // The search is depth first through the whole document, so the element matches at any level; a
  // miss gives a null handle, which tests false.
  return doc.find_node([name](const pugi::xml_node& n) { return IsElement(n, name); });
}

// substr clamps its length, so a string shorter than the prefix simply compares unequal: "0" does
// not start with "0:".
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A resource path that stays inside the resource root: relative, without "..".
bool IsConfinedResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // Both slash kinds separate segments, and only a whole segment ".." is refused: "a/../b" yields
  // "a", then "..", and fails, while "a..b" is one segment and passes.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// "0:Door" looks up Door in the current world and "1:Props/Crate" loads the template Props/Crate.
// An empty name, or no current world or provider, gives a null reference without a message.
engine::Ref<engine::SceneObject> ResolveStaticSceneObject(const std::string& name) {
  if (name.empty()) return {};
  if (StartsWith(name, "0:")) {
    engine::World* world = engine::World::Current();
    return world != nullptr ? engine::Ref<engine::SceneObject>(world->Find(std::string_view(name).substr(2))) : nullptr;
  }
  if (StartsWith(name, "1:")) {
    std::string_view path = std::string_view(name).substr(2);
    if (!IsConfinedResourcePath(path)) {
      engine::Log::Error(fmt::format("resource path '{0}' leaves the resource folder", path));
      return {};
    }
    BTResources* resources = BTResources::Provider();
    return resources != nullptr ? resources->LoadTemplate(path) : nullptr;
  }
  engine::Log::Error("invalid name in SharedSceneObject, must start with '0:' or '1:'!");
  return {};
}

class SharedVariableBinder final : public SharedVariableVisitor {
 public:
  SharedVariableBinder(BehaviorTreeAsset& asset, BehaviorTree& tree) : asset_(asset), tree_(tree) {}

  // A static variable is resolved to its value here, once; a dynamic one is tied to a blackboard
  // key, or in an edited asset only checked against the known keys.
  void VisitSharedVariable(const char*, SharedVariable<>& v, bool) override {
    if (!v.IsDynamic()) {
      if (typeid(v) == typeid(SharedSceneObject)) v.SetValueBoxed(ResolveStaticSceneObject(v.Name()));
      return;
    }
    // The prefix only selects the store and stays part of the key: "global:alarm" is kept under
    // that full name.
    const bool global = StartsWith(v.Name(), BehaviorTreeAsset::prefixGlobalBlackboard);
    Blackboard& blackboard = global ? BehaviorTree::GlobalBlackboard() : tree_.GetBlackboard();
    if (asset_.Playing()) {
      v.SetBlackboard(&blackboard);
      // The key exists from here on, with a null value until something sets it.
      blackboard.Set(v.Name(), std::any(), true);
    } else if (!blackboard.Contains(v.Name())) {
      // The edited document names a key that its blackboard lacks, so the variable loses the name;
      // the live tree then differs from the text, hence the dirty mark.
      v.SetName("");
      asset_.SetDirty(true);
    }
  }

 private:
  BehaviorTreeAsset& asset_;
  BehaviorTree& tree_;
};

}  // namespace

bool BehaviorTreeAsset::Deserialize(std::string_view xml, engine::Transform* transform,
                                    std::vector<std::string>& loading) {
  // The old tree goes first, so that every failing return below leaves the asset without one.
  _bt.reset();
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return false;
  auto tree = std::make_unique<BehaviorTree>();
  // Must precede the read: LoadSubTree passes this transform on to the sub-trees.
  tree->SetTransform(transform);
  BehaviorTreeReader reader(*this, *tree, loading);
  if (!reader.Read(doc)) return false;
  _bt = std::move(tree);
  return true;
}

bool BehaviorTreeReader::Read(const pugi::xml_document& doc) {
  pugi::xml_node root = FirstElement(doc, "BehaviorTree");
  if (!root) return false;
  // Comes before any task, because the blackboard keys that BindSharedVariables checks come from
  // these settings.
  if (!ReadJson(root.attribute("BTParams").value(), tree_.btParams, "BTParams")) return false;
  // An asset being edited checks its dynamic names against the names the document saved.
  if (!asset_.Playing()) tree_.GetBlackboard().Load(tree_.btParams.shareVariableNames);

  Task* entry = nullptr;
  if (pugi::xml_node trunk = FirstElement(doc, "Trunk")) {
    pugi::xml_node first = trunk.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    pathRoot_ = "Trunk";
    if (first) entry = ReadNode(first, 0);
  }
  // A null entry does not tell a failed read from a node that was left out; only failed_ does.
  if (failed_) return false;
  if (pugi::xml_node apart = FirstElement(doc, "ApartBranches")) {
    pathRoot_ = "ApartBranches";
    std::size_t index = 0;
    for (pugi::xml_node e : apart.children()) {
      if (e.type() != pugi::node_element) continue;
      // The returned node is not needed: the tree already holds it, and a branch here has no
      // parent to be added to.
      ReadNode(e, index++);
      if (failed_) return false;
    }
  }
  // A tree without an entry could never tick: the document is not usable.
  auto* entryTask = entry != nullptr && typeid(*entry) == typeid(EntryTask) ? static_cast<EntryTask*>(entry) : nullptr;
  if (entryTask == nullptr) return false;
  tree_.SetEntry(entryTask);
  return true;
}

// Null means that the node was left out, not that the read failed; callers check failed_ for that.
// The push and pop of path_ must stay paired, since its size is the nesting depth and its contents
// locate messages.
Task* BehaviorTreeReader::ReadNode(const pugi::xml_node& e, std::size_t index) {
  if (!IsElement(e, "Task")) {
    engine::Log::Error(Located("wrong data format"));
    return nullptr;
  }
  path_.push_back(index);
  Task* task = nullptr;
  // The first task of the trunk has size 1, so level 256 is still read and level 257 is reported
  // and dropped with everything below it.
  if (path_.size() > static_cast<std::size_t>(kMaxTaskDepth)) {
    const std::string& document = asset_.DocumentName();
    engine::ReportContentError(document.empty() ? std::string("behaviour tree") : document, PathText(),
                               fmt::format("tasks nest deeper than {0} levels; this one and those under it are left out",
                                           kMaxTaskDepth));
  } else {
    task = ReadTask(e);
  }
  path_.pop_back();
  return task;
}

std::string BehaviorTreeReader::Located(std::string_view message) const {
  const std::string& document = asset_.DocumentName();
  if (document.empty()) return std::string(message);
  // The path is empty outside any task, for instance while BTParams is read.
  if (path_.empty()) return fmt::format("{0}: {1}", document, message);
  return fmt::format("{0}: {1}: {2}", document, PathText(), message);
}

std::string BehaviorTreeReader::PathText() const {
  std::string text = pathRoot_;
  for (std::size_t i : path_) text += ".Task[" + std::to_string(i) + "]";
  return engine::AbbreviatedPath(text);
}

Task* BehaviorTreeReader::ReadTask(const pugi::xml_node& e) {
  const char* className = e.attribute("ClassName").value();
  Task* task = tree_.CreateTask(className);
  if (task == nullptr) {
    // The children are not visited either, so an unknown class drops its whole subtree while its
    // siblings are still read.
    engine::Log::Error(Located(fmt::format("fail to create task instance for '{0}'.", className)));
    return nullptr;
  }

  if (task->TaskParams() != nullptr) {
    const char* text = e.attribute("TaskParams").value();
    // pugixml gives an empty string for a missing attribute, so absent and empty look the same
    // here; the task keeps the parameters it was created with.
    if (*text == '\0') {
      engine::Log::Error(Located("invalid TaskParams."));
    } else {
      std::unique_ptr<engine::Reflected> params = task->NewTaskParams();
      if (!ReadJson(text, *params, "TaskParams")) return nullptr;
      // Binding works on the fresh record before the task takes ownership of it.
      BindSharedVariables(*params);
      task->SetTaskParams(std::move(params));
      // Must follow SetTaskParams, because LoadSubTree takes the asset name from the reference's
      // own taskParams.
      if (auto* reference = dynamic_cast<BehaviorTreeReference*>(task)) LoadSubTree(*reference);
    }
  }

  const char* nodeData = e.attribute("NodeData").value();
  if (*nodeData == '\0') {
    engine::Log::Error(Located("invalid NodeData."));
  } else if (!ReadJson(nodeData, task->nodeData, "NodeData")) {
    return nullptr;
  }

  auto* parent = dynamic_cast<ParentTask*>(task);
  std::size_t index = 0;
  for (pugi::xml_node child : e.children()) {
    if (child.type() != pugi::node_element) continue;
    if (!IsElement(child, "Task")) {
      engine::Log::Error(Located("wrong data format"));
      continue;
    }
    // Only Task elements advance the index, so the path in a message counts tasks and not stray
    // elements.
    Task* node = ReadNode(child, index++);
    if (failed_) return nullptr;
    // A node under a leaf stays in the tree without a parent, so the next save keeps it.
    if (node != nullptr && parent != nullptr) parent->AddChild(node);
  }
  return task;
}

// A returned problem and a thrown exception are handled alike: a warning is logged and failed_ is
// set, which is never cleared, so the callers unwind up to Read.
bool BehaviorTreeReader::ReadJson(const char* text, engine::Reflected& target, const char* what) {
  std::optional<std::string> problem;
  try {
    problem = json_.Read(text, target);
  } catch (const std::exception& ex) {
    problem = ex.what();
  }
  if (!problem) return true;
  engine::Log::Warning(Located(fmt::format("unreadable {0}: {1}", what, *problem)));
  failed_ = true;
  return false;
}

void BehaviorTreeReader::BindSharedVariables(engine::Reflected& params) {
  SharedVariableBinder binder(asset_, tree_);
  params.VisitFields(binder);
}

// Nothing here fails the referring document: a sub-tree that is missing, cyclic or unreadable is
// logged and the read goes on.
void BehaviorTreeReader::LoadSubTree(BehaviorTreeReference& reference) {
  const std::string& name = reference.taskParams->externalBTAssetName;
  if (name.empty()) return;
  const std::string bare = BehaviorTreeAsset::BareAssetName(name);
  BTResources* resources = BTResources::Provider();
  std::shared_ptr<const BehaviorTreeAsset> source;
  if (!bare.empty() && resources != nullptr) {
    source = resources->LoadBTAsset(std::string(BehaviorTreeAsset::kResourceFolder) + bare);
  }
  if (source == nullptr) {
    engine::Log::Error(fmt::format("fail to find the asset file '{0}'", name));
    return;
  }
  // Set before the copy is attempted, so an edited asset, or a copy that fails below, keeps the
  // loaded source.
  reference.externalBTAsset = source;
  if (!asset_.Playing()) return;

  // A document that reaches itself again, directly or through a chain, would load without end.
  if (std::find(loading_.begin(), loading_.end(), bare) != loading_.end()) {
    engine::Log::Error(fmt::format("externalBTAsset {0} deserialization failure", name));
    return;
  }
  std::shared_ptr<BehaviorTreeAsset> copy = source->Copy();
  // This makes the copy count as playing, so its own read binds variables to blackboards and loads
  // further sub-trees.
  copy->SetMonitorAsset(source);
  loading_.push_back(bare);
  const bool ok = copy->Deserialize(copy->SerializedXMLText(), tree_.GetTransform(), loading_);
  // Removed again even after a failure, so that sibling references may use the same sub-tree; only
  // names on the current chain are refused.
  loading_.pop_back();
  if (!ok) {
    engine::Log::Error(fmt::format("externalBTAsset {0} deserialization failure", name));
    return;
  }
  reference.externalBTAsset = std::move(copy);
}

}  // namespace Daruvex::AI::BT
