/*
 * Draws a world's meshes, quads, lines, trails and particles for each active camera, then the
 * camera's image effects. Draw gathers renderers once; for each camera, Collect filters them into
 * opaque_ and blended_, and Issue turns each item into triangles that Submit uploads and draws.
 * The vectors vertices_ and indices_ are shared scratch space, so an item must be submitted before
 * the next is built. ApplyEffects switches program and vertex array, and DrawCamera puts them back
 * for the next camera.
 */
#include "engine/window/SceneRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FacingQuadRenderer.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GlVertexArray.h"
#include "engine/window/GlTextureCache.h"

namespace engine {
namespace {

// The locations must match the attribute order given to mesh_ in the constructor. Normals use the
// inverse transpose, so that uneven scaling keeps them square to the surface: under a scale of (2,
// 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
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
out vec3 vWorld;
void main() {
  vNormal = mat3(transpose(inverse(uModel))) * aNormal;
  vColor = aColor;
  vUv = aUv;
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProj * world;
}
)";

// uMode: 0 unlit, 1 lit, 2 lit with the sense highlight. Back faces (of two-sided materials)
// are lit from their own side.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uMode;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform vec3 uEye;
out vec4 fragColor;
const vec3 kSense = vec3(1.0, 0.45, 0.1);
void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  if (uMode == 0) { fragColor = base; return; }
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float diffuse = max(dot(n, -uLight), 0.0);
  vec3 lit = base.rgb * min(uAmbient + vec3(diffuse), vec3(1.0));
  if (uMode == 2) {
    float rim = 1.0 - max(dot(n, normalize(uEye - vWorld)), 0.0);
    lit = mix(lit, kSense, 0.35 + 0.65 * rim * rim);
  }
  fragColor = vec4(lit, base.a);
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

// uParams depends on the mode. In mode 1, x is the opacity of the kept picture. In mode 0, x
// scales the distance, y is the strength, z the smoothness and w the roundness. With z 0.2 the
// fade runs from distance 0.25 to 0.65; with y 0.5 it ends at an opacity of 0.8.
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

// Needs a current GL context. The cache is held by reference and must outlive this renderer.
SceneRenderer::SceneRenderer(GlTextureCache& textures) : textures_(textures) {
  effect_ = std::make_unique<GlProgram>(kEffectVertex, kEffectFragment, "image effect");
  uEffectMode_ = effect_->Uniform("uMode");
  uEffectViewport_ = effect_->Uniform("uViewport");
  uEffectColor_ = effect_->Uniform("uColor");
  uEffectCenter_ = effect_->Uniform("uCenter");
  uEffectParams_ = effect_->Uniform("uParams");
  uEffectTexture_ = effect_->Uniform("uTexture");
  // The effect triangle has no vertex data, but a core profile context still refuses to draw
  // without a vertex array bound.
  glGenVertexArrays(1, &emptyVao_);
  program_ = std::make_unique<GlProgram>(kVertex, kFragment, "scene");
  uViewProj_ = program_->Uniform("uViewProj");
  uModel_ = program_->Uniform("uModel");
  uMode_ = program_->Uniform("uMode");
  uEye_ = program_->Uniform("uEye");
  uLight_ = program_->Uniform("uLight");
  uAmbient_ = program_->Uniform("uAmbient");
  // List position is the shader location: position, normal, colour and texture coordinates, as
  // declared in kVertex.
  mesh_ = std::make_unique<GlVertexArray>(sizeof(Vertex), std::initializer_list<GlAttribute>{
      {3, GL_FLOAT, false, offsetof(Vertex, px)},
      {3, GL_FLOAT, false, offsetof(Vertex, nx)},
      {4, GL_FLOAT, false, offsetof(Vertex, r)},
      {2, GL_FLOAT, false, offsetof(Vertex, u)}});
  vertices_.reserve(4096);
  indices_.reserve(8192);
  opaque_.reserve(256);
  blended_.reserve(256);
}

// The GL context must still be current here, for these deletions and for those of the members that
// follow.
SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &emptyVao_);
  for (auto& [id, h] : history_) glDeleteTextures(1, &h.texture);
}

