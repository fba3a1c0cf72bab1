/*
 * Wraps engine calls for tagged text, filled textures, cursor state and primitive meshes; the
 * class keeps no state, though the cursor pair changes the global input state.
 */
#include "framework/foundation/utilities/Tools.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/PrimitiveMesh.h"

namespace Daruvex::Utilities {

std::string Tools::ColorString(std::string_view content, const engine::Color& color) {
  return fmt::format("<color=#{0}>{1}</color>", color.ToHex(), content);
}

// The caller owns the returned texture.
std::unique_ptr<engine::PixelTexture> Tools::CreateTexture(int width, int height, const engine::Color& color) {
  auto texture = std::make_unique<engine::PixelTexture>(width, height);
  texture->Fill(color);
  texture->Apply();
  return texture;
}

void Tools::CursorHide() {
  engine::Input::SetCursorVisible(false);
  engine::Input::SetCursorLock(engine::CursorLockMode::LOCKED);
}

void Tools::CursorShow() {
  engine::Input::SetCursorVisible(true);
  engine::Input::SetCursorLock(engine::CursorLockMode::NONE);
}

// The header declares this specialisation, so callers pick it instead of the primary template,
// whose static_assert rejects other types at compile time.
template <>
std::shared_ptr<engine::Mesh> Tools::GetBuiltinResource<engine::Mesh>(std::string_view path) {
  // The path is matched as a shape name; nothing is loaded from disk here.
  const std::optional<engine::PrimitiveType> type = engine::PrimitiveTypeFromName(path);
  if (!type) {
    engine::Log::Error("Tools: no built-in mesh '" + std::string(path) + "'");
    return nullptr;
  }
  return engine::CreatePrimitiveMesh(*type);
}

}  // namespace Daruvex::Utilities
