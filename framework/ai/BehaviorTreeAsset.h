#pragma once
// A tree document: its XML text, the live tree built from it or written to it, the writer and
// the reader.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/ai/BehaviorTree.h"

namespace Daruvex::AI::BT {

class BehaviorTreeAsset {
 public:
  static constexpr std::string_view prefixGlobalBlackboard = "global:";
  static constexpr std::string_view kResourceFolder = "BTAssets/";

  BehaviorTreeAsset() = default;
  explicit BehaviorTreeAsset(std::string serializedXMLText) : _serializedXMLText(std::move(serializedXMLText)) {}
  ~BehaviorTreeAsset();
  BehaviorTreeAsset(const BehaviorTreeAsset&) = delete;
  BehaviorTreeAsset& operator=(const BehaviorTreeAsset&) = delete;

  // A private copy of the plain fields and the text, without the live tree.
  std::shared_ptr<BehaviorTreeAsset> Copy() const;

  BehaviorTree* BT() const { return _bt.get(); }
  float zoom = 1.0f;
  const std::string& SerializedXMLText() const { return _serializedXMLText; }
  void SetSerializedXMLText(std::string text) { _serializedXMLText = std::move(text); }
  // The file the text was read from, for messages; empty for a document made in code.
  const std::string& DocumentName() const { return documentName_; }
  void SetDocumentName(std::string name) { documentName_ = std::move(name); }
  // The text differs from the live tree; editor state, so false on a running copy.
  bool Dirty() const { return !Playing() && _dirty; }
  void SetDirty(bool dirty) {
    if (!Playing()) _dirty = dirty;
  }
  const std::string& MonitorName() const { return monitorName_; }
  void SetMonitorName(std::string name) { monitorName_ = std::move(name); }
  // For a running copy, the asset it was copied from.
  const std::shared_ptr<const BehaviorTreeAsset>& MonitorAsset() const { return monitorAsset_; }
  void SetMonitorAsset(std::shared_ptr<const BehaviorTreeAsset> source) { monitorAsset_ = std::move(source); }
  // A running copy, as opposed to an asset being edited.
  bool Playing() const { return !monitorName_.empty() || monitorAsset_ != nullptr; }

  // The document of the live tree; empty without a tree or an entry.
  std::string Serialize(bool setSerializedXMLText);
  // Builds a new live tree from the asset's own text / from `xml`; true when it is usable.
  // On failure the asset has no live tree.
  bool Deserialize(engine::Transform* transform);
  bool Deserialize(std::string_view xml, engine::Transform* transform);
  // A new tree holding only an entry node, and its document.
  void Init();
  static std::shared_ptr<BehaviorTreeAsset> CreateBehaviorTreeAsset();

  // The bare file name without extension that sub-trees are loaded by; empty when the name has
  // none ("", "..", "dir/").
  static std::string BareAssetName(std::string_view externalBTAssetName);

 private:
  friend class BehaviorTreeReader;
  // `loading` holds the sub-tree names being read above this one, so that a cycle is refused.
  bool Deserialize(std::string_view xml, engine::Transform* transform, std::vector<std::string>& loading);

  std::unique_ptr<BehaviorTree> _bt;
  std::string _serializedXMLText;
  bool _dirty = false;
  std::string documentName_;
  std::string monitorName_;
  std::shared_ptr<const BehaviorTreeAsset> monitorAsset_;
};

}  // namespace Daruvex::AI::BT
