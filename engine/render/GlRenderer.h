// GlRenderer draws the world with OpenGL 3.3 core (or OpenGL ES 3.0, see GlApi.h) into the current
// context's default framebuffer: per camera in depth order, opaque meshes instanced by mesh and
// material, a directional light's shadow map, point lights, fog and a gradient sky, then blended
// meshes, sprites, particles and trails far to near. Screen layers (HUD, overlays) draw through
// Dear ImGui's draw lists with DejaVu Sans covering Latin, Cyrillic and Turkish letters. Frames are
// drawn into an off-screen target of the screen's size, which Present copies to the window, so what
// was drawn can be read back at any time (screenshots between frames, pixel tests). Without
// readable frames they are drawn straight into the window's back buffer, which saves Mesa's
// software renderer a copy of every pixel and a wait for the whole frame before it; the frame can
// then be read only until the window swaps its buffers. Create it with the context current; it must
// be destroyed while the context still exists.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/GlApi.h"
#include "engine/render/HudFonts.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Engine;
class GlProgramCache;
class GlShader;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class OverlayPainter;
class ParticleEffect;
class SpriteRenderer;
class Texture;
class TrailRenderer;

class GlRenderer {
 public:
  // Programs are kept compiled in programCache between runs (see GlProgramCache); empty: not.
  explicit GlRenderer(const std::filesystem::path& programCache = {});
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  struct FrameInput {
    const Engine& engine;
    const RenderSettings& settings;
    Vec2 screen;
    // The scene's render components, live or not.
    const std::vector<MeshRenderer*>& meshes;
    const std::vector<SpriteRenderer*>& sprites;
    const std::vector<Light*>& lights;
    const std::vector<ParticleEffect*>& effects;
    const std::vector<TrailRenderer*>& trails;
  };
  void DrawScene(const FrameInput& frame);

  // Immediate 2D drawing from the top-left corner in pixels, between Begin and End.
  OverlayPainter& BeginScreenLayer(Vec2 screen);
  void EndScreenLayer();
  void DrawLoadingScreen(Vec2 screen, float progress);

  // On by default; takes effect from the next frame.
  void SetReadableFrames(bool readable) { readableFrames_ = readable; }
  bool ReadableFrames() const { return readableFrames_; }
  // Copies the drawn frame to the window's back buffer (with readable frames; else it is there).
  void Present();

  // Colour at a pixel from the bottom-left corner of what was drawn last.
  Color ReadPixel(int x, int y) const;
  // Writes the drawn frame as a PNG; false (and a logged error) when the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file) const;

  GLuint TextureOf(const std::shared_ptr<const Texture>& texture);
  HudFonts& Fonts() const { return *fonts_; }

  // Draw calls and triangles (before culling, shadow map included) of the last DrawScene, for
  // benchmarks and tests of the batching and detail levels.
  int LastDrawCalls() const { return drawCalls_; }
  int64_t LastTriangles() const { return triangles_; }
  const GlProgramCache& Programs() const { return *programs_; }

 private:
  struct GpuMesh;
  struct Batch;
  struct BlendedItem;
  struct LightSetup;
  // Up to eight of the frame's point lights, each as its index + 1 in a byte, in rising order:
  // the lights a surface is lit by (0: none).
  using PointSet = uint64_t;

  GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  void DrawCamera(const FrameInput& frame, Camera& camera, const LightSetup& lights);
  void DrawSky(const RenderSettings& settings, const Mat4& viewProjection, Vec3 eye);
  // Selects (compiling on first use) the lit shader variant for the material under the current
  // camera's lights and fog, drawn as a mesh or as an impostor of a round shape, and sets the
  // material's uniforms, lit by the sun and the point lights given.
  void UseLitShader(const Material& material, unsigned impostor, PointSet points);
  void SetPointUniforms(GlShader& shader, PointSet points);
  GlShader& DepthShader(unsigned impostor);
  void SetLitFrameUniforms(GlShader& shader);
  void DrawInstanced(GpuMesh& gpu, uint32_t first, uint32_t count, const std::vector<Mat4>& models);
  void DrawCopies(GpuMesh& gpu, uint32_t first, uint32_t count, const std::vector<Mat4>& models);
  LightSetup PrepareLights(const FrameInput& frame, Camera* focus);
  void RenderShadowMap(const FrameInput& frame, const Mat4& lightMatrix, Vec3 sunDirection);
  struct CasterDraw;
  void DrawCasters(GLuint framebuffer, const std::vector<CasterDraw>& casters,
                   const Mat4& lightMatrix, Vec3 sunDirection, bool clear = true);
  void DrawBillboards(const FrameInput& frame, const Mat4& view, const Mat4& viewProjection,
                      uint32_t cullingMask);
  void InitImGui();
  void BindFrameTarget(Vec2 screen);
  // The framebuffer that frames are drawn into: the off-screen target, or the window's (0).
  GLuint DrawTarget() const { return readableFrames_ ? frame_.framebuffer : 0; }

