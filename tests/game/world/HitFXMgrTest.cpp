// Impact effects by tag, blood decals, the bound on how many live, and the impact sprite's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/SpriteFX.h"
#include "tests/game/world/HitWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;

// Asks the effect manager `fx` for impact effects and blood decals and checks what then stands in
// the world: name, parent, facing, number and size. A frame lasts 0.1 s, which makes lifetimes
// countable in frames, and one frame runs before each test body. Effects come back as plain
// pointers, so the tests that expect them to be destroyed keep them in a Ref, which turns false
// once its object is gone.
class HitFXMgrTest : public HitWorld {
 protected:
  HitFXMgrTest() {
    world.SetFrameDelta(0.1f);
    world.Step();
  }
  engine::SceneObject& Tagged(const char* name, const char* tag) {
    engine::SceneObject& o = world.CreateObject(name);
    o.SetTag(tag);
    return o;
  }
};

TEST_F(HitFXMgrTest, TheTagPicksTheEffectPlacedAlongTheNormalUnderTheParent) {
  engine::SceneObject& head = Tagged("Head", "Head");
  engine::SceneObject& wall = Tagged("Wall", "Untagged");
  const Vector3 at(1.0f, 2.0f, 3.0f);
  // This normal has length 3, yet the effect's forward is expected to be the unit vector (0, 0,
  // -1): the normal counts as a direction, whatever its length.
  engine::SceneObject* blood = fx->CreateHitFX(head, at, Vector3(0.0f, 0.0f, -3.0f), 0.0f, &head.GetTransform());
  engine::SceneObject* dust = fx->CreateHitFX(wall, at, Vector3(1.0f, 0.0f, 0.0f), 0.0f, nullptr);
  ASSERT_NE(blood, nullptr);
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(blood->Name(), "HitFXBlood(Clone)");
  EXPECT_EQ(blood->GetTransform().Parent(), &head.GetTransform());
  EXPECT_LT(engine::Distance(blood->GetTransform().Position(), at), 1e-5f);
  EXPECT_LT(engine::Distance(blood->GetTransform().Forward(), Vector3(0.0f, 0.0f, -1.0f)), 1e-5f);
  EXPECT_EQ(dust->Name(), "HitFXDust(Clone)");
  EXPECT_EQ(dust->GetTransform().Parent(), nullptr);
  EXPECT_LT(engine::Distance(dust->GetTransform().Forward(), Vector3(1.0f, 0.0f, 0.0f)), 1e-5f);
  // A tag without an effect makes none.
  EXPECT_EQ(fx->CreateHitFX(Tagged("Cloth", "Cloth"), at, engine::Vec3::up, 0.0f, nullptr), nullptr);
  EXPECT_EQ(fx->LiveHitFXCount(), 2);
}

TEST_F(HitFXMgrTest, ATagListedTwiceKeepsItsFirstEffect) {
  engine::SceneObject& managers = world.CreateObject("Effects");
  HitFXMgr& mine = managers.AddComponent<HitFXMgr>();
  HitFXData first;
  first.tag = "Head";
  // The templates are crossed against those of `fx`, where Head gives blood: here the first entry
  // gives dust, so the name checked below can come neither from the second entry nor from the
  // other manager.
  first.hitFXTemplate = content.TemplateObject("HitFXDust");
  HitFXData second = first;
  second.hitFXTemplate = content.TemplateObject("HitFXBlood");
  mine.hitFXList = {first, second};
  log.Clear();
  // The duplicate is reported during this frame, so the list has to be filled before it.
  world.Step();
  EXPECT_EQ(log.CountContaining(engine::LogKind::WARNING, "HitFXMgr: hitFXList lists the tag \"Head\" twice"), 1);
  engine::SceneObject* made = mine.CreateHitFX(Tagged("Head", "Head"), Vector3(0.0f), engine::Vec3::up, 0.0f, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "HitFXDust(Clone)");
  // Without decal templates there are no decals.
  EXPECT_EQ(mine.CreateBloodFloor(Vector3(0.0f), engine::Vec3::up, 0.0f, nullptr), nullptr);
  EXPECT_EQ(mine.CreateBloodWall(Vector3(0.0f), engine::Vec3::up, 0.0f, nullptr), nullptr);
}

