/*
 * Maps a screen id to a newly made screen object, which the caller owns through the returned
 * pointer. Each screen gets its id as an int, the same form in which ViewCombat looks up the task
 * screen.
 */
#include "game/flow/screens/ViewFactory.h"

#include "game/flow/screens/ViewCG.h"
#include "game/flow/screens/ViewCombat.h"
#include "game/flow/screens/ViewCombatResult.h"
#include "game/flow/screens/ViewGuide.h"
#include "game/flow/screens/ViewHint.h"
#include "game/flow/screens/ViewLoading.h"
#include "game/flow/screens/ViewMainMenu.h"
#include "game/flow/screens/ViewSelectStage.h"
#include "game/flow/screens/ViewSplash.h"
#include "game/flow/screens/ViewTask.h"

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
    case UIType::VIEW_COMBAT:
      return std::make_unique<ViewCombat>(id);
    case UIType::VIEW_COMBAT_RESULT:
      return std::make_unique<ViewCombatResult>(id);
    case UIType::VIEW_TASK:
      return std::make_unique<ViewTask>(id);
    case UIType::VIEW_HINT:
      return std::make_unique<ViewHint>(id);
    case UIType::VIEW_CG:
      return std::make_unique<ViewCG>(id);
    case UIType::VIEW_GUIDE:
      return std::make_unique<ViewGuide>(id);
    // An id without a class gives null, so the result needs a test before use. The default also
    // silences the usual compiler warning about an enumerator without a case: a new screen is
    // easily forgotten here.
    default:
      return nullptr;
  }
}
