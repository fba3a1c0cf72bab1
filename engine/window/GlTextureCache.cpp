/*
 * Keeps GL textures for engine textures, keyed by instance id. Pixel textures are uploaded on
 * first use and again when their version changes, while render textures get a framebuffer that is
 * rebuilt when their size changes. Anything else falls back to one white pixel.
 */
#include "engine/window/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/PixelTexture.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Passing 0 makes a new texture, any other name is refilled in place. The texture is left bound.
GLuint Upload(GLuint tex, int w, int h, GLint internal, GLenum format, const void* data) {
  if (tex == 0) glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  // Rows are tightly packed: a one-channel row 5 wide takes 5 bytes, where GL's default alignment
  // of 4 would step by 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, data);
  // No mipmaps are uploaded, and GL's default minifying filter would leave the texture incomplete
  // without them.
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
  for (auto& [id, e] : textures_) {
    glDeleteTextures(1, &e.id);
    if (e.framebuffer != 0) glDeleteFramebuffers(1, &e.framebuffer);
    if (e.depthStencil != 0) glDeleteRenderbuffers(1, &e.depthStencil);
  }
  glDeleteTextures(1, &white_);
}

unsigned GlTextureCache::UploadAlpha(int width, int height, const std::uint8_t* data, unsigned texture) {
  return Upload(texture, width, height, GL_R8, GL_RED, data);
}

// Returns the entry as it is while the size matches. A rebuild leaves framebuffer 0 bound, so the
// target has to be bound after this call.
GlTextureCache::Entry& GlTextureCache::Target(const RenderTexture& target) {
  Entry& e = textures_[target.GetInstanceID()];
  // A side of zero or less becomes 1, so storage with a real size is always requested.
  const int w = target.Width() > 0 ? target.Width() : 1;
  const int h = target.Height() > 0 ? target.Height() : 1;
  if (e.framebuffer != 0 && e.width == w && e.height == h) return e;
  // Null data only reserves storage; the contents are undefined until something is drawn or
  // cleared.
  e.id = Upload(e.id, w, h, GL_RGBA8, GL_RGBA, nullptr);
  if (e.framebuffer == 0) glGenFramebuffers(1, &e.framebuffer);
  if (e.depthStencil == 0) glGenRenderbuffers(1, &e.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, e.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.id, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, e.depthStencil);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  e.width = w;
  e.height = h;
  return e;
}

unsigned GlTextureCache::FramebufferOf(const RenderTexture& target) { return Target(target).framebuffer; }

GlTextureCache::Entry* GlTextureCache::PixelEntry(const Texture* texture) {
  const auto* pixels = dynamic_cast<const PixelTexture*>(texture);
  if (pixels == nullptr || pixels->Width() <= 0 || pixels->Height() <= 0) return nullptr;
  Entry& e = textures_[pixels->GetInstanceID()];
  if (e.id == 0 || e.version != pixels->Version()) {
    // Row 0 is the bottom row in both.
    const std::vector<Color32>& data = pixels->GetPixels32();
    e.id = Upload(e.id, pixels->Width(), pixels->Height(), GL_RGBA8, GL_RGBA, data.data());
    e.version = pixels->Version();
    // Worked out with the upload, so HasTransparentPixels scans the pixels once per version and
    // not on each call.
    e.transparent = std::any_of(data.begin(), data.end(), [](const Color32& c) { return c.a < 255; });
  }
  return &e;
}

unsigned GlTextureCache::TextureOf(const Texture* texture) {
  if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) return Target(*target).id;
  const Entry* e = PixelEntry(texture);
  // White leaves the vertex colour as it is when multiplied, so a graphic without a texture draws
  // in its plain colour.
  return e != nullptr ? e->id : white_;
}

bool GlTextureCache::HasTransparentPixels(const Texture* texture) {
  const Entry* e = PixelEntry(texture);
  return e != nullptr && e->transparent;
}

}  // namespace engine
