#pragma once
// The small records of the data assets: speaking roles, screen templates, result texts, and the
// registry's entries.
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/flow/FlowEnums.h"
#include "game/flow/UIEnums.h"

class GameAsset;

class RoleData : public engine::Reflected {
 public:
  RoleType roleType = RoleType::NONE;
  std::string name;
  engine::AssetRef<engine::Sprite> head;

  void VisitFields(engine::FieldVisitor& v) override;
};

class UIData : public engine::Reflected {
 public:
  UIType uiType = UIType::NONE;
  // The screen's root, or a task-list row for TASK_ITEM: a held template.
  engine::Ref<engine::SceneObject> template_;

  void VisitFields(engine::FieldVisitor& v) override;
};

class CombatResultData : public engine::Reflected {
 public:
  CombatResultType combatResultType = CombatResultType::NONE;
  std::string desc;

  void VisitFields(engine::FieldVisitor& v) override;
};

// Made only by the developer test components; nothing reads it.
class Data : public engine::Reflected {
 public:
  int a = 0;

  void VisitFields(engine::FieldVisitor& v) override;
};

// One entry of the manager's registry. Content names the asset (content/assets/NAME.json);
// code may set `asset` itself, which then wins. Either may be empty: the slot is then empty.
class AssetData : public engine::Reflected {
 public:
  AssetDataType assetDataType = AssetDataType::NONE;
  std::string assetObj;
  // Not owned: the content library (or the test) keeps the asset for the run.
  GameAsset* asset = nullptr;

  void VisitFields(engine::FieldVisitor& v) override;
};