  bool readableFrames_ = true;
  struct FrameTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;  // of the last frame drawn, in either target
  } frame_;

  std::unique_ptr<GlProgramCache> programs_;
  std::unique_ptr<GlShader> skyShader_, colorShader_;
  std::map<unsigned, std::unique_ptr<GlShader>> depthShaders_;  // by impostor shape, 0 for meshes
  struct LitVariant {
    std::unique_ptr<GlShader> shader;
    int frame = -1;       // the LitFrame whose uniforms it holds
    PointSet points = 0;  // and the point lights
  };
  std::map<unsigned, LitVariant> litShaders_;  // by feature bits
  // What the lit shaders draw with for the camera being drawn.
  struct LitFrame {
    int number = 0;
    Mat4 viewProjection{1.0f};
    Vec3 eye{0.0f};
    const LightSetup* lights = nullptr;
    const RenderSettings* settings = nullptr;
    unsigned lightFeatures = 0, fogFeatures = 0;
  } litFrame_;
  std::map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
  std::map<const Texture*, std::pair<std::shared_ptr<const Texture>, GLuint>> textures_;
  GLuint instanceBuffer_ = 0;
  GLuint emptyVao_ = 0;
  GLuint dynamicVao_ = 0, dynamicBuffer_ = 0;
  // Small meshes drawn many times: copies of their vertices, each with its model matrix.
  static constexpr size_t kCopiedMeshVertices = 64;
  struct CopiedVertex {
    MeshVertex vertex;
    Mat4 model;
  };
  GLuint copiesVao_ = 0, copiesBuffer_ = 0, copiesIndexBuffer_ = 0;
  std::vector<CopiedVertex> copiedVertices_;
  std::vector<uint32_t> copiedIndices_;
  GLuint shadowFramebuffer_ = 0, shadowTexture_ = 0;
  // What the shadow map holds: drawn with this light matrix from these casters, in order.
  struct ShadowCaster {
    const Mesh* mesh;  // kept alive by meshes_
    Mat4 model;
    bool operator==(const ShadowCaster&) const = default;
  };
  struct CasterDraw {
    const MeshRenderer* renderer;
    ShadowCaster pose;
    GpuMesh* gpu;       // what is drawn: the mesh, or the quad of an impostor
    unsigned impostor;  // the round shape the quad stands for, 0 for a mesh
  };
  bool shadowMapValid_ = false;
  Mat4 shadowMapLight_{1.0f};
  std::vector<ShadowCaster> shadowMapCasters_;
  // The casters that did not change since the frame before, in a map of their own.
  GLuint stillFramebuffer_ = 0, stillDepth_ = 0;
  bool stillMapValid_ = false;
  Mat4 stillMapLight_{1.0f};
  std::vector<ShadowCaster> stillMapCasters_;
  std::vector<std::pair<const MeshRenderer*, ShadowCaster>> lastCasterPoses_;
  // Where the moving casters were drawn over a copy of the still map, when the shadow map is one.
  struct TexelRect {
    int x0, y0, x1, y1;  // x1, y1 past the last texel
  };
  static TexelRect ShadowTexels(const ShadowCaster& pose, const Mat4& lightMatrix);
  std::optional<std::vector<TexelRect>> movedTexels_;  // last frame's
  GLuint whiteTexture_ = 0;
  GLuint particleTexture_ = 0;  // a soft white disc
  int drawCalls_ = 0;
  int64_t triangles_ = 0;
  std::unique_ptr<OverlayPainter> painter_;
  std::unique_ptr<HudFonts> fonts_;
};

}  // namespace engine
