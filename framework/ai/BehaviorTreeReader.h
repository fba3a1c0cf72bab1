#pragma once
// Builds one live tree from one parsed document. A reader per document read: sub-tree documents
// get readers of their own, so nothing is shared between nested reads.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ai/BTJsonReader.h"
#include "framework/ai/BehaviorTreeAsset.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace Daruvex::AI::BT {

class BehaviorTreeReference;

class BehaviorTreeReader {
 public:
  // Tasks nest at most this deep in one document; deeper ones are left out (reported).
  static constexpr int kMaxTaskDepth = 256;

  BehaviorTreeReader(BehaviorTreeAsset& asset, BehaviorTree& tree, std::vector<std::string>& loading)
      : asset_(asset), tree_(tree), loading_(loading) {}

  // True when the document is usable: parsed, every JSON payload fits, and the tree has an entry.
  bool Read(const pugi::xml_document& doc);

 private:
  // `index` is the element's place among its parent's Task elements, for messages.
  Task* ReadNode(const pugi::xml_node& e, std::size_t index);
  // The node of a `Task` element within the depth limit, with its subtree.
  Task* ReadTask(const pugi::xml_node& e);
  // Where the element being read sits: "Trunk.Task[0].Task[2]".
  std::string PathText() const;
  // The message as a problem of this document: one read from a file names the file and the
  // element being read, as content errors do, so that a stage's log says which document to mend.
  std::string Located(std::string_view message) const;
  // Overlays the JSON text on `target`; a failure fails the whole read.
  bool ReadJson(const char* text, engine::Reflected& target, const char* what);
  void BindSharedVariables(engine::Reflected& params);
  void LoadSubTree(BehaviorTreeReference& reference);

  BehaviorTreeAsset& asset_;
  BehaviorTree& tree_;
  std::vector<std::string>& loading_;
  BTJsonReader json_;  // its buffers serve every record of the document
  bool failed_ = false;
  const char* pathRoot_ = "Trunk";
  std::vector<std::size_t> path_;  // the places of the elements being read, outermost first
};

}  // namespace Daruvex::AI::BT
