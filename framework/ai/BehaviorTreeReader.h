#pragma once
// Builds one live tree from one parsed document. A reader per document read: sub-tree documents
// get readers of their own, so nothing is shared between nested reads.
#include <string>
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
  BehaviorTreeReader(BehaviorTreeAsset& asset, BehaviorTree& tree, std::vector<std::string>& loading)
      : asset_(asset), tree_(tree), loading_(loading) {}

  // True when the document is usable: parsed, every JSON payload fits, and the tree has an entry.
  bool Read(const pugi::xml_document& doc);

 private:
  Task* ReadNode(const pugi::xml_node& e);
  // Overlays the JSON text on `target`; a failure fails the whole read.
  bool ReadJson(const char* text, engine::Reflected& target, const char* what);
  void BindSharedVariables(engine::Reflected& params);
  void LoadSubTree(BehaviorTreeReference& reference);

  BehaviorTreeAsset& asset_;
  BehaviorTree& tree_;
  std::vector<std::string>& loading_;
  BTJsonReader json_;  // its buffers serve every record of the document
  bool failed_ = false;
};

}  // namespace Daruvex::AI::BT
