#include "engine/window/GlTextureCache.h"

#include <epoxy/gl.h>

#include "engine/render/PixelTexture.h"

namespace engine {
namespace {

GLuint Upload(GLuint tex, int w, int h, GLint internal, GLenum format, const void* data) {
  if (tex == 0) glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, data);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return tex;
}

}  // namespace

GlTextureCache::GlTextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload(0, 1, 1, GL_RGBA8, GL_RGBA, white);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [id, e] : textures_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

unsigned GlTextureCache::UploadAlpha(int width, int height, const std::uint8_t* data) {
  return Upload(0, width, height, GL_R8, GL_RED, data);
}

unsigned GlTextureCache::TextureOf(const Texture* texture) {
  const auto* pixels = dynamic_cast<const PixelTexture*>(texture);
  if (pixels == nullptr || pixels->Width() <= 0 || pixels->Height() <= 0) return white_;
  Entry& e = textures_[pixels->GetInstanceID()];
  if (e.id == 0 || e.version != pixels->Version()) {
    // Row 0 is the bottom row in both.
    e.id = Upload(e.id, pixels->Width(), pixels->Height(), GL_RGBA8, GL_RGBA, pixels->GetPixels32().data());
    e.version = pixels->Version();
  }
  return e.id;
}

}  // namespace engine
