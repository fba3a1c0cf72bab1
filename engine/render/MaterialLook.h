#pragma once
// How the window draws with a material. Its shader name selects one of a small set of looks:
// "Standard" (and any name not listed) lit by the scene's light, "Unlit" in its plain colour,
// "Transparent" lit and always blended, "Sense" the highlight of a character that a sensor has
// found (lit, with a warm rim that brightens the edges facing away from the camera). A material
// is blended, drawn after the opaque ones from far to near, when its shader is "Transparent" or
// its colour's alpha is below 1 (fades, afterimages); the window adds textures with transparent
// pixels. A two-sided material is drawn from behind too.
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

enum class ShaderKind : int { LIT = 0, UNLIT = 1, TRANSPARENT = 2, SENSE = 3 };
const char* ToString(ShaderKind kind);

inline constexpr std::string_view kLitShader = "Standard";
inline constexpr std::string_view kUnlitShader = "Unlit";
inline constexpr std::string_view kTransparentShader = "Transparent";
inline constexpr std::string_view kSenseShader = "Sense";

ShaderKind ShaderKindOf(std::string_view shaderName);

struct MaterialLook {
  ShaderKind kind = ShaderKind::LIT;
  bool blended = false;
  bool twoSided = false;
};

// A missing material draws lit, opaque and one-sided, in white.
MaterialLook LookOf(const Material* material);

}  // namespace engine
