/*
 * Stores properties by name in one map per value type, with the main colour and main texture
 * routed to their own fields. Setters and getters apply the same routing, so both ways of reaching
 * a main value agree.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";
}  // namespace

void Material::SetColor(std::string_view property, const Color& value) {
  if (property == kMainColor) {
    color = value;
    return;
  }
  // The maps compare keys as string views, so looking up or overwriting an existing property
  // builds no string; only a new one does.
  auto it = colors_.find(property);
  if (it != colors_.end()) {
    it->second = value;
  } else {
    colors_.emplace(std::string(property), value);
  }
}

Color Material::GetColor(std::string_view property) const {
  if (property == kMainColor) return color;
  auto it = colors_.find(property);
  return it != colors_.end() ? it->second : Color();
}

// Floats have no main field, so every name goes to the map. The same name may also exist as a
// colour or texture, independently.
void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it != floats_.end()) {
    it->second = value;
  } else {
    floats_.emplace(std::string(property), value);
  }
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetTexture(std::string_view property, Texture* texture) {
  if (property == kMainTexture) {
    mainTexture = texture;
    return;
  }
  auto it = textures_.find(property);
  if (it != textures_.end()) {
    it->second = texture;
  } else {
    textures_.emplace(std::string(property), Ref<Texture>(texture));
  }
}

Texture* Material::GetTexture(std::string_view property) const {
  if (property == kMainTexture) return mainTexture.Get();
  auto it = textures_.find(property);
  // Null means either absent or set without a texture; HasProperty tells the two apart.
  return it != textures_.end() ? it->second.Get() : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
  // The two main names count as present even when no main texture is set.
  return property == kMainColor || property == kMainTexture || colors_.contains(property) ||
         floats_.contains(property) || textures_.contains(property);
}

void Material::VisitFields(FieldVisitor& v) {
  VisitField(v, "name", name);
  VisitField(v, "shader", shader);
  v.Visit("color", color);
  VisitField(v, "mainTexture", mainTexture);
  VisitField(v, "twoSided", twoSided);
}

}  // namespace engine
