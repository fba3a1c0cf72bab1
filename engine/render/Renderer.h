#pragma once
// What makes an object visible: its materials and world bounds. The enabled flag switches it.
// Shared materials may be used by many renderers; GetMaterial() gives this renderer a copy of
// its own on first use, as changes through it must not reach the other users.
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  Renderer() = default;

  Material* SharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].get(); }
  // Replaces the first slot (creating it when there is none).
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return sharedMaterials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  int MaterialCount() const { return static_cast<int>(sharedMaterials_.size()); }

  // This renderer's own material of slot `index`, copied from the shared one on first use and
  // named "NAME (Instance)"; null for a slot that does not exist.
  Material* GetMaterial(int index = 0);

  // The box around what the renderer shows, in world space.
  virtual Bounds GetBounds() const { return Bounds(GetTransform().Position(), Vector3(0.0f)); }

  void VisitFields(FieldVisitor& v) override;

 protected:
  // A copy shares the original's materials; instances of the original become shared ones.
  Renderer(const Renderer& other);
  // The world box of a local box under this object's transform.
  Bounds WorldBounds(const Bounds& local) const;

 private:
  std::vector<std::shared_ptr<Material>> sharedMaterials_;
  std::vector<bool> instanced_;
};

}  // namespace engine
