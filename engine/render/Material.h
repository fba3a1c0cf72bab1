#pragma once
// A material: the shader that draws with it, a main colour and texture, and further colour,
// float and texture properties by name. The canvas keeps materials by value; scene renderers
// share them through std::shared_ptr. "_Color" and "_MainTex" name the main colour and texture.
// How the window draws with the shader name and the colour's alpha: engine/render/MaterialLook.h.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material : public Reflected {
  std::string name;
  std::string shader = "Standard";
  Color color = Color::White();
  Ref<Texture> mainTexture;
  bool twoSided = false;  // drawn from behind too (ribbons, cones seen from inside)

  // Colour properties other than "_Color" (say "_TintColor"); a set one exists from then on.
  void SetColor(std::string_view property, const Color& value);
  // The property's colour; clear black when the material has no such property.
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;  // 0 when absent
  void SetTexture(std::string_view property, Texture* texture);
  Texture* GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  void VisitFields(FieldVisitor& v) override;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
