/*
 * Pairs an asset with a behaviour for four clip kinds. The asset's VisitFields passes its scene
 * references to a visitor, and its BuildOwn resolves them into the behaviour, which then works on
 * the resolved objects from its start, frame and stop hooks. A reference has to be listed in
 * VisitFields and resolved in BuildOwn under the same name before a behaviour can use it.
 */
#include "game/flow/cutscene/kinds/Stage10Kinds.h"

#include "engine/core/Transform.h"
#include "game/flow/cutscene/kinds/CutsceneActions.h"
#include "game/world/Fly.h"
#include "game/world/Helicopter.h"

void ClipBehaviourOpen10::StopActions() { CutsceneActions::SetShown(roleHelicopter, false); }

void ClipAssetOpen10::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "roleHelicopter", roleHelicopter);
}

void ClipAssetOpen10::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen10& b) const {
  b.roleHelicopter = context.Resolve(roleHelicopter, "roleHelicopter");
}

void ClipBehaviourBossCarDead::StartActions() {
  CutsceneActions::SetShown(bossCar, false);
  CutsceneActions::SetShown(oilTruck, false);
}

void ClipAssetBossCarDead::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "bossCar", bossCar);
  VisitField(v, "oilTruck", oilTruck);
}

void ClipAssetBossCarDead::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossCarDead& b) const {
  b.bossCar = context.Resolve(bossCar, "bossCar");
  b.oilTruck = context.Resolve(oilTruck, "oilTruck");
}

void ClipBehaviourHelicopterDead::StartActions() {
  if (engine::SceneObject* h = helicopter.Get()) {
    // Only the height changes: a helicopter at (12, 30, -5) goes to (12, 100, -5). It is moved,
    // not deactivated.
    engine::Vector3 p = h->GetTransform().Position();
    p.y = kOutOfSightHeight;
    h->GetTransform().SetPosition(p);
  }
}

void ClipBehaviourHelicopterDead::FrameActions(double) {
  const engine::SceneObject* role = roleHelicopter.Get();
  if (role == nullptr) return;
  const engine::Transform& t = role->GetTransform();
  // Worked out anew each frame because the double moves. The offset follows the double's own up
  // axis, not the world's: upright at (0, 20, 0) it gives (0, 23, 0), but rolled until up is (1,
  // 0, 0) it gives (3, 20, 0).
  const engine::Vector3 above = t.Position() + kEffectsAbove * t.Up();
  CutsceneActions::PlaceAt(fire, above);
  CutsceneActions::PlaceAt(smoke, above);
}

void ClipAssetHelicopterDead::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "helicopter", helicopter);
  VisitField(v, "roleHelicopter", roleHelicopter);
  VisitField(v, "fire", fire);
  VisitField(v, "smoke", smoke);
}

void ClipAssetHelicopterDead::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourHelicopterDead& b) const {
  b.helicopter = context.Resolve(helicopter, "helicopter");
  b.roleHelicopter = context.Resolve(roleHelicopter, "roleHelicopter");
  b.fire = context.Resolve(fire, "fire");
  b.smoke = context.Resolve(smoke, "smoke");
}

void ClipBehaviourBossEscape::StopActions() {
  CutsceneActions::SetShown(roleBossCar, false);
  engine::SceneObject* h = helicopter.Get();
  // This test comes after the car's double is hidden, so that double leaves even when there is no
  // helicopter.
  if (h == nullptr) return;
  if (Fly* fly = h->GetComponent<Fly>()) {
    fly->SetEnabled(false);
  } else {
    // A missing Fly is only logged; the hover below is still asked for.
    LogError("'helicopter' (" + h->Name() + ") has no Fly; it was not flying a path");
  }
  // Off its path, it hovers where it stopped.
  if (Helicopter* heli = h->GetComponent<Helicopter>()) heli->SetHover(true);
}

void ClipAssetBossEscape::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "helicopter", helicopter);
  VisitField(v, "roleBossCar", roleBossCar);
}

void ClipAssetBossEscape::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossEscape& b) const {
  b.helicopter = context.Resolve(helicopter, "helicopter");
  b.roleBossCar = context.Resolve(roleBossCar, "roleBossCar");
}