// The two sizes are ignored, since each camera brings its own pixel rectangle. Without a usable
// scene program nothing is drawn or cleared.
void SceneRenderer::Draw(World& world, int, int) {
  if (program_->Id() == 0) return;
  meshes_.clear();
  skinned_.clear();
  quads_.clear();
  lines_.clear();
  trails_.clear();
  particles_.clear();
  // Gathered once for all cameras; visibility by layer and enabled state is decided per camera in
  // Collect.
  world.FindObjectsOfType(meshes_);
  world.FindObjectsOfType(skinned_);
  world.FindObjectsOfType(quads_);
  world.FindObjectsOfType(lines_);
  world.FindObjectsOfType(trails_);
  world.FindObjectsOfType(particles_);
  Camera::AllCameras(cameras_);
  glUseProgram(program_->Id());
  mesh_->Bind();
  // Points the way the light travels, as the shader negates it. It must not be zero, because
  // normalising that gives no valid direction.
  const Vector3 light = glm::normalize(lightDirection);
  glUniform3f(uLight_, light.x, light.y, light.z);
  glUniform3f(uAmbient_, ambient.r, ambient.g, ambient.b);
  glUniform1i(program_->Uniform("uTexture"), 0);
  // glClear ignores the viewport but obeys the scissor, so this keeps a camera on part of the
  // screen from clearing the rest.
  glEnable(GL_SCISSOR_TEST);
  // Cameras into textures first, so that the screen's cameras and canvases show this frame's.
  for (const Camera* c : cameras_) {
    if (c->TargetTexture() == nullptr || !c->IsActiveAndEnabled()) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, textures_.FramebufferOf(*c->TargetTexture()));
    DrawCamera(*c);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (const Camera* c : cameras_) {
    if (c->TargetTexture() == nullptr && c->IsActiveAndEnabled()) DrawCamera(*c);
  }
  // State is put back so that whatever draws next does not inherit culling, blending or a scissor
  // rectangle from the last camera.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glUseProgram(0);
}

