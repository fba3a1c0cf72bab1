#pragma once
// A world as a stage has it, on the game's own content: the data registry with the weapon and
// shoot tables, the bullet manager, the bullet-time switch and the hearing of sound events, with
// characters made from their content templates. One at a time, as worlds are.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/MediaAssetLoaders.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/locomotion/LocomotionTypes.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/motion/MotionTypes.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/GameFlowTypes.h"
#include "game/flow/UIFlowTypes.h"
#include "game/world/ArrowMgr.h"
#include "game/world/BulletHit.h"
#include "game/world/BulletMgr.h"
#include "game/world/BulletTime.h"
#include "game/world/GameWorldTypes.h"
#include "game/world/Npc.h"
#include "game/world/Shell.h"
#include "game/world/SoundMaker.h"

namespace worldtest {

// The run's own registry, as the executable fills it: behaviour-tree documents name their tasks there.
inline const engine::TypeRegistry& GameTypes() {
  static const engine::TypeRegistry* types = [] {
    engine::TypeRegistry* t = &engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(*t);
    engine::RegisterAnimationTypes(*t);
    engine::RegisterAudioTypes(*t);
    engine::RegisterPhysicsTypes(*t);
    engine::RegisterNavigationTypes(*t);
    Daruvex::RegisterFoundationTypes(*t);
    Daruvex::AI::BT::RegisterFrameworkBtTypes(*t);
    Daruvex::AI::Locomotion::RegisterLocomotionTypes(*t);
    Daruvex::RegisterMotionTypes(*t);
    RegisterGameWorldTypes(*t);
    RegisterGameFlowTypes(*t);
    engine::ui::RegisterUiTypes(*t);
    RegisterUIFlowTypes(*t);  // the player's task tracker
    return t;
  }();
  return *types;
}

// Bullets hit everything but their own layer; glass lets them through.
inline uint32_t BulletMask() {
  return engine::Layers::kDefaultRaycastLayers & ~engine::Layers::GetMask({"Bullet"});
}

// A concrete agent for tests: the player's side of a shot, its muzzle on its own object.
class Marksman final : public Agent {
 public:
  Marksman() {
    agentType = AgentType::PLAYER;
    weaponType = WeaponType::SNIPER;
  }
  engine::Transform* GetMuzzlePeer() override { return &GetTransform(); }
  engine::Transform* GetCapsule() override { return &GetTransform(); }
};

// A hit reaction that counts what reaches it.
class CountingHit final : public BulletHit {
 public:
  struct Hit {
    engine::Ref<engine::SceneObject> bullet;
    engine::Vector3 point;
  };
  std::vector<Hit> hits;
  bool passThrough = false;
  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3&) override {
    hits.push_back({engine::Ref<engine::SceneObject>(&bullet), hitPoint});
  }
  bool CheckColliderThrough(Daruvex::Movement::Projectile&, const engine::RayHit&) override { return passThrough; }
};

class CombatWorld : public ::testing::Test {
 protected:
  CombatWorld() {
    content.InstallFallbackCloner();
    engine::AssetCache& assets = engine::AssetCache::Of(world);
    engine::RegisterAudioAssetLoaders(assets);
    engine::MediaAssetLoaders::Register(assets);
    content.Build();  // applies the layer names
    engine::Random::Shared().Seed(21);

    engine::SceneObject& managers = world.CreateObjectAsleep("Managers", nullptr);
    data = &managers.AddComponent<AssetDataMgr>();
    // The tables of the fight; the screens' assets are the UI's business.
    const std::pair<AssetDataType, const char*> tables[] = {
        {AssetDataType::WEAPON, "AssetWeapon"}, {AssetDataType::SHOOT, "AssetShoot"}, {AssetDataType::Stage, "AssetStage"}};
    for (const auto& [type, name] : tables) {
      auto entry = std::make_shared<AssetData>();
      entry->assetDataType = type;
      entry->assetObj = name;
      data->assets.push_back(entry);
    }
    data->_initStageIdx = data->_initStageIdxReachable = 1;
    data->_maxStageIdx = 13;
    bullets = &managers.AddComponent<BulletMgr>();
    bullets->bulletColliderLayerMask = BulletMask();
    bullets->bulletColliderThroughLayerMask = engine::Layers::GetMask({"BulletThrough"});
    bulletTime = &managers.AddComponent<BulletTime>();
    sounds = &managers.AddComponent<SoundMaker>();
    sounds->_listenerLayerMask = engine::Layers::GetMask({"Sense"});  // where the characters' hearing is
    world.Awaken(managers);
  }

