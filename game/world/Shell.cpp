/*
 * Hands an expired cartridge case to the bullet manager, or merely deactivates it when there is
 * none.
 */
#include "game/world/Shell.h"

#include "engine/core/Clock.h"
#include "game/world/BulletMgr.h"

void Shell::OnFrame() {
  if (!(expireTimer > 0.0f) || expireTimer > engine::Time::TimeSinceSceneLoad()) return;
  // Cleared first, so one expiry is handled only once.
  expireTimer = 0.0f;
  if (BulletMgr* mgr = BulletMgr::Instance()) {
    mgr->CollectShell(&GetSceneObject());
  } else {
    GetSceneObject().SetActive(false);
  }
}
