#pragma once
// Textures as the UI and cameras see them: a size and an identity. Pixels and GPU upload belong
// to the drawing side; headless runs only record what exists.
#include "engine/core/Object.h"

namespace engine {

// Assets are plain objects owned by whoever loads or creates them; scene code keeps a
// Ref<Texture>, which reads null once the owner destroys the texture.
class Texture : public Object {
 public:
  Texture() = default;
  Texture(int width, int height) : width_(width), height_(height) {}
  ~Texture() override = default;

  int Width() const { return width_; }
  int Height() const { return height_; }

 protected:
  Texture(const Texture& other) = default;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
