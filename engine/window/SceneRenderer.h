#pragma once
// Draws the scene for every enabled camera by depth into its viewport, cameras with a target
// texture first into theirs: its clear, then the opaque renderers with the depth test, then the
// blended ones from far to near without writing depth, then the camera's image effects.
// Mesh, skinned mesh (skinned each frame) and camera-facing quad renderers take their
// material's look (engine/render/MaterialLook.h): lit by one directional light and ambient
// light, unlit, blended, or the sense highlight; one-sided ones cull their back faces. They are
// blended when the material says so or its texture has transparent pixels. Line and trail
// renderers are camera-facing strips and particles camera-facing quads, always blended. Needs a
// current GL context.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/render/MaterialLook.h"

namespace engine {

class Camera;
class GlProgram;
class GlVertexArray;
class GlTextureCache;
class World;
class Component;
class Renderer;
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
class FacingQuadRenderer;
class LineRenderer;
class TrailRenderer;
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
  enum class DrawKind : int { MESH = 0, SKINNED = 1, QUAD = 2, LINE = 3, TRAIL = 4, PARTICLES = 5 };
  // A renderer of this frame and camera, with what its material asks for.
  struct Item {
    DrawKind kind = DrawKind::MESH;
    const Component* component = nullptr;
    MaterialLook look;
    unsigned texture = 0;
    Color color = Color::White();
    float distance = 0.0f;  // squared, from the camera, for the blended order
    int order = 0;          // ties keep the order of collection
  };
  struct View {
    Vector3 eye;
    Vector3 up;
    Vector3 right;
  };

  void DrawCamera(const Camera& camera);
  void Collect(const Camera& camera, const View& view);
  // Renderers with a material take its look; the others (`material` null) are blended strips.
  void Add(DrawKind kind, const Component& component, const Vector3& centre, const View& view,
           const Renderer* withMaterial);
  void Issue(const Item& d, const View& view);
  void DrawMesh(const Item& d, const Mesh& mesh, const std::vector<Vector3>& positions,
                const std::vector<Vector3>& normals, const Matrix4x4& model);
  void DrawQuad(const Item& d, const FacingQuadRenderer& quad, const View& view);
  void DrawLine(const LineRenderer& line, const View& view);
  void DrawTrail(const TrailRenderer& trail, const View& view);
  void DrawParticles(const ParticleSystem& particles, const View& view);
  // A strip of `count` points facing the eye; `at(i, position, width, colour)` gives point i.
  template <class PointAt>
  void AppendRibbon(int count, const Vector3& eye, PointAt at);
  void Submit(const Matrix4x4& model, ShaderKind kind, bool cull, unsigned texture);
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
  int uViewProj_ = -1, uModel_ = -1, uMode_ = -1, uLight_ = -1, uAmbient_ = -1, uEye_ = -1;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<SkinnedMeshRenderer*> skinned_;
  std::vector<FacingQuadRenderer*> quads_;
  std::vector<LineRenderer*> lines_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Item> opaque_;
  std::vector<Item> blended_;
  std::vector<Vertex> vertices_;
  std::vector<unsigned> indices_;
  // Skinning scratch, reused every frame.
  std::vector<Vector3> skinnedVertices_;
  std::vector<Vector3> skinnedNormals_;
  std::vector<Matrix4x4> boneMatrices_;
};

}  // namespace engine
