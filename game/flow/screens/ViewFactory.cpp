#include "game/flow/screens/ViewFactory.h"

#include "game/flow/screens/ViewLoading.h"
#include "game/flow/screens/ViewMainMenu.h"
#include "game/flow/screens/ViewSelectStage.h"
#include "game/flow/screens/ViewSplash.h"

std::unique_ptr<Daruvex::UI::View> MakeView(UIType uiType) {
  const int id = static_cast<int>(uiType);
  switch (uiType) {
    case UIType::VIEW_SPLASH:
      return std::make_unique<ViewSplash>(id);
    case UIType::VIEW_MAIN_MENU:
      return std::make_unique<ViewMainMenu>(id);
    case UIType::VIEW_SELECT_STAGE:
      return std::make_unique<ViewSelectStage>(id);
    case UIType::VIEW_LOADING:
      return std::make_unique<ViewLoading>(id);
    default:
      // The in-stage screens join here as they are written.
      return nullptr;
  }
}
