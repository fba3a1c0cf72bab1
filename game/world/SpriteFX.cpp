/*
 * Sets up an impact sprite once, before its first frame: picture, then scale, then roll. The
 * picture needs a renderer and a non-empty list, while scale and roll are applied regardless.
 */
#include "game/world/SpriteFX.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/foundation/extend/SceneObjectExtend.h"

void SpriteFX::OnFirstFrame() {
  engine::Random& random = engine::Random::Shared();
  if (engine::MeshRenderer* renderer = meshRenderer.Get(); renderer != nullptr && !hitSprites.empty()) {
    // The upper bound is exclusive, so the pick is a valid index.
    const int pick = random.Range(0, static_cast<int>(hitSprites.size()));
    if (engine::Material* material = renderer->GetMaterial()) {
      material->mainTexture = hitSprites[static_cast<std::size_t>(pick)].Get();
    }
  }
  // Undo the scale of whatever it hangs under: its world size is then its template's size.
  engine::Transform& t = GetTransform();
  // The world scale already contains the ancestors' scale, hence the division by its square. A
  // local scale of 2 under an ancestor scale of 4 reads 8; 8 / 16 = 0.5, which shows as 2 again.
  const engine::Vector3 ancestors = Daruvex::Extend::SceneObjectExtend::AncestorScale(GetSceneObject());
  engine::Vector3 local = t.LossyScale();
  for (int i = 0; i < 3; ++i) {
    // An ancestor squashed flat has no size to undo.
    if (ancestors[i] != 0.0f) local[i] /= ancestors[i] * ancestors[i];
  }
  local *= engine::Vector3(random.Range(minScale.x, maxScale.x), random.Range(minScale.y, maxScale.y), 1.0f);
  t.SetLocalScale(local);
  t.Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), static_cast<float>(random.Range(0, 360)), engine::Space::SELF);
}

void SpriteFX::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "hitSprites", hitSprites);
  engine::VisitField(v, "minScale", minScale);
  engine::VisitField(v, "maxScale", maxScale);
  engine::VisitField(v, "meshRenderer", meshRenderer);
}