TEST_F(HitFXMgrTest, OnlyTheNewestEffectsAndDecalsStay) {
  fx->maxHitFX = 3;
  fx->maxBloodDecals = 2;
  engine::SceneObject& wall = Tagged("Wall", "Untagged");
  std::vector<engine::Ref<engine::SceneObject>> made;
  // Five effects against a limit of 3 leave numbers 2, 3 and 4. Floor and wall decals share one
  // limit: ten are made and 2 stay, whichever kind they are.
  for (int i = 0; i < 5; ++i) {
    made.emplace_back(fx->CreateHitFX(wall, Vector3(static_cast<float>(i), 0.0f, 0.0f), engine::Vec3::back, 0.0f, nullptr));
    fx->CreateBloodFloor(Vector3(static_cast<float>(i), 0.0f, 0.0f), engine::Vec3::up, 0.0f, nullptr);
    fx->CreateBloodWall(Vector3(static_cast<float>(i), 1.0f, 0.0f), engine::Vec3::back, 0.0f, nullptr);
  }
  world.Step();
  EXPECT_EQ(fx->LiveHitFXCount(), 3);
  EXPECT_EQ(fx->LiveBloodDecalCount(), 2);
  // Counting the objects in the world besides the manager's own number catches an effect that is
  // dropped from its list without being destroyed.
  EXPECT_EQ(CountInstances("HitFXDust"), 3);
  EXPECT_EQ(CountInstances("BloodFloor") + CountInstances("BloodWall"), 2);
  // The oldest went first.
  EXPECT_FALSE(made[0]);
  EXPECT_FALSE(made[1]);
  EXPECT_TRUE(made[2] && made[3] && made[4]);
}

TEST_F(HitFXMgrTest, AnEffectGivenALifetimeGoesAfterIt) {
  engine::Ref<engine::SceneObject> made(
      fx->CreateHitFX(Tagged("Wall", "Untagged"), Vector3(0.0f), engine::Vec3::back, 0.5f, nullptr));
  // Four frames make 0.4 s, short of the 0.5 s lifetime; three more make 0.7 s, past it. Neither
  // check sits on the limit, where summed float steps could fall to either side.
  world.StepFrames(4);
  EXPECT_TRUE(made);
  world.StepFrames(3);
  EXPECT_FALSE(made);
  EXPECT_EQ(fx->LiveHitFXCount(), 0);
}

TEST_F(HitFXMgrTest, AnImpactSpriteKeepsItsTemplateSizeUnderAScaledParent) {
  engine::SceneObject& parent = world.CreateObject("Crate");
  parent.GetTransform().SetLocalScale(Vector3(2.0f));
  engine::SceneObject& sprite = world.CreateObject("Sprite", parent.GetTransform());
  sprite.GetTransform().SetLocalScale(Vector3(0.25f, 0.5f, 1.0f));
  sprite.AddComponent<SpriteFX>();
  world.Step();
  // Under a parent scaled by 2 the world size would otherwise be (0.5, 1, 2); the local scale has
  // to shrink to (0.125, 0.25, 0.5) to keep the size the sprite was given.
  EXPECT_LT(engine::Distance(sprite.GetTransform().LossyScale(), Vector3(0.25f, 0.5f, 1.0f)), 1e-5f);

  // The shipped blood sprite: one of its pictures, its size varied within its range.
  engine::SceneObject* blood = fx->CreateHitFX(Tagged("Body", "Body"), Vector3(0.0f), engine::Vec3::back, 0.0f,
                                               &parent.GetTransform());
  ASSERT_NE(blood, nullptr);
  world.Step();
  const SpriteFX* spriteFX = blood->GetComponent<SpriteFX>();
  ASSERT_NE(spriteFX, nullptr);
  ASSERT_EQ(spriteFX->hitSprites.size(), 2u);
  const engine::Texture* shown = spriteFX->meshRenderer->GetMaterial()->mainTexture.Get();
  EXPECT_TRUE(shown == spriteFX->hitSprites[0].Get() || shown == spriteFX->hitSprites[1].Get());
  // The match above would also pass if the shown texture and a listed picture were both null.
  EXPECT_NE(shown, nullptr);
  const Vector3 size = blood->GetTransform().LossyScale();
  // The variation multiplies a width of 0.25, while z is expected to stay at 1: neither the
  // variation nor the parent's factor of 2 may reach it.
  EXPECT_GE(size.x, 0.25f * spriteFX->minScale.x - 1e-5f);
  EXPECT_LE(size.x, 0.25f * spriteFX->maxScale.x + 1e-5f);
  EXPECT_NEAR(size.z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace worldtest
