/*
 * Holds the interface sounds and the list of screen records, which enabling turns into a map for
 * look-ups by screen type.
 */
#pragma once
// Screen templates by screen id, and the interface sounds.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "game/flow/FlowRecords.h"
#include "game/flow/GameAsset.h"

class AssetUI final : public GameAsset {
 public:
  engine::AssetRef<engine::AudioClip> successSound;
  engine::AssetRef<engine::AudioClip> failureSound;
  engine::AssetRef<engine::AudioClip> normalButtonSound;
  engine::AssetRef<engine::AudioClip> enterGameSound1;
  engine::AssetRef<engine::AudioClip> enterGameSound2;
  engine::AssetRef<engine::AudioClip> enterStageSound;
  engine::AssetRef<engine::AudioClip> mainMenuSound;
  engine::AssetRef<engine::AudioClip> selectStageSound;
  std::vector<std::shared_ptr<UIData>> uiList;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  // Null for a type with no entry; the asset keeps ownership of the record.
  UIData* Get(UIType uiType) const;

 private:
  // Shares its records with uiList and is refilled from it on each enable.
  std::map<UIType, std::shared_ptr<UIData>> _uiList;
};
