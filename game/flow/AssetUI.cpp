#include "game/flow/AssetUI.h"

#include "game/flow/AssetTable.h"
#include "game/flow/NullableList.h"

void AssetUI::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "successSound", successSound);
  engine::VisitField(v, "failureSound", failureSound);
  engine::VisitField(v, "normalButtonSound", normalButtonSound);
  engine::VisitField(v, "enterGameSound1", enterGameSound1);
  engine::VisitField(v, "enterGameSound2", enterGameSound2);
  engine::VisitField(v, "enterStageSound", enterStageSound);
  engine::VisitField(v, "mainMenuSound", mainMenuSound);
  engine::VisitField(v, "selectStageSound", selectStageSound);
  VisitNullableList(v, "uiList", uiList);
}

void AssetUI::OnEnable() {
  // An empty entry is skipped like in every other asset: stopping there would leave the screens
  // listed after it without a root.
  asset_table::Fill("AssetUI.uiList", uiList, _uiList, [](const UIData& d) { return d.uiType; });
}

UIData* AssetUI::Get(UIType uiType) const { return asset_table::Find(_uiList, uiType); }
