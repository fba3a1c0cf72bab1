#include "engine/window/SceneRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GlVertexArray.h"
#include "engine/window/GlTextureCache.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  vNormal = mat3(transpose(inverse(uModel))) * aNormal;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLight;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  if (uLit == 0) { fragColor = base; return; }
  float diffuse = max(dot(normalize(vNormal), -uLight), 0.0);
  fragColor = vec4(base.rgb * min(uAmbient + vec3(diffuse), vec3(1.0)), base.a);
}
)";

// One full-screen triangle over the viewport; mode 0 vignette, 1 the kept picture for motion blur.
const char* kEffectVertex = R"(#version 330 core
out vec2 vPos;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vPos = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kEffectFragment = R"(#version 330 core
in vec2 vPos;
uniform int uMode;
uniform vec2 uViewport;
uniform vec4 uColor;
uniform vec2 uCenter;
uniform vec4 uParams;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  if (uMode == 1) {
    fragColor = vec4(texture(uTexture, vPos).rgb, uParams.x);
    return;
  }
  // Distance from the centre, a circle in pixels at roundness 1; the fade starts a little
  // inside the edge and is `smoothness` wide.
  vec2 d = (vPos - uCenter) * uParams.x;
  d.x *= mix(1.0, uViewport.x / uViewport.y, uParams.w);
  float fade = smoothstep(0.45 - uParams.z, 0.45 + uParams.z, length(d));
  fragColor = vec4(uColor.rgb, clamp(fade * uParams.y * 1.6, 0.0, 1.0));
}
)";

}  // namespace

SceneRenderer::SceneRenderer(GlTextureCache& textures) : textures_(textures) {
  effect_ = std::make_unique<GlProgram>(kEffectVertex, kEffectFragment, "image effect");
  uEffectMode_ = effect_->Uniform("uMode");
  uEffectViewport_ = effect_->Uniform("uViewport");
  uEffectColor_ = effect_->Uniform("uColor");
  uEffectCenter_ = effect_->Uniform("uCenter");
  uEffectParams_ = effect_->Uniform("uParams");
  uEffectTexture_ = effect_->Uniform("uTexture");
  glGenVertexArrays(1, &emptyVao_);
  program_ = std::make_unique<GlProgram>(kVertex, kFragment, "scene");
  uViewProj_ = program_->Uniform("uViewProj");
  uModel_ = program_->Uniform("uModel");
  uLit_ = program_->Uniform("uLit");
  uLight_ = program_->Uniform("uLight");
  uAmbient_ = program_->Uniform("uAmbient");
  mesh_ = std::make_unique<GlVertexArray>(sizeof(Vertex), std::initializer_list<GlAttribute>{
      {3, GL_FLOAT, false, offsetof(Vertex, px)},
      {3, GL_FLOAT, false, offsetof(Vertex, nx)},
      {4, GL_FLOAT, false, offsetof(Vertex, r)},
      {2, GL_FLOAT, false, offsetof(Vertex, u)}});
  vertices_.reserve(4096);
  indices_.reserve(8192);
}

SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &emptyVao_);
  for (auto& [id, h] : history_) glDeleteTextures(1, &h.texture);
}

