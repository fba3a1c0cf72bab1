/*
 * Manages a renderer's material slots and turns local boxes into world boxes. instanced_ runs
 * parallel to sharedMaterials_ and marks the slots whose material was made for this renderer
 * alone; GetMaterial sets a mark, while assigning shared materials clears it. Content reaches the
 * slots through MaterialListAccess, after which the marks are brought back to the list's length.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

namespace {

// Content writes a renderer's materials as a list of material records.
class MaterialListAccess final : public ListAccess {
 public:
  // Holds a reference to the renderer's own list, so it must not outlive that list.
  explicit MaterialListAccess(std::vector<std::shared_ptr<Material>>& list) : list_(list) {}
  std::size_t Size() const override { return list_.size(); }
  void Resize(std::size_t n) override {
    list_.resize(n);
    for (auto& m : list_) {
      // New slots start out null; each gets a default material so there is an object to visit.
      if (!m) m = std::make_shared<Material>();
    }
  }
  void VisitElement(FieldVisitor& v, std::size_t i) override {
    if (!list_[i]) list_[i] = std::make_shared<Material>();
    VisitField(v, "", *list_[i]);
  }

 private:
  std::vector<std::shared_ptr<Material>>& list_;
};

}  // namespace

// All marks start false, so the copy's first GetMaterial clones the material instead of changing
// the one it shares with the original.
Renderer::Renderer(const Renderer& other)
    : Component(other), sharedMaterials_(other.sharedMaterials_), instanced_(other.sharedMaterials_.size(), false) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials_.empty()) {
    sharedMaterials_.push_back(std::move(material));
    instanced_.push_back(false);
  } else {
    sharedMaterials_[0] = std::move(material);
    // Clearing the mark matters: if it stayed set, GetMaterial would hand out the new shared
    // material itself, and edits would reach its other users.
    instanced_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterials_ = std::move(materials);
  instanced_.assign(sharedMaterials_.size(), false);
}

Material* Renderer::GetMaterial(int index) {
  if (index < 0 || index >= MaterialCount()) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  instanced_.resize(sharedMaterials_.size(), false);
  if (!sharedMaterials_[i]) {
    // An empty slot has nothing to copy, so it gets a default material, already this renderer's
    // own and without the name suffix.
    sharedMaterials_[i] = std::make_shared<Material>();
    instanced_[i] = true;
  } else if (!instanced_[i]) {
    auto copy = std::make_shared<Material>(*sharedMaterials_[i]);
    copy->name += " (Instance)";
    sharedMaterials_[i] = std::move(copy);
    instanced_[i] = true;
  }
  return sharedMaterials_[i].get();
}

Bounds Renderer::WorldBounds(const Bounds& local) const {
  const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
  const Vector3 lo = local.Min();
  const Vector3 hi = local.Max();
  Bounds out(MultiplyPoint(m, lo), Vector3(0.0f));
  // Under rotation any corner can become the outermost, so all eight are transformed. The bits of
  // c pick the high side per axis: c = 5 takes hi.x, lo.y and hi.z. Corner 0 already started the
  // box.
  for (int c = 1; c < 8; ++c) {
    out.Encapsulate(MultiplyPoint(m, Vector3((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z)));
  }
  return out;
}

void Renderer::VisitFields(FieldVisitor& v) {
  MaterialListAccess access(sharedMaterials_);
  v.VisitList("materials", access);
  // The visit may have changed the number of slots; added ones count as shared, the rest keep
  // their marks.
  instanced_.resize(sharedMaterials_.size(), false);
}

}  // namespace engine
