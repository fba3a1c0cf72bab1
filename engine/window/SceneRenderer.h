#pragma once
// Draws the scene for every enabled camera by depth into its viewport, cameras with a target
// texture first into theirs: its clear, then mesh renderers in their material colour lit by one
// directional light and ambient light with back-face culling and the depth test, line
// renderers as camera-facing ribbons and particles as camera-facing quads. Needs a current GL
// context.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class GlProgram;
class GlVertexArray;
class GlTextureCache;
class World;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;

class SceneRenderer {
 public:
  explicit SceneRenderer(GlTextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Direction the light travels, and the light that reaches every face.
  Vector3 lightDirection{-0.4f, -1.0f, 0.6f};
  Color ambient{0.35f, 0.35f, 0.4f, 1.0f};

  void Draw(World& world, int screenWidth, int screenHeight);

 private:
  struct Vertex {
    float px, py, pz;
    float nx, ny, nz;
    float r, g, b, a;
    float u, v;
  };
  struct History {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
    bool valid = false;
  };
  void DrawCamera(const Camera& camera, int screenHeight);
  void Submit(const Matrix4x4& model, bool lit, bool cull, unsigned texture);
  // The camera's image effects over its viewport: vignette, then motion blur.
  void ApplyEffects(const Camera& camera, int x, int y, int w, int h);

  GlTextureCache& textures_;
  std::unique_ptr<GlProgram> program_;
  std::unique_ptr<GlProgram> effect_;
  unsigned emptyVao_ = 0;
  int uEffectMode_ = -1, uEffectViewport_ = -1, uEffectColor_ = -1, uEffectCenter_ = -1, uEffectParams_ = -1,
      uEffectTexture_ = -1;
  std::unordered_map<int, History> history_;  // motion blur's kept picture, by camera instance id
  std::unique_ptr<GlVertexArray> mesh_;
  int uViewProj_ = -1, uModel_ = -1, uLit_ = -1, uLight_ = -1, uAmbient_ = -1;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<LineRenderer*> lines_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Vertex> vertices_;
  std::vector<unsigned> indices_;
};

}  // namespace engine