void SceneRenderer::Draw(World& world, int, int screenHeight) {
  if (program_->Id() == 0) return;
  meshes_.clear();
  lines_.clear();
  particles_.clear();
  world.FindObjectsOfType(meshes_);
  world.FindObjectsOfType(lines_);
  world.FindObjectsOfType(particles_);
  Camera::AllCameras(cameras_);
  glUseProgram(program_->Id());
  mesh_->Bind();
  const Vector3 light = glm::normalize(lightDirection);
  glUniform3f(uLight_, light.x, light.y, light.z);
  glUniform3f(uAmbient_, ambient.r, ambient.g, ambient.b);
  glUniform1i(program_->Uniform("uTexture"), 0);
  glEnable(GL_SCISSOR_TEST);
  // Cameras into textures first, so that the screen's cameras and canvases show this frame's.
  for (const Camera* c : cameras_) {
    if (c->TargetTexture() == nullptr || !c->IsActiveAndEnabled()) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, textures_.FramebufferOf(*c->TargetTexture()));
    DrawCamera(*c, screenHeight);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (const Camera* c : cameras_) {
    if (c->TargetTexture() == nullptr && c->IsActiveAndEnabled()) DrawCamera(*c, screenHeight);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glUseProgram(0);
}

void SceneRenderer::Submit(const Matrix4x4& model, bool lit, bool cull, unsigned texture) {
  if (indices_.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
  glUniform1i(uLit_, lit ? 1 : 0);
  if (cull) {
    glEnable(GL_CULL_FACE);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)), indices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

void SceneRenderer::DrawCamera(const Camera& camera, int) {
  const Rect r = camera.PixelRect();
  const GLint x = static_cast<GLint>(r.x);
  const GLint y = static_cast<GLint>(r.y);
  const GLsizei w = static_cast<GLsizei>(r.width);
  const GLsizei h = static_cast<GLsizei>(r.height);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  if (camera.clearMode == CameraClearMode::SOLID_COLOR) {
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearMode == CameraClearMode::DEPTH_ONLY) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const Matrix4x4 viewProj = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Front faces wind clockwise as seen, in this left-handed world.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  for (const MeshRenderer* mr : meshes_) {
    if (!mr->IsActiveAndEnabled() || !camera.DrawsLayer(mr->GetSceneObject().Layer())) continue;
    const MeshFilter* filter = mr->GetSceneObject().GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
    if (mesh == nullptr || mesh->Triangles().empty()) continue;
    const Material* material = mr->SharedMaterial();
    const Color color = material != nullptr ? material->color : Color::White();
    const unsigned texture = textures_.TextureOf(material != nullptr ? material->mainTexture.Get() : nullptr);
    const auto& uvs = mesh->Uvs();
    vertices_.clear();
    indices_.clear();
    const auto& pos = mesh->Vertices();
    const auto& nrm = mesh->Normals();
    for (std::size_t i = 0; i < pos.size(); ++i) {
      const Vector3 n = i < nrm.size() ? nrm[i] : Vector3(0.0f, 1.0f, 0.0f);
      const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2(0.0f, 0.0f);
      vertices_.push_back({pos[i].x, pos[i].y, pos[i].z, n.x, n.y, n.z, color.r, color.g, color.b, color.a, uv.x, uv.y});
    }
    for (int t : mesh->Triangles()) {
      if (t >= 0 && static_cast<std::size_t>(t) < pos.size()) indices_.push_back(static_cast<unsigned>(t));
    }
    Submit(mr->GetTransform().LocalToWorldMatrix(), true, true, texture);
  }

  // Lines and particles face the camera and blend.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  const Transform& ct = camera.GetTransform();
  const Vector3 eye = ct.Position();
  const Vector3 right = ct.Right();
  const Vector3 up = ct.Up();
  auto addQuad = [&](const Vector3 (&p)[4], const Color& c) {
    const unsigned base = static_cast<unsigned>(vertices_.size());
    for (const Vector3& q : p) vertices_.push_back({q.x, q.y, q.z, 0.0f, 0.0f, 0.0f, c.r, c.g, c.b, c.a, 0.0f, 0.0f});
    for (unsigned k : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(base + k);
  };
  for (const LineRenderer* lr : lines_) {
    if (!lr->IsActiveAndEnabled() || lr->PositionCount() < 2) continue;
    vertices_.clear();
    indices_.clear();
    const int n = lr->PositionCount();
    const int segments = lr->loop ? n : n - 1;
    for (int s = 0; s < segments; ++s) {
      const Vector3 a = lr->WorldPosition(s);
      const Vector3 b = lr->WorldPosition((s + 1) % n);
      const float ta = static_cast<float>(s) / static_cast<float>(segments);
      const float tb = static_cast<float>(s + 1) / static_cast<float>(segments);
      Vector3 side = glm::cross(b - a, eye - a);
      if (glm::dot(side, side) < 1e-12f) continue;
      side = glm::normalize(side);
      const Vector3 wa = side * (0.5f * lr->WidthAt(ta));
      const Vector3 wb = side * (0.5f * lr->WidthAt(tb));
      const Vector3 quad[4] = {a - wa, a + wa, b + wb, b - wb};
      addQuad(quad, lr->ColorAt(0.5f * (ta + tb)));
    }
    Submit(Matrix4x4(1.0f), false, false, textures_.White());
  }
  for (const ParticleSystem* ps : particles_) {
    if (!ps->IsActiveAndEnabled() || ps->Particles().empty()) continue;
    vertices_.clear();
    indices_.clear();
    const bool local = ps->simulationSpace == ParticleSimulationSpace::LOCAL;
    const Matrix4x4 toWorld = ps->GetTransform().LocalToWorldMatrix();
    for (const Particle& p : ps->Particles()) {
      const Vector3 c = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
      const Vector3 rx = right * (0.5f * p.size);
      const Vector3 uy = up * (0.5f * p.size);
      const Vector3 quad[4] = {c - rx - uy, c - rx + uy, c + rx + uy, c + rx - uy};
      addQuad(quad, p.color);
    }
    Submit(Matrix4x4(1.0f), false, false, textures_.White());
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  ApplyEffects(camera, x, y, w, h);
  glUseProgram(program_->Id());
  mesh_->Bind();
}

void SceneRenderer::ApplyEffects(const Camera& camera, int x, int y, int w, int h) {
  const SceneObject& o = camera.GetSceneObject();
  const VignetteEffect* vignette = o.GetComponent<VignetteEffect>();
  const MotionBlurEffect* blur = o.GetComponent<MotionBlurEffect>();
  const bool useVignette = vignette != nullptr && vignette->IsActiveAndEnabled();
  const bool useBlur = blur != nullptr && blur->IsActiveAndEnabled();
  if (!useBlur) history_.erase(camera.GetInstanceID());
  if ((!useVignette && !useBlur) || effect_->Id() == 0) return;
  glUseProgram(effect_->Id());
  glBindVertexArray(emptyVao_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUniform2f(uEffectViewport_, static_cast<float>(w), static_cast<float>(h));
  if (useBlur) {
    History& hist = history_[camera.GetInstanceID()];
    if (hist.texture == 0) glGenTextures(1, &hist.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, hist.texture);
    if (hist.width != w || hist.height != h) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      hist.width = w;
      hist.height = h;
      hist.valid = false;
    }
    if (hist.valid) {
      // This frame under the pictures kept so far, then the blend is kept for the next frame.
      glUniform1i(uEffectMode_, 1);
      glUniform1i(uEffectTexture_, 0);
      glUniform4f(uEffectParams_, blur->EffectiveBlur(), 0.0f, 0.0f, 0.0f);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    hist.valid = true;
  }
  if (useVignette) {
    glUniform1i(uEffectMode_, 0);
    glUniform4f(uEffectColor_, vignette->color.r, vignette->color.g, vignette->color.b, 1.0f);
    glUniform2f(uEffectCenter_, vignette->center.x, vignette->center.y);
    glUniform4f(uEffectParams_, 1.0f, vignette->intensity, std::max(vignette->smoothness, 0.01f), vignette->roundness);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glDisable(GL_BLEND);
}

}  // namespace engine
