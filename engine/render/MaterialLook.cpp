/*
 * Turns a material's shader name, colour alpha and sidedness into the small look that drawing
 * uses. LookOf calls ShaderKindOf for the kind, then derives the blend flag from that kind and the
 * alpha.
 */
#include "engine/render/MaterialLook.h"

namespace engine {

const char* ToString(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::LIT: return "LIT";
    case ShaderKind::UNLIT: return "UNLIT";
    case ShaderKind::TRANSPARENT: return "TRANSPARENT";
    case ShaderKind::SENSE: return "SENSE";
  }
  return "?";
}

ShaderKind ShaderKindOf(std::string_view shaderName) {
  if (shaderName == kUnlitShader) return ShaderKind::UNLIT;
  if (shaderName == kTransparentShader) return ShaderKind::TRANSPARENT;
  if (shaderName == kSenseShader) return ShaderKind::SENSE;
  return ShaderKind::LIT;
}

MaterialLook LookOf(const Material* material) {
  MaterialLook look;
  if (material == nullptr) return look;
  look.kind = ShaderKindOf(material->shader);
  // Alpha alone can blend a lit look: "Standard" at alpha 0.5 stays LIT yet blended.
  look.blended = look.kind == ShaderKind::TRANSPARENT || material->color.a < 1.0f;
  look.twoSided = material->twoSided;
  return look;
}

}  // namespace engine
