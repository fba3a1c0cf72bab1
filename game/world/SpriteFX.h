#pragma once
// An impact sprite: before its first frame it shows one of its pictures at random, keeps the world
// size its template gives it whatever it is attached to, varies that size within a range and rolls
// by a random angle, so that impacts side by side do not look alike.
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

class SpriteFX final : public engine::CopyableComponent<SpriteFX> {
 public:
  std::vector<engine::AssetRef<engine::Texture>> hitSprites;
  engine::Vector2 minScale{1.0f, 1.0f};
  engine::Vector2 maxScale{1.0f, 1.0f};
  engine::Ref<engine::MeshRenderer> meshRenderer;

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