  // The first few errors logged, for failure messages.
  std::string Errors(std::size_t most = 5) const {
    std::string text;
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.kind != engine::LogKind::ERROR || most == 0) continue;
      text += e.text + "\n";
      --most;
    }
    return text;
  }

  // A new instance of a content template at a place, facing `yaw` degrees from +z.
  engine::SceneObject& Spawn(const std::string& name, const engine::Vector3& at, float yaw = 0.0f) {
    engine::SceneObject* o = content.InstantiateTemplate(name);
    EXPECT_NE(o, nullptr) << name;
    o->GetTransform().SetPositionAndRotation(at, engine::Euler(0.0f, yaw, 0.0f));
    return *o;
  }
  template <class T>
  T& SpawnAs(const std::string& name, const engine::Vector3& at, float yaw = 0.0f) {
    T* t = Spawn(name, at, yaw).GetComponent<T>();
    EXPECT_NE(t, nullptr) << name;
    return *t;
  }

  // A box on the default layer.
  engine::SceneObject& Box(const char* name, const engine::Vector3& center, const engine::Vector3& size) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(center);
    o.AddComponent<engine::BoxCollider>().SetSize(size);
    return o;
  }
  // A box whose hit reaction counts, naming `root` as what it belongs to.
  CountingHit& Target(const char* name, const engine::Vector3& center, const engine::Vector3& size,
                      engine::SceneObject* root = nullptr) {
    CountingHit& hit = Box(name, center, size).AddComponent<CountingHit>();
    hit.rootObj = root;
    return hit;
  }
  // The stage's marker manager with one marker type, from its content template; markers climb
  // over what hides them from a watcher unless `adjustHeight` is off.
  ArrowMgr& MakeArrows(ArrowType type, const char* templateName, bool adjustHeight = true) {
    engine::SceneObject& managers = world.CreateObjectAsleep("Arrows", nullptr);
    ArrowMgr& arrows = managers.AddComponent<ArrowMgr>();
    ArrowData entry;
    entry.arrowType = type;
    entry.arrowTemplate = content.TemplateObject(templateName);
    arrows._arrowTemplates.push_back(entry);
    arrows.adjustArrowHeightOnUnseen = adjustHeight;
    world.Awaken(managers);
    return arrows;
  }
  // Cartridge cases out of their pool, on their way down.
  int ActiveShells() const {
    int n = 0;
    world.ForEachRoot([&](engine::SceneObject& o) {
      if (o.GetComponent<Shell>() != nullptr && o.ActiveSelf()) ++n;
    });
    return n;
  }
  // A marksman on its own object, tagged "Player", with a body the characters can see.
  Marksman& MakeMarksman(const engine::Vector3& at) {
    engine::SceneObject& o = world.CreateObject("Player");
    o.SetTag("Player");
    o.GetTransform().SetPosition(at);
    o.AddComponent<engine::CapsuleCollider>();
    Marksman& m = o.AddComponent<Marksman>();
    return m;
  }

  engine::LogCapture log{true};
  engine::World world;
  engine::PreferencesStore& prefs = world.AddSystem<engine::PreferencesStore>(std::filesystem::path());
  engine::ContentLibrary& content =
      world.AddSystem<engine::ContentLibrary>(world, std::filesystem::path(VORLAT_SOURCE_DIR) / "content", GameTypes());
  AssetDataMgr* data = nullptr;
  BulletMgr* bullets = nullptr;
  BulletTime* bulletTime = nullptr;
  SoundMaker* sounds = nullptr;
};

}  // namespace worldtest
