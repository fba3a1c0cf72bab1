// The combat display's buttons drive the stage's own player: the clicks reach its input as
// requests, and the button groups follow its stance; a click on a button is never also a shot.
#include <gtest/gtest.h>

#include "InStageWorld.h"
#include "game/flow/screens/ViewCombat.h"
#include "game/world/Player.h"

namespace flowtest {
namespace {

class CombatDisplayPlayer : public InStageWorld {
 protected:
  void Press(const std::string& button) {
    Click(Now() + 0.05, ScreenPath(UIType::VIEW_COMBAT, button));
    RunFor(0.3f);
  }
  std::string Group() { return Screen<ViewCombat>(UIType::VIEW_COMBAT).ShownGroup()->Name(); }
};

TEST_F(CombatDisplayPlayer, AimShootAndWatchFromTheButtons) {
  StartGame(1);
  engine::LogCapture log;
  loader->LoadScene(1);
  SilenceStageController();
  world->Step();
  ViewOf(UIType::VIEW_COMBAT)->Open(false);
  world->Step();
  Player* player = UI().PlayerObject()->GetComponent<Player>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(Group(), "Aim");

  Press("Combat/Aim/BtnAim");
  EXPECT_EQ(player->agentState, AgentState::COMBAT);
  EXPECT_EQ(player->AttackStatus(), AttackStatus::AIM);
  EXPECT_EQ(Group(), "ShootWatch");

  EXPECT_TRUE(OneShotTimes("SniperShot").empty()) << "the click on Aim is no shot";
  Press("Combat/ShootWatch/BtnShoot");
  EXPECT_EQ(OneShotTimes("SniperShot").size(), 1u);
  // On the desktop a click beside the buttons shoots too.
  Tap(Now() + 0.05, 640.0f, 360.0f);
  RunFor(0.3f);
  EXPECT_EQ(OneShotTimes("SniperShot").size(), 2u);
  Press("Combat/ShootWatch/BtnWatch");
  EXPECT_EQ(player->agentState, AgentState::DUTY);
  EXPECT_EQ(Group(), "Aim");
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors(log);
}

}  // namespace
}  // namespace flowtest