// Uploads vertices_ and indices_ and draws them as triangles. The scene program must be in use and
// mesh_ bound, since uniforms and buffer uploads go to whatever is current.
void SceneRenderer::Submit(const Matrix4x4& model, ShaderKind kind, bool cull, unsigned texture) {
  if (indices_.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
  // These numbers are the uMode values of kFragment; kinds other than UNLIT and SENSE are drawn as
  // plainly lit.
  glUniform1i(uMode_, kind == ShaderKind::UNLIT ? 0 : kind == ShaderKind::SENSE ? 2 : 1);
  if (cull) {
    glEnable(GL_CULL_FACE);
  } else {
    glDisable(GL_CULL_FACE);
  }
  // New storage for each item lets the driver keep the previous contents until the draw that uses
  // them has finished.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)), indices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

// Records one item with its look, texture and distance, and files it as opaque or blended. The
// item points at the component without owning it, so the component has to stay alive until the
// camera is drawn.
void SceneRenderer::Add(DrawKind kind, const Component& component, const Vector3& centre, const View& view,
                        const Renderer* withMaterial) {
  Item d;
  d.kind = kind;
  d.component = &component;
  // The squared distance sorts the same way and needs no root: 3 and 4 away become 9 and 16.
  d.distance = glm::dot(centre - view.eye, centre - view.eye);
  // Lines, trails and particles come without a material: they bring their colours in the vertices
  // and use the white texture, which leaves those colours unchanged.
  if (withMaterial == nullptr) {
    d.look.kind = ShaderKind::UNLIT;
    d.look.blended = true;
    d.look.twoSided = true;
    d.texture = textures_.White();
  } else {
    const Material* material = withMaterial->SharedMaterial();
    const Texture* texture = material != nullptr ? material->mainTexture.Get() : nullptr;
    d.look = LookOf(material);
    // An opaque material still has to blend when its texture has see-through pixels; otherwise
    // they would be drawn solid and write depth.
    d.look.blended = d.look.blended || textures_.HasTransparentPixels(texture);
    d.texture = textures_.TextureOf(texture);
    d.color = material != nullptr ? material->color : Color::White();
  }
  std::vector<Item>& list = d.look.blended ? blended_ : opaque_;
  // The position in the list settles equal distances when the blended items are sorted.
  d.order = static_cast<int>(list.size());
  list.push_back(d);
}

// Rebuilds both lists for one camera. Renderers with nothing to draw are left out here, and the
// drawing methods rely on that instead of checking again.
void SceneRenderer::Collect(const Camera& camera, const View& view) {
  opaque_.clear();
  blended_.clear();
  auto shown = [&](const Component& r) {
    return r.IsActiveAndEnabled() && camera.DrawsLayer(r.GetSceneObject().Layer());
  };
  for (const MeshRenderer* mr : meshes_) {
    if (!shown(*mr)) continue;
    const MeshFilter* filter = mr->GetSceneObject().GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
    // Issue follows the filter to its mesh without a null check, so such objects must not get past
    // this line.
    if (mesh == nullptr || mesh->Triangles().empty()) continue;
    Add(DrawKind::MESH, *mr, mr->GetBounds().center, view, mr);
  }
  for (const SkinnedMeshRenderer* sr : skinned_) {
    if (!shown(*sr) || sr->SharedMesh() == nullptr || sr->SharedMesh()->Triangles().empty()) continue;
    Add(DrawKind::SKINNED, *sr, sr->GetTransform().Position(), view, sr);
  }
  for (const FacingQuadRenderer* q : quads_) {
    if (shown(*q)) Add(DrawKind::QUAD, *q, q->GetTransform().Position(), view, q);
  }
  for (const LineRenderer* lr : lines_) {
    // A strip needs two points; this also keeps the divisor in DrawLine at 1 or more.
    if (shown(*lr) && lr->PositionCount() >= 2) Add(DrawKind::LINE, *lr, lr->GetBounds().center, view, nullptr);
  }
  for (const TrailRenderer* tr : trails_) {
    if (shown(*tr) && tr->PointCount() >= 2) Add(DrawKind::TRAIL, *tr, tr->GetBounds().center, view, nullptr);
  }
  for (const ParticleSystem* ps : particles_) {
    if (shown(*ps) && !ps->Particles().empty()) {
      Add(DrawKind::PARTICLES, *ps, ps->GetTransform().Position(), view, nullptr);
    }
  }
  // Far to near, so that nearer see-through things blend over farther ones.
  std::sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) {
    // std::sort does not keep the order of equal elements. Comparing the order as well gives items
    // at the same distance a fixed sequence, so overlapping ones do not swap from frame to frame.
    return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
  });
}

