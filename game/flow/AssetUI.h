#pragma once
// Screen templates by screen id, and the interface sounds.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/FlowRecords.h"
#include "game/flow/GameAsset.h"

class AssetUI final : public GameAsset {
 public:
  // Resource paths of the clips.
  std::string successSound;
  std::string failureSound;
  std::string normalButtonSound;
  std::string enterGameSound1;
  std::string enterGameSound2;
  std::string enterStageSound;
  std::string mainMenuSound;
  std::string selectStageSound;
  std::vector<std::shared_ptr<UIData>> uiList;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  UIData* Get(UIType uiType) const;

 private:
  std::map<UIType, std::shared_ptr<UIData>> _uiList;
};
