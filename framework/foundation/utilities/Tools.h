#pragma once
// Small conveniences: coloured rich text, solid textures, hiding the cursor, the engine's
// built-in shapes.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Mesh;
class PixelTexture;
}

namespace Daruvex::Utilities {

class Tools {
 public:
  Tools() = default;

  // "<color=#RRGGBB>content</color>": the colour's red, green and blue as six upper-case
  // hexadecimal digits, its alpha left out.
  static std::string ColorString(std::string_view content, const engine::Color& color);
  // A texture of that size with every pixel `color`, marked for upload.
  static std::unique_ptr<engine::PixelTexture> CreateTexture(int width, int height, const engine::Color& color);
  // Hides the cursor and locks it to the window; CursorShow undoes both.
  static void CursorHide();
  static void CursorShow();
  // The built-in resource of kind T at `path`. The engine's built-ins are its shapes, by name
  // ("Cube", "Sphere", ...), each call a new mesh; null (logged) for an unknown name.
  template <class T>
  static std::shared_ptr<T> GetBuiltinResource(std::string_view path);
};

template <class T>
std::shared_ptr<T> Tools::GetBuiltinResource(std::string_view) {
  static_assert(sizeof(T*) == 0, "the engine's built-in resources are meshes");
  return nullptr;
}

template <>
std::shared_ptr<engine::Mesh> Tools::GetBuiltinResource<engine::Mesh>(std::string_view path);

}  // namespace Daruvex::Utilities
