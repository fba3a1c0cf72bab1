#pragma once
// A combat world with the game's hit effects (content/templates/HitFXMgr.json) and the pieces hit
// tests share: a stand-in bullet carrying a shooter's record, a character's hit box by its tag.
#include <memory>
#include <string>
#include <vector>

#include "game/world/Bullet.h"
#include "game/world/BulletHitAgent.h"
#include "game/world/HitFXMgr.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {

class HitWorld : public CombatWorld {
 protected:
  HitWorld() {
    engine::SceneObject* o = content.InstantiateTemplate("HitFXMgr");
    EXPECT_NE(o, nullptr);
    fx = o != nullptr ? o->GetComponent<HitFXMgr>() : nullptr;
  }

  // A bullet flying along `dir` from a shooter of `shooter`'s kind, with `power`.
  engine::SceneObject& FakeBullet(AgentType shooter, const engine::Vector3& dir = engine::Vec3::forward,
                                  float power = 0.0f, WeaponType weapon = WeaponType::SNIPER) {
    engine::SceneObject& o = world.CreateObject("Bullet");
    o.GetTransform().SetForward(dir);
    auto prop = std::make_shared<BulletProp>();
    prop->agentType = shooter;
    prop->weaponType = weapon;
    prop->power = power;
    o.AddComponent<Bullet>().bulletProp = std::move(prop);
    return o;
  }

  // The first of the character's hit reactions on a hit box tagged `tag`.
  template <class T = BulletHitAgent>
  static T* HitBox(const engine::SceneObject& character, const std::string& tag) {
    std::vector<T*> boxes;
    character.GetComponentsInChildren(boxes);
    for (T* box : boxes) {
      if (box->GetSceneObject().CompareTag(tag)) return box;
    }
    return nullptr;
  }

  // Objects named like an instance of `templateName` ("HitFXBlood(Clone)") under `parent`, or
  // at the top level when it is null, that are not destroyed.
  int CountInstances(const std::string& templateName, const engine::Transform* parent = nullptr) {
    const std::string name = templateName + "(Clone)";
    int n = 0;
    if (parent != nullptr) {
      for (int i = 0; i < parent->ChildCount(); ++i) {
        const engine::SceneObject& c = parent->GetChild(i)->GetSceneObject();
        if (c.Name() == name && !c.IsDestroyed()) ++n;
      }
      return n;
    }
    std::vector<engine::SceneObject*> roots;
    world.ActiveScene().GetRootObjects(roots);
    for (engine::SceneObject* root : roots) {
      if (root->Name() == name && !root->IsDestroyed()) ++n;
    }
    return n;
  }

  HitFXMgr* fx = nullptr;
};

}  // namespace worldtest