// Draws one camera into the framebuffer that is already bound: clear, opaque items, blended items,
// then effects. An empty rectangle ends it before any state is touched.
void SceneRenderer::DrawCamera(const Camera& camera) {
  const Rect r = camera.PixelRect();
  const GLint x = static_cast<GLint>(r.x);
  const GLint y = static_cast<GLint>(r.y);
  const GLsizei w = static_cast<GLsizei>(r.width);
  const GLsizei h = static_cast<GLsizei>(r.height);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // glClear leaves depth alone while depth writes are off, so they have to be on before clearing.
  glDepthMask(GL_TRUE);
  if (camera.clearMode == CameraClearMode::SOLID_COLOR) {
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearMode == CameraClearMode::DEPTH_ONLY) {
    // Colours already there stay, while old depths no longer hide anything: this camera draws over
    // the earlier ones. Any other clear mode keeps both colour and depth.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const Transform& ct = camera.GetTransform();
  const View view{ct.Position(), ct.Up(), ct.Right()};
  Collect(camera, view);
  const Matrix4x4 viewProj = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3f(uEye_, view.eye.x, view.eye.y, view.eye.z);
  glEnable(GL_DEPTH_TEST);
  // With LEQUAL a surface at exactly the same depth as an earlier one is still drawn, so the later
  // item wins.
  glDepthFunc(GL_LEQUAL);
  // Front faces wind clockwise as seen, in this left-handed world.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  glDisable(GL_BLEND);
  for (const Item& d : opaque_) Issue(d, view);
  // See-through things test depth against the opaque ones but do not hide each other.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& d : blended_) Issue(d, view);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  // Runs after the blended items, so that the effects cover the camera's complete picture.
  ApplyEffects(camera, x, y, w, h);
  glUseProgram(program_->Id());
  mesh_->Bind();
}

// The casts hold because Collect pairs each kind with the matching component type.
void SceneRenderer::Issue(const Item& d, const View& view) {
  switch (d.kind) {
    case DrawKind::MESH: {
      const auto& mr = static_cast<const MeshRenderer&>(*d.component);
      const Mesh& mesh = *mr.GetSceneObject().GetComponent<MeshFilter>()->SharedMesh();
      DrawMesh(d, mesh, mesh.Vertices(), mesh.Normals(), mr.GetTransform().LocalToWorldMatrix());
      break;
    }
    case DrawKind::SKINNED: {
      const auto& sr = static_cast<const SkinnedMeshRenderer&>(*d.component);
      // The posed mesh goes into buffers shared by all skinned renderers, so it is drawn at once,
      // before another Skin call overwrites it.
      sr.Skin(skinnedVertices_, skinnedNormals_, boneMatrices_);
      DrawMesh(d, *sr.SharedMesh(), skinnedVertices_, skinnedNormals_, sr.GetTransform().LocalToWorldMatrix());
      break;
    }
    case DrawKind::QUAD: DrawQuad(d, static_cast<const FacingQuadRenderer&>(*d.component), view); break;
    case DrawKind::LINE: DrawLine(static_cast<const LineRenderer&>(*d.component), view); break;
    case DrawKind::TRAIL: DrawTrail(static_cast<const TrailRenderer&>(*d.component), view); break;
    case DrawKind::PARTICLES: DrawParticles(static_cast<const ParticleSystem&>(*d.component), view); break;
  }
}

// Positions and normals come separately from the mesh, so a skinned pose can be drawn with the
// mesh's own triangles and texture coordinates. The model matrix is applied in the shader.
void SceneRenderer::DrawMesh(const Item& d, const Mesh& mesh, const std::vector<Vector3>& pos,
                             const std::vector<Vector3>& nrm, const Matrix4x4& model) {
  vertices_.clear();
  indices_.clear();
  const auto& uvs = mesh.Uvs();
  const Color& c = d.color;
  for (std::size_t i = 0; i < pos.size(); ++i) {
    // Normals may be fewer than positions; the rest point up. Missing texture coordinates become
    // (0, 0).
    const Vector3 n = i < nrm.size() ? nrm[i] : Vector3(0.0f, 1.0f, 0.0f);
    const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2(0.0f, 0.0f);
    vertices_.push_back({pos[i].x, pos[i].y, pos[i].z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
  }
  for (int t : mesh.Triangles()) {
    if (t >= 0 && static_cast<std::size_t>(t) < pos.size()) indices_.push_back(static_cast<unsigned>(t));
  }
  Submit(model, d.look.kind, !d.look.twoSided, d.texture);
}

// Builds the quad directly in world space from the camera's position and axes, hence the identity
// matrix at the end.
void SceneRenderer::DrawQuad(const Item& d, const FacingQuadRenderer& quad, const View& view) {
  vertices_.clear();
  indices_.clear();
  const std::array<Vector3, 4> p = quad.Corners(view.eye, view.up, view.right);
  Vector3 n = view.eye - quad.GetTransform().Position();
  // With the eye exactly on the quad there is no direction to normalise. In this left-handed world
  // right cross up points forward, so its negative points back to the viewer.
  n = glm::dot(n, n) > 1e-12f ? glm::normalize(n) : -glm::cross(view.right, view.up);
  const float uvs[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
  const Color& c = d.color;
  for (int k = 0; k < 4; ++k) {
    vertices_.push_back({p[k].x, p[k].y, p[k].z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uvs[k][0], uvs[k][1]});
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  for (unsigned k : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(k);
  // It faces the camera, so it never shows its back.
  Submit(Matrix4x4(1.0f), d.look.kind, false, d.texture);
}

// Appends a flat strip facing the eye: each point becomes two vertices, half the width to either
// side, so width 0.4 reaches 0.2 each way. `at` fills in position, width and colour for an index
// and is also asked for the neighbours, so it must give the same answer each time. Callers clear
// the vectors first.
template <class PointAt>
void SceneRenderer::AppendRibbon(int count, const Vector3& eye, PointAt at) {
  Vector3 side(0.0f);
  for (int i = 0; i < count; ++i) {
    Vector3 p;
    float width = 0.0f;
    Color c;
    at(i, p, width, c);
    Vector3 prev;
    Vector3 next;
    float unused = 0.0f;
    Color unusedColor;
    // The direction runs from the previous to the next point; at either end the point itself
    // stands in for the missing neighbour.
    at(i > 0 ? i - 1 : i, prev, unused, unusedColor);
    at(i + 1 < count ? i + 1 : i, next, unused, unusedColor);
    // Across the strip: square to its direction here and to the line of sight.
    const Vector3 across = glm::cross(next - prev, eye - p);
    // Where the direction vanishes or runs along the line of sight, the last good side is kept, so
    // the strip does not collapse. Before any good one the side is zero and the strip has no width
    // there.
    if (glm::dot(across, across) > 1e-12f) side = glm::normalize(across);
    const Vector3 w = side * (0.5f * width);
    const unsigned base = static_cast<unsigned>(vertices_.size());
    for (const Vector3& q : {p - w, p + w}) {
      vertices_.push_back({q.x, q.y, q.z, 0.0f, 0.0f, 0.0f, c.r, c.g, c.b, c.a, 0.0f, 0.0f});
    }
    if (i + 1 < count) {
      // Joins this pair of vertices to the next point's pair. At the second point base is 2, which
      // gives triangles 2, 3, 5 and 2, 5, 4; the last point has nothing to join.
      for (unsigned k : {0u, 1u, 3u, 0u, 3u, 2u}) indices_.push_back(base + k);
    }
  }
}

void SceneRenderer::DrawLine(const LineRenderer& lr, const View& view) {
  vertices_.clear();
  indices_.clear();
  const int n = lr.PositionCount();
  // A loop comes back to its first point.
  const int count = lr.loop ? n + 1 : n;
  const float last = static_cast<float>(count - 1);
  AppendRibbon(count, view.eye, [&](int i, Vector3& p, float& width, Color& c) {
    // Runs from 0 to 1 by point number, not by length. A loop of 4 points has count 5: t goes 0,
    // 0.25, 0.5, 0.75, 1, and i % n leads the last back to point 0.
    const float t = static_cast<float>(i) / last;
    p = lr.WorldPosition(i % n);
    width = lr.WidthAt(t);
    c = lr.ColorAt(t);
  });
  Submit(Matrix4x4(1.0f), ShaderKind::UNLIT, false, textures_.White());
}

void SceneRenderer::DrawTrail(const TrailRenderer& tr, const View& view) {
  vertices_.clear();
  indices_.clear();
  const std::span<const TrailPoint> points = tr.Points();
  // Width and colour follow the age of each point, not its place along the strip as in DrawLine.
  AppendRibbon(static_cast<int>(points.size()), view.eye, [&](int i, Vector3& p, float& width, Color& c) {
    const TrailPoint& point = points[static_cast<std::size_t>(i)];
    p = point.position;
    width = tr.WidthAt(point.age);
    c = tr.ColorAt(point.age);
  });
  Submit(Matrix4x4(1.0f), ShaderKind::UNLIT, false, textures_.White());
}

// Puts all particles of a system into one draw of camera-facing squares. In the blended order the
// system counts as a single item, placed at its transform's position.
void SceneRenderer::DrawParticles(const ParticleSystem& ps, const View& view) {
  vertices_.clear();
  indices_.clear();
  const bool local = ps.simulationSpace == ParticleSimulationSpace::LOCAL;
  const Matrix4x4 toWorld = ps.GetTransform().LocalToWorldMatrix();
  for (const Particle& p : ps.Particles()) {
    // Only LOCAL positions go through the transform; the particle's size is used unscaled in
    // either space.
    const Vector3 c = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
    const Vector3 rx = view.right * (0.5f * p.size);
    const Vector3 uy = view.up * (0.5f * p.size);
    // Each square adds four vertices, so the second particle starts at 4 and uses 4, 5, 6 and 6,
    // 7, 4.
    const unsigned base = static_cast<unsigned>(vertices_.size());
    for (const Vector3& q : {c - rx - uy, c - rx + uy, c + rx + uy, c + rx - uy}) {
      vertices_.push_back({q.x, q.y, q.z, 0.0f, 0.0f, 0.0f, p.color.r, p.color.g, p.color.b, p.color.a, 0.0f, 0.0f});
    }
    for (unsigned k : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(base + k);
  }
  Submit(Matrix4x4(1.0f), ShaderKind::UNLIT, false, textures_.White());
}

// Works on the pixels already in the bound framebuffer, inside the camera's rectangle. Blur comes
// before vignette, so the kept picture has no darkening in it that would build up over the frames.
void SceneRenderer::ApplyEffects(const Camera& camera, int x, int y, int w, int h) {
  const SceneObject& o = camera.GetSceneObject();
  const VignetteEffect* vignette = o.GetComponent<VignetteEffect>();
  const MotionBlurEffect* blur = o.GetComponent<MotionBlurEffect>();
  const bool useVignette = vignette != nullptr && vignette->IsActiveAndEnabled();
  const bool useBlur = blur != nullptr && blur->IsActiveAndEnabled();
  if (!useBlur) history_.erase(camera.GetInstanceID());
  if ((!useVignette && !useBlur) || effect_->Id() == 0) return;
  glUseProgram(effect_->Id());
  // The three corners are computed from gl_VertexID, so no buffers are needed.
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
      // New storage has undefined contents, so the picture is marked invalid and this frame is
      // only copied, not blended. The filters must be set because the default one expects mipmaps,
      // which this texture does not have.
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
      // The value is the weight of the kept picture. At 0.6 the result is 0.6 old and 0.4 new; a
      // frame later the first new picture still counts for 0.24.
      glUniform4f(uEffectParams_, blur->EffectiveBlur(), 0.0f, 0.0f, 0.0f);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // Copies the blended result from the framebuffer, offset by the camera's corner, and so has to
    // follow the draw above.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    hist.valid = true;
  }
  if (useVignette) {
    glUniform1i(uEffectMode_, 0);
    glUniform4f(uEffectColor_, vignette->color.r, vignette->color.g, vignette->color.b, 1.0f);
    glUniform2f(uEffectCenter_, vignette->center.x, vignette->center.y);
    // The lower limit keeps the two edges of smoothstep apart; with equal edges its result is
    // undefined.
    glUniform4f(uEffectParams_, 1.0f, vignette->intensity, std::max(vignette->smoothness, 0.01f), vignette->roundness);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glDisable(GL_BLEND);
}

}  // namespace engine
