#pragma once
// The sets of shared steps the kinds run, and the kinds made of nothing else: openings that
// speak their lines and show the title, endings that leave the main camera on a final shot.
#include "game/flow/cutscene/CutsceneClipBehaviour.h"
#include "game/flow/cutscene/kinds/CutsceneKindAsset.h"

// {stops bullet time, cutscene mode, title, title time, dialog, final shot}
inline constexpr CutsceneSteps kOpeningSteps{false, true, true, 1.0, true, false};            // C T D
inline constexpr CutsceneSteps kLateOpeningSteps{true, true, true, 1.0, true, false};         // B C T D
inline constexpr CutsceneSteps kEndingSteps{true, true, false, 1.0, false, true};             // B C F
inline constexpr CutsceneSteps kTalkingEndingSteps{true, true, false, 1.0, true, true};       // B C D F
inline constexpr CutsceneSteps kTurnSteps{true, true, false, 1.0, false, false};              // B C
inline constexpr CutsceneSteps kTalkingTurnSteps{true, true, false, 1.0, true, false};        // B C D
inline constexpr CutsceneSteps kAppearanceSteps{false, true, false, 1.0, true, false};        // C D
inline constexpr CutsceneSteps kScriptedSteps{};                                              // none

// A kind with no actions of its own; `Kind` only makes each kind a type of its own.
template <class Kind, const CutsceneSteps& KindSteps>
class SharedStepsBehaviour final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = KindSteps;
  SharedStepsBehaviour() : CutsceneClipBehaviour(kSteps) {}
};

// The stages' openings.
using ClipBehaviourOpen1 = SharedStepsBehaviour<struct Open1Kind, kOpeningSteps>;
using ClipBehaviourOpen2 = SharedStepsBehaviour<struct Open2Kind, kOpeningSteps>;
using ClipBehaviourOpen3 = SharedStepsBehaviour<struct Open3Kind, kOpeningSteps>;
using ClipBehaviourOpen6 = SharedStepsBehaviour<struct Open6Kind, kOpeningSteps>;
using ClipBehaviourOpen7 = SharedStepsBehaviour<struct Open7Kind, kOpeningSteps>;
using ClipBehaviourOpen8 = SharedStepsBehaviour<struct Open8Kind, kOpeningSteps>;
using ClipBehaviourOpen11 = SharedStepsBehaviour<struct Open11Kind, kLateOpeningSteps>;

// Endings: the player shot (stages 1 and 5), the target dead (6), the stage lost or won (11),
// the robbers arrested (13).
using ClipBehaviourPlayerDead = SharedStepsBehaviour<struct PlayerDeadKind, kEndingSteps>;
using ClipBehaviourPlayerShotDead = SharedStepsBehaviour<struct PlayerShotDeadKind, kEndingSteps>;
using ClipBehaviourAlexDead = SharedStepsBehaviour<struct AlexDeadKind, kTurnSteps>;
using ClipBehaviourFail11 = SharedStepsBehaviour<struct Fail11Kind, kEndingSteps>;
using ClipBehaviourSuccess11 = SharedStepsBehaviour<struct Success11Kind, kEndingSteps>;
using ClipBehaviourArrest = SharedStepsBehaviour<struct ArrestKind, kEndingSteps>;

using ClipAssetOpen1 = CutsceneKindAsset<ClipBehaviourOpen1>;
using ClipAssetOpen2 = CutsceneKindAsset<ClipBehaviourOpen2>;
using ClipAssetOpen3 = CutsceneKindAsset<ClipBehaviourOpen3>;
using ClipAssetOpen6 = CutsceneKindAsset<ClipBehaviourOpen6>;
using ClipAssetOpen7 = CutsceneKindAsset<ClipBehaviourOpen7>;
using ClipAssetOpen8 = CutsceneKindAsset<ClipBehaviourOpen8>;
using ClipAssetOpen11 = CutsceneKindAsset<ClipBehaviourOpen11>;
using ClipAssetPlayerDead = CutsceneKindAsset<ClipBehaviourPlayerDead>;
using ClipAssetPlayerShotDead = CutsceneKindAsset<ClipBehaviourPlayerShotDead>;
using ClipAssetAlexDead = CutsceneKindAsset<ClipBehaviourAlexDead>;
using ClipAssetFail11 = CutsceneKindAsset<ClipBehaviourFail11>;
using ClipAssetSuccess11 = CutsceneKindAsset<ClipBehaviourSuccess11>;
using ClipAssetArrest = CutsceneKindAsset<ClipBehaviourArrest>;
