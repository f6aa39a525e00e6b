#include "engine/render/GlRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/OverlayPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlProgramCache.h"
#include "engine/render/GlShader.h"
#include "engine/render/ImGuiPainter.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// A surface is lit by at most this many point lights, the nearest of those that reach it.
constexpr int kMaxPointLights = 8;
// Point lights the frame considers, the nearest to the camera; each object picks its own from
// these.
constexpr int kMaxFramePointLights = 64;
constexpr int kShadowMapSize = 1024;
constexpr float kShadowHalfExtent = 30.0f;
constexpr float kShadowTexelsPerUnit = kShadowMapSize / (2.0f * kShadowHalfExtent);
// The sun's shadow volume, from the near to the far plane of its projection.
constexpr float kShadowNear = 1.0f, kShadowFar = 200.0f;
// Against self-shadowing (acne): receivers look the map up 1.5 texels off their surface along
// its normal at the most (when lit edge-on) and a quarter texel nearer the sun; casters' faces
// are pushed back by their depth slope. Small enough that a shadow still meets what casts it.
constexpr float kShadowNormalOffsetTexels = 1.5f;
constexpr float kShadowBiasTexels = 0.25f;
// Round primitives (spheres, capsules, cylinders: 1 unit across before scaling) draw coarser
// when their radius spans fewer pixels (or shadow map texels) than these. The outline of n
// facets around lies within r (1 - cos(pi / n)) of the circle: under two pixels at each switch.
constexpr float kRoundRadius = 0.5f;
constexpr float kCoarseBelowPixels = 24.0f;
constexpr float kCoarsestBelowPixels = 12.0f;

// The lit shader is compiled once per combination of these, on first use, so that a draw runs
// no code for what its material and the frame's lights do not have: the software rasteriser
// evaluates both sides of a branch, even one that no pixel takes.
enum LitFeature : unsigned {
  kLitTextured = 1u << 0,
  kLitLighting = 1u << 1,
  kLitShadowed = 1u << 2,
  kLitLinearFog = 1u << 4,
  kLitExpFog = 1u << 5,
  // Drawn as a quad facing the viewer on which each pixel casts a ray at the exact shape.
  kLitImpostorSphere = 1u << 6,
  kLitImpostorCapsule = 1u << 7,
  kLitImpostorCylinder = 1u << 8,
  kLitImpostorBox = 1u << 9,
  // How many point lights light the surface (0 to kMaxPointLights): their loop is unrolled, as
  // the software rasteriser runs a loop of unknown length at several times the cost.
  kLitPointCountShift = 10,
  kLitPointCount = 15u << kLitPointCountShift,
};
constexpr unsigned kLitImpostor =
    kLitImpostorSphere | kLitImpostorCapsule | kLitImpostorCylinder | kLitImpostorBox;

// Half the distance between the centres of a round primitive's end spheres, before scaling: the
// primitive lies within the two spheres of radius 0.5 there and what joins them. (A box's quad
// is bounded by its corners instead.)
float ImpostorHalfAxis(unsigned impostor) {
  // The cylinder's 1.0 matches its end discs at y = -1 and 1. A box gets the same number, but its
  // branch of ImpostorCorner does not read it.
  return impostor == kLitImpostorSphere ? 0.0f : impostor == kLitImpostorCapsule ? 0.5f : 1.0f;
}

// Shared by the lit and the depth-only impostor shaders. The quad is the screen rectangle around
// the primitive (a box's: around its eight corners); each corner's ray runs from uRaySource, the
// eye (w = 1) for a perspective view, or from the near plane along a direction (w = 0) for the
// sun's orthographic one. Its origin and direction are linear across the screen, in world and in
// object space alike, so they interpolate exactly without perspective; a hit at parameter t is at
// origin + t direction in both spaces.
const char* kImpostorFunctions = R"(
void ImpostorCorner(mat4 model, vec2 corner, float halfAxis, mat4 viewProjection,
                    mat4 inverseViewProjection, vec4 raySource, out vec4 position,
                    out vec3 worldOrigin, out vec3 worldDirection, out vec3 objectOrigin,
                    out vec3 objectDirection) {
  float radius = 0.5 * max(length(model[0].xyz), max(length(model[1].xyz), length(model[2].xyz)));
  bool perspective = raySource.w > 0.5;
  // Each end sphere's outline lies within the square facing the ray source that holds the
  // cone touching the sphere: r d / sqrt(d^2 - r^2) wide at its centre, seen from distance d.
  vec2 low = vec2(1e30), high = vec2(-1e30);
  bool behind = false;
#ifdef IMPOSTOR_BOX
  for (int i = 0; i < 8; ++i) {
    vec3 point = vec3((i & 1) == 0 ? -0.5 : 0.5, (i & 2) == 0 ? -0.5 : 0.5, (i & 4) == 0 ? -0.5 : 0.5);
    vec4 clip = viewProjection * (model * vec4(point, 1.0));
    behind = behind || clip.w < 1e-4;
    low = min(low, clip.xy / clip.w);
    high = max(high, clip.xy / clip.w);
  }
#else
  for (int end = 0; end < 2; ++end) {
    vec3 centre = model[3].xyz + model[1].xyz * (halfAxis * float(2 * end - 1));
    vec3 toCentre = centre - raySource.xyz;
    float distance = length(toCentre);
    vec3 forward = perspective ? toCentre / distance : raySource.xyz;
    float halfSize = perspective
        ? radius * distance / sqrt(max(distance * distance - radius * radius, 1e-6 * distance * distance))
        : radius;
    vec3 side = normalize(cross(abs(forward.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0),
                                forward)) * halfSize;
    vec3 up = cross(forward, side);
    for (int i = 0; i < 4; ++i) {
      vec3 point = centre + side * ((i & 1) == 0 ? -1.0 : 1.0) + up * ((i & 2) == 0 ? -1.0 : 1.0);
      vec4 clip = viewProjection * vec4(point, 1.0);
      behind = behind || clip.w < 1e-4;
      low = min(low, clip.xy / clip.w);
      high = max(high, clip.xy / clip.w);
    }
  }
#endif
  // Reaching behind the eye, the primitive may cover any part of the screen.
  vec2 ndc = behind ? corner * 2.0 : mix(low, high, corner + 0.5);
  position = vec4(ndc, 0.0, 1.0);  // the depth is written by each pixel
  vec4 near = inverseViewProjection * vec4(ndc, -1.0, 1.0);
  vec3 nearPoint = near.xyz / near.w;
  worldOrigin = perspective ? raySource.xyz : nearPoint;
  worldDirection = perspective ? nearPoint - raySource.xyz : raySource.xyz;
  mat4 toObject = inverse(model);
  objectOrigin = (toObject * vec4(worldOrigin, 1.0)).xyz;
  objectDirection = mat3(toObject) * worldDirection;
}

// Entry of the ray o + t d into the unit primitive (object space), or a negative t for a miss;
// normal is the outward normal there, not normalised.
float SphereEntry(vec3 o, vec3 d, float a) {
  float b = dot(o, d), c = dot(o, o) - 0.25;
  float h = b * b - a * c;
  return h < 0.0 ? 1e30 : (-b - sqrt(h)) / a;
}
#if defined(IMPOSTOR_SPHERE)
float ImpostorHit(vec3 o, vec3 d, out vec3 normal) {
  float t = SphereEntry(o, d, dot(d, d));
  normal = o + t * d;
  return t >= 1e30 ? -1.0 : t;
}
#elif defined(IMPOSTOR_CAPSULE)
// The first of the round wall between y = -0.5 and 0.5 and the two end spheres.
float ImpostorHit(vec3 o, vec3 d, out vec3 normal) {
  float a = d.x * d.x + d.z * d.z, b = o.x * d.x + o.z * d.z, c = o.x * o.x + o.z * o.z - 0.25;
  float h = b * b - a * c;
  float wall = (-b - sqrt(max(h, 0.0))) / max(a, 1e-20);
  wall = (a < 1e-12 || h < 0.0 || abs(o.y + wall * d.y) > 0.5) ? 1e30 : wall;
  float all = dot(d, d);
  float t = min(wall, min(SphereEntry(o - vec3(0.0, 0.5, 0.0), d, all),
                          SphereEntry(o + vec3(0.0, 0.5, 0.0), d, all)));
  vec3 p = o + t * d;
  normal = p - vec3(0.0, clamp(p.y, -0.5, 0.5), 0.0);
  return t >= 1e30 ? -1.0 : t;
}
#elif defined(IMPOSTOR_BOX)
// Inside all three slabs between -0.5 and 0.5: the ray enters at the last of its three entries,
// through the face of that slab, and must do so before it leaves any.
float ImpostorHit(vec3 o, vec3 d, out vec3 normal) {
  vec3 safe = mix(d, vec3(1e-20), lessThan(abs(d), vec3(1e-20)));
  vec3 t1 = (-0.5 - o) / safe, t2 = (0.5 - o) / safe;
  vec3 entries = min(t1, t2), exits = max(t1, t2);
  float t = max(entries.x, max(entries.y, entries.z));
  float leave = min(exits.x, min(exits.y, exits.z));
  normal = t == entries.x ? vec3(-sign(d.x), 0.0, 0.0)
         : t == entries.y ? vec3(0.0, -sign(d.y), 0.0) : vec3(0.0, 0.0, -sign(d.z));
  return t <= leave ? t : -1.0;
}
#elif defined(IMPOSTOR_CYLINDER)
// Inside the round wall and between the end discs at y = -1 and 1: the ray enters at the later
// of the two entries and must do so before it leaves either.
float ImpostorHit(vec3 o, vec3 d, out vec3 normal) {
  float a = d.x * d.x + d.z * d.z, b = o.x * d.x + o.z * d.z, c = o.x * o.x + o.z * o.z - 0.25;
  float h = b * b - a * c;
  bool alongAxis = a < 1e-12;
  float root = sqrt(max(h, 0.0)) / max(a, 1e-20);
  float wallIn = alongAxis ? -1e30 : -b / max(a, 1e-20) - root;
  float wallOut = alongAxis ? 1e30 : -b / max(a, 1e-20) + root;
  bool wallMet = alongAxis ? c <= 0.0 : h >= 0.0;
  float dy = abs(d.y) < 1e-20 ? 1e-20 : d.y;
  float t1 = (-1.0 - o.y) / dy, t2 = (1.0 - o.y) / dy;
  float discsIn = min(t1, t2), discsOut = max(t1, t2);
  float t = max(wallIn, discsIn);
  vec3 p = o + t * d;
  normal = wallIn > discsIn ? vec3(p.x, 0.0, p.z) : vec3(0.0, -sign(d.y), 0.0);
  return (wallMet && t <= min(wallOut, discsOut)) ? t : -1.0;
}
#endif
)";

std::string LitSource(const char* body, unsigned features) {
  std::string source;
  const std::pair<LitFeature, const char*> defines[] = {{kLitTextured, "TEXTURED"},
                                                        {kLitLighting, "LIGHTING"},
                                                        {kLitShadowed, "SHADOWED"},
                                                        {kLitLinearFog, "LINEAR_FOG"},
                                                        {kLitExpFog, "EXP_FOG"},
                                                        {kLitImpostorSphere, "IMPOSTOR_SPHERE"},
                                                        {kLitImpostorCapsule, "IMPOSTOR_CAPSULE"},
                                                        {kLitImpostorCylinder, "IMPOSTOR_CYLINDER"},
                                                        {kLitImpostorBox, "IMPOSTOR_BOX"}};
  for (const auto& [feature, name] : defines)
    if (features & feature) source.append("#define ").append(name).append("\n");
  if (const unsigned points = (features & kLitPointCount) >> kLitPointCountShift)
    source.append("#define POINT_LIGHTS ").append(std::to_string(points)).append("\n");
  if (features & kLitImpostor) source.append("#define IMPOSTOR\n").append(kImpostorFunctions);
  return source.append(body);
}

const char* kLitVertex = R"(
#if defined(POINT_LIGHTS) || defined(LINEAR_FOG) || defined(EXP_FOG)
#define WORLD_POSITION
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
#ifdef IMPOSTOR
uniform mat4 uInverseViewProjection;
uniform vec4 uRaySource;
uniform float uHalfAxis;
// Every ray of a view starts at the eye (uRaySource): only the directions vary across the quad.
noperspective out vec3 vWorldDirection;
flat out vec3 vObjectOrigin;
noperspective out vec3 vObjectDirection;
#ifdef LIGHTING
flat out mat3 vNormalMatrix;
#endif
#else
#ifdef WORLD_POSITION
out vec3 vWorld;
#endif
#ifdef LIGHTING
out vec3 vNormal;
#endif
#endif
#ifdef TEXTURED
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform mat4 uShadowMatrix;  // to shadow map texture coordinates and depth, all in [0, 1]
uniform vec3 uSunDirection;
uniform float uShadowNormalOffset;
#ifndef IMPOSTOR
out vec3 vShadow;
#endif
#endif
void main() {
#ifdef IMPOSTOR
  vec3 worldOrigin;
  ImpostorCorner(aModel, aPosition.xy, uHalfAxis, uViewProjection, uInverseViewProjection,
                 uRaySource, gl_Position, worldOrigin, vWorldDirection, vObjectOrigin,
                 vObjectDirection);
#ifdef LIGHTING
  vNormalMatrix = transpose(inverse(mat3(aModel)));
#endif
#else
  vec4 world = aModel * vec4(aPosition, 1.0);
#ifdef WORLD_POSITION
  vWorld = world.xyz;
#endif
#ifdef LIGHTING
  vNormal = mat3(aModel) * aNormal;
#endif
#ifdef TEXTURED
  vUv = aUv * uTextureScale + uTextureOffset;
#endif
#ifdef SHADOWED
  // Looked up from a little off the surface, along its normal: by more the more it turns from
  // the sun, whose map texels then span a deeper slice of it.
  vec3 outward = normalize(vNormal);
  float facing = dot(outward, -uSunDirection);
  vec3 lifted = world.xyz + outward * (uShadowNormalOffset * sqrt(max(1.0 - facing * facing, 0.0)));
  vShadow = (uShadowMatrix * vec4(lifted, 1.0)).xyz;  // an orthographic projection: w is 1
#endif
  gl_Position = uViewProjection * world;
#endif
})";

const char* kLitFragment = R"(
#if defined(POINT_LIGHTS) || defined(LINEAR_FOG) || defined(EXP_FOG)
#define WORLD_POSITION
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 outColor;
#ifdef IMPOSTOR
noperspective in vec3 vWorldDirection;
flat in vec3 vObjectOrigin;
noperspective in vec3 vObjectDirection;
uniform mat4 uViewProjection;
uniform vec4 uRaySource;
#ifdef LIGHTING
flat in mat3 vNormalMatrix;
#endif
#ifdef SHADOWED
uniform mat4 uShadowMatrix;
#endif
#endif
#ifdef WORLD_POSITION
#ifndef IMPOSTOR
in vec3 vWorld;
#endif
uniform vec3 uEye;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef LIGHTING
#ifndef IMPOSTOR
in vec3 vNormal;
#endif
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
#endif
#ifdef SHADOWED
#ifndef IMPOSTOR
in vec3 vShadow;
#endif
uniform sampler2DShadow uShadowMap;
uniform float uShadowBias;       // in map depth
uniform vec2 uShadowTexel;       // a map texel in map coordinates
#ifdef IMPOSTOR
uniform float uShadowNormalOffset;
#endif
// Four comparisons on a square about a texel from the point, turned by one of four angles in
// turn across each 2 x 2 block of pixels: shadow edges fade over two texels, finely dithered,
// instead of stepping from texel to texel. (The software rasteriser does a filtered comparison
// at the cost of several plain ones, and a sine or a look-up in a table at the cost of one.)
float SoftShadow(vec3 point) {
  float depth = min(point.z - uShadowBias, 1.0);
  vec2 cell = step(0.5, fract(gl_FragCoord.xy * 0.5));  // 0 or 1 across and up the block
  vec2 turn = mix(mix(vec2(1.0, 0.0), vec2(0.7071068, 0.7071068), cell.x),
                  mix(vec2(0.9238795, 0.3826834), vec2(0.3826834, 0.9238795), cell.x), cell.y);
  vec2 a = turn * uShadowTexel;
  vec2 b = vec2(-a.y, a.x);
  float lit = 0.25 * (texture(uShadowMap, vec3(point.xy + a, depth)) +
                      texture(uShadowMap, vec3(point.xy - a, depth)) +
                      texture(uShadowMap, vec3(point.xy + b, depth)) +
                      texture(uShadowMap, vec3(point.xy - b, depth)));
  // What the map does not cover is lit.
  bool outside = any(lessThan(point.xy, vec2(0.0))) || any(greaterThan(point.xy, vec2(1.0)));
  return outside ? 1.0 : lit;
}
#endif
#ifdef POINT_LIGHTS
uniform vec4 uPointPositionInverseRange[POINT_LIGHTS];  // w: 1 / range
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
#if defined(LINEAR_FOG) || defined(EXP_FOG)
uniform vec3 uFogColor;
uniform vec3 uFogParameters;
#endif
void main() {
#ifdef IMPOSTOR
  vec3 objectNormal;
  float t = ImpostorHit(vObjectOrigin, vObjectDirection, objectNormal);
  if (t < 0.0) discard;
  vec3 world = uRaySource.xyz + t * vWorldDirection;
  vec4 clip = uViewProjection * vec4(world, 1.0);
  gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
#ifdef LIGHTING
  vec3 surfaceNormal = vNormalMatrix * objectNormal;
#endif
#ifdef SHADOWED
  vec3 outward = normalize(surfaceNormal);
  float turned = dot(outward, -uSunDirection);
  vec3 lifted = world + outward * (uShadowNormalOffset * sqrt(max(1.0 - turned * turned, 0.0)));
  vec3 shadow = (uShadowMatrix * vec4(lifted, 1.0)).xyz;
#endif
#else
#ifdef WORLD_POSITION
  vec3 world = vWorld;
#endif
#ifdef LIGHTING
  vec3 surfaceNormal = vNormal;
#endif
#ifdef SHADOWED
  vec3 shadow = vShadow;
#endif
#endif
  vec4 base = uColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv);
#endif
  vec3 color = base.rgb;
#ifdef LIGHTING
  vec3 normal = normalize(surfaceNormal);
  float facing = dot(normal, -uSunDirection);
  float sun = max(facing, 0.0);
#ifdef SHADOWED
  sun *= SoftShadow(shadow);
#endif
  vec3 light = uAmbient + uSunColor * sun;
#ifdef POINT_LIGHTS
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    // One inverse square root and no division: what the software rasteriser does fastest.
    vec3 toLight = uPointPositionInverseRange[i].xyz - world;
    float squared = max(dot(toLight, toLight), 1e-8);
    float inverseDistance = inversesqrt(squared);
    float fade = clamp(1.0 - squared * inverseDistance * uPointPositionInverseRange[i].w, 0.0, 1.0);
    light += uPointColor[i] * fade * fade * max(dot(normal, toLight) * inverseDistance, 0.0);
  }
#endif
  color *= light;
#endif
  color += uEmission;
#ifdef LINEAR_FOG
  float visible = clamp((uFogParameters.z - length(world - uEye)) /
                        max(uFogParameters.z - uFogParameters.y, 1e-4), 0.0, 1.0);
  color = mix(uFogColor, color, visible);
#endif
#ifdef EXP_FOG
  color = mix(uFogColor, color, exp(-pow(uFogParameters.x * length(world - uEye), 2.0)));
#endif
  outColor = vec4(color, base.a);
})";

// The model matrix sits at the same locations as in the lit shader, so the same vertex arrays
// serve both passes. The impostor path also passes on the ray's origin, because the sun's rays are
// parallel and start at different points of the near plane, whereas the lit pass has one origin,
// the eye.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
#ifdef IMPOSTOR
uniform mat4 uInverseViewProjection;
uniform vec4 uRaySource;
uniform float uHalfAxis;
noperspective out vec3 vWorldOrigin;
noperspective out vec3 vWorldDirection;
noperspective out vec3 vObjectOrigin;
noperspective out vec3 vObjectDirection;
void main() {
  ImpostorCorner(aModel, aPosition.xy, uHalfAxis, uViewProjection, uInverseViewProjection,
                 uRaySource, gl_Position, vWorldOrigin, vWorldDirection, vObjectOrigin,
                 vObjectDirection);
}
#else
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
#endif
)";

// For a mesh the rasteriser writes the depth by itself, so main is empty. An impostor has to
// discard the pixels whose ray misses and work out the depth of the others.
const char* kDepthFragment = R"(
#ifdef IMPOSTOR
noperspective in vec3 vWorldOrigin;
noperspective in vec3 vWorldDirection;
noperspective in vec3 vObjectOrigin;
noperspective in vec3 vObjectDirection;
uniform mat4 uViewProjection;
void main() {
  vec3 normal;
  float t = ImpostorHit(vObjectOrigin, vObjectDirection, normal);
  if (t < 0.0) discard;
  vec4 clip = uViewProjection * vec4(vWorldOrigin + t * vWorldDirection, 1.0);
  gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
}
#else
void main() {}
#endif
)";

// The direction to the far plane is worked out at the corners: at the far plane of a
// perspective projection w is the same everywhere, so the world position there, and the
// direction from the eye, vary linearly across the screen and interpolate exactly.
const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
  vec2 ndc = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vDirection = far.xyz / far.w - uEye;
  gl_Position = vec4(ndc, 1.0, 1.0);
})";

const char* kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 outColor;
void main() {
  float up = normalize(vDirection).y;
  // One power for both halves: towards the top above the horizon, towards the ground below.
  float towards = pow(abs(up), up >= 0.0 ? 0.6 : 0.4);
  outColor = vec4(mix(uHorizon, up >= 0.0 ? uTop : uGround, towards), 1.0);
})";

const char* kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

const char* kColorFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); })";

// One corner of a sprite, particle or trail quad, laid out as the constructor describes it to
// dynamicVao_. The buffer is filled straight from a vector of these.
struct ColorVertex {
  Vec3 position;
  Vec4 color;
  Vec2 uv;
};

Vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

// Expects width * height * 4 bytes, with the first row at v = 0. The new texture stays bound to
// whichever unit is active, replacing what was bound there, so callers select the unit first.
GLuint MakeTexture(int width, int height, const uint8_t* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return texture;
}

// A particle's look: a white disc, solid in its middle and fading out towards its rim, so that
// particles read as soft puffs and flames rather than squares.
std::vector<uint8_t> SoftDiscPixels(int size) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Maps pixel centres to -1..1: with size 32, x = 0 gives 0.5 / 16 - 1 = -0.97 and x = 31
      // gives 0.97, so the disc is centred. Alpha is full up to 0.35 of the radius and reaches 0
      // at 1, which leaves the corners clear.
      const Vec2 offset = (Vec2(x, y) + 0.5f) / (size * 0.5f) - 1.0f;
      const float alpha = 1.0f - glm::smoothstep(0.35f, 1.0f, glm::length(offset));
      // Clear pixels are white too, so that filtering and mipmaps do not mix a dark rim into the
      // disc.
      rgba.insert(rgba.end(), {255, 255, 255, static_cast<uint8_t>(alpha * 255.0f + 0.5f)});
    }
  return rgba;
}

// Round primitives and boxes that cover few pixels draw as impostors: two triangles instead of
// tens (twelve for a box, of 24 vertices), with the exact outline. Their material must be
// untextured (an impostor has no texture coordinates) and opaque (its pixels write their own depth,
// so drawing it depth-sorted among blended surfaces would gain nothing).
unsigned ImpostorFor(const MeshRenderer& renderer, MeshDetail detail) {
  // Returns the feature bit of the shape, or 0 to draw the mesh. The material is not looked at
  // here: DrawCamera asks DrawsAsImpostor as well, while the shadow pass needs no such test, since
  // it writes depth alone and has already skipped blended materials.
  if (renderer.model || detail == MeshDetail::Fine) return 0;
  switch (renderer.shape) {
    case PrimitiveShape::Sphere:
      return kLitImpostorSphere;
    case PrimitiveShape::Capsule:
      return kLitImpostorCapsule;
    case PrimitiveShape::Cylinder:
      return kLitImpostorCylinder;
    case PrimitiveShape::Box:
      return kLitImpostorBox;
    default:
      return 0;
  }
}

bool DrawsAsImpostor(const Material& material) {
  return !material.texture && !material.blend;
}

// The shadow volume's centre moved to the nearest whole texel across the light and the nearest
// whole unit along it: a camera that moves a little leaves the light matrix, and so the kept
// shadow map, as they were, and shadow edges do not crawl as it moves.
Vec3 SnappedShadowCentre(Vec3 centre, Vec3 direction, Vec3 up) {
  const Mat4 axes = glm::lookAtLH(Vec3(0.0f), direction, up);
  // About 0.0586 units. A centre at 1.0 across the light is 17.07 texels, so it moves to 17
  // texels, 0.996 units, and stays there until the camera has carried it past the halfway point to
  // the next one.
  const float texel = 2.0f * kShadowHalfExtent / kShadowMapSize;
  Vec3 local = Vec3(axes * Vec4(centre, 1.0f));
  local = Vec3(std::round(local.x / texel) * texel, std::round(local.y / texel) * texel,
               std::round(local.z));
  // The matrix looks from the origin and so is a pure rotation; its transpose is its inverse and
  // turns the snapped point back into world space.
  return Vec3(glm::transpose(axes) * Vec4(local, 1.0f));
}

unsigned PointCount(uint64_t points) {
  unsigned count = 0;
  for (; points; points >>= 8) ++count;
  return count;
}

// Sorts small pairs of squared distance and index and then gathers the matrices once, so the
// 64-byte matrices are not moved about during the sort. Squared distances give the same order
// without a square root, and the index settles ties in the original order.
void SortNearToFar(std::vector<Mat4>& models, Vec3 eye) {
  std::vector<std::pair<float, size_t>> order(models.size());
  for (size_t i = 0; i < models.size(); ++i) {
    const Vec3 offset = Vec3(models[i][3]) - eye;
    order[i] = {glm::dot(offset, offset), i};
  }
  std::sort(order.begin(), order.end());
  std::vector<Mat4> sorted;
  sorted.reserve(models.size());
  for (const auto& [distanceSquared, index] : order) sorted.push_back(models[index]);
  models.swap(sorted);
}

// Takes a radius, not a diameter, in camera pixels or in shadow map texels. A radius exactly on a
// bound gets the finer of the two levels.
MeshDetail DetailForPixels(float radiusPixels) {
  return radiusPixels < kCoarsestBelowPixels ? MeshDetail::Coarsest
         : radiusPixels < kCoarseBelowPixels ? MeshDetail::Coarse
                                             : MeshDetail::Fine;
}

// The length of the longest axis: a node scaled by (1, 3, 1) gives 3. Multiplying a bounding
// radius by it keeps the sphere around the object when the axes are scaled unevenly.
float MaxScale(const Mat4& model) {
  return std::max(
      {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
}

// Feeds vertex input `location` of the bound vertex array with `components` floats found at
// `offset` in each record of `stride` bytes of the bound array buffer.
void FloatAttribute(GLuint location, GLint components, size_t stride, size_t offset) {
  // The vertex array records whichever array buffer is bound at this moment, so both have to be
  // bound before the call.
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<void*>(offset));
}

// A model matrix as the four vec4 inputs from `location` on, one column each.
void MatrixAttribute(GLuint location, size_t stride, size_t offset) {
  // A mat4 input takes up four consecutive locations, so one starting at 3 fills 3 to 6.
  for (GLuint column = 0; column < 4; ++column)
    FloatAttribute(location + column, 4, stride, offset + sizeof(Vec4) * column);
}

}  // namespace

// The OpenGL objects of one uploaded mesh. Entries live behind unique_ptr in meshes_, so batches
// and casters can hold plain pointers to them while the map grows. The names are deleted in the
// renderer's destructor and not by this struct, so an entry must not be dropped without deleting
// them.
struct GlRenderer::GpuMesh {
  std::shared_ptr<const Mesh> mesh;  // keeps the key's address in use
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
};

struct GlRenderer::Batch {
  GpuMesh* gpu;
  uint32_t first, count;
  const Material* material;
  unsigned impostor;  // the round shape its quads stand for, 0 for a mesh
  bool wide;          // spans much of the view, like the ground
  PointSet points;    // the point lights that reach them
  std::vector<Mat4> models;
};

struct GlRenderer::BlendedItem {
  float distance;
  GpuMesh* gpu;
  uint32_t first, count;
  const Material* material;
  PointSet points;
  Mat4 model;
};

struct GlRenderer::LightSetup {
  Vec3 sunDirection{0.0f, -1.0f, 0.0f};
  Vec3 sunColor{0.0f};
  bool shadowed = false;
  Mat4 shadowMatrix{1.0f};
  std::vector<Vec4> pointPositionRange;  // the frame's point lights
  std::vector<Vec3> pointColor;

  // The point lights (at most kMaxPointLights, the nearest) whose range reaches a sphere, as a
  // PointSet.
  PointSet PointsReaching(Vec3 centre, float radius) const {
    std::pair<float, unsigned> reaching[kMaxFramePointLights];
    size_t count = 0;
    for (size_t i = 0; i < pointPositionRange.size(); ++i) {
      const Vec4& light = pointPositionRange[i];
      const float distance = glm::distance(Vec3(light), centre);
      if (distance < light.w + radius) reaching[count++] = {distance, static_cast<unsigned>(i)};
    }
    if (count > kMaxPointLights) {
      std::partial_sort(reaching, reaching + kMaxPointLights, reaching + count);
      count = kMaxPointLights;
    }
    std::sort(reaching, reaching + count,
              [](const auto& a, const auto& b) { return a.second < b.second; });
    PointSet set = 0;
    for (size_t i = 0; i < count; ++i) set = (set << 8) | (reaching[i].second + 1);
    return set;
  }
};

GlRenderer::GlRenderer(const std::filesystem::path& programCache)
    : programs_(std::make_unique<GlProgramCache>(programCache)) {
  skyShader_ = std::make_unique<GlShader>(kSkyVertex, kSkyFragment, programs_.get());
  colorShader_ = std::make_unique<GlShader>(kColorVertex, kColorFragment, programs_.get());
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);

  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicBuffer_);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
  FloatAttribute(0, 3, sizeof(ColorVertex), offsetof(ColorVertex, position));
  FloatAttribute(1, 4, sizeof(ColorVertex), offsetof(ColorVertex, color));
  FloatAttribute(2, 2, sizeof(ColorVertex), offsetof(ColorVertex, uv));
  glBindVertexArray(0);

  glGenVertexArrays(1, &copiesVao_);
  glGenBuffers(1, &copiesBuffer_);
  glGenBuffers(1, &copiesIndexBuffer_);
  glBindVertexArray(copiesVao_);
  glBindBuffer(GL_ARRAY_BUFFER, copiesBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copiesIndexBuffer_);
  constexpr size_t kVertex = offsetof(CopiedVertex, vertex);
  FloatAttribute(0, 3, sizeof(CopiedVertex), kVertex + offsetof(MeshVertex, position));
  FloatAttribute(1, 3, sizeof(CopiedVertex), kVertex + offsetof(MeshVertex, normal));
  FloatAttribute(2, 2, sizeof(CopiedVertex), kVertex + offsetof(MeshVertex, uv));
  MatrixAttribute(3, sizeof(CopiedVertex), offsetof(CopiedVertex, model));
  glBindVertexArray(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  whiteTexture_ = MakeTexture(1, 1, white);
  constexpr int kParticleTextureSize = 32;
  particleTexture_ = MakeTexture(kParticleTextureSize, kParticleTextureSize,
                                 SoftDiscPixels(kParticleTextureSize).data());

  // Depth-only targets (glDrawBuffers is in both OpenGL 3.3 and OpenGL ES 3.0).
  const GLenum kNoColor = GL_NONE;
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Plain comparisons: the lit shader filters them itself (see SoftShadow).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The lit shader treats what lies outside the map as lit, once per pixel: cheaper for the
  // software rasteriser than a border colour at each lookup (and WebGL 2 has none).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  glDrawBuffers(1, &kNoColor);
  glReadBuffer(GL_NONE);
  glGenRenderbuffers(1, &stillDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, stillDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize);
  glGenFramebuffers(1, &stillFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stillDepth_);
  glDrawBuffers(1, &kNoColor);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  InitImGui();
}

GlRenderer::~GlRenderer() {
  // The painter goes before the ImGui context it was set up with, and the ImGui backend is shut
  // down while that context still exists.
  painter_.reset();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
  for (auto& [key, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu->vao);
    glDeleteBuffers(1, &gpu->vertexBuffer);
    glDeleteBuffers(1, &gpu->indexBuffer);
  }
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.second);
  glDeleteTextures(1, &whiteTexture_);
  glDeleteTextures(1, &particleTexture_);
  glDeleteTextures(1, &shadowTexture_);
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  glDeleteRenderbuffers(1, &stillDepth_);
  glDeleteFramebuffers(1, &stillFramebuffer_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &dynamicBuffer_);
  glDeleteBuffers(1, &copiesBuffer_);
  glDeleteBuffers(1, &copiesIndexBuffer_);
  glDeleteVertexArrays(1, &copiesVao_);
  glDeleteVertexArrays(1, &dynamicVao_);
  glDeleteVertexArrays(1, &emptyVao_);
  // When frames were not drawn offscreen these names are still 0, which OpenGL ignores in a delete
  // call.
  glDeleteFramebuffers(1, &frame_.framebuffer);
  glDeleteRenderbuffers(1, &frame_.color);
  glDeleteRenderbuffers(1, &frame_.depth);
}

void GlRenderer::InitImGui() {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  fonts_ = std::make_unique<HudFonts>();
  ImGui_ImplOpenGL3_Init(GlShader::Version());
  painter_ = std::make_unique<ImGuiPainter>(*this);
}

// Returns the GPU copy of a mesh, creating it at the first request. The data is read once:
// vertices or indices changed afterwards in the same Mesh object do not reach the GPU. The
// returned reference stays valid for later draws.
GlRenderer::GpuMesh& GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
  auto found = meshes_.find(mesh.get());
  if (found != meshes_.end()) return *found->second;
  auto gpu = std::make_unique<GpuMesh>();
  gpu->mesh = mesh;
  glGenVertexArrays(1, &gpu->vao);
  glGenBuffers(1, &gpu->vertexBuffer);
  glGenBuffers(1, &gpu->indexBuffer);
  glBindVertexArray(gpu->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, mesh->vertices.size() * sizeof(MeshVertex), mesh->vertices.data(),
               GL_STATIC_DRAW);
  FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  FloatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.size() * sizeof(uint32_t),
               mesh->indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Just the enabling and the step of one matrix per instance are recorded here. DrawInstanced
  // supplies the pointers when it fills the instance buffer, so the array cannot be drawn without
  // them.
  for (int column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(3 + column);
    glVertexAttribDivisor(3 + column, 1);
  }
  glBindVertexArray(0);
  return *meshes_.emplace(mesh.get(), std::move(gpu)).first->second;
}

// Like Upload, this keeps the texture alive beside its OpenGL name, so the address used as key
// cannot pass to another texture, and it does not notice later changes to the pixels. The first
// request leaves the new texture bound to the active unit.
GLuint GlRenderer::TextureOf(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return whiteTexture_;
  auto found = textures_.find(texture.get());
  if (found != textures_.end()) return found->second.second;
  GLuint name = MakeTexture(texture->Width(), texture->Height(), texture->Pixels().data());
  textures_.emplace(texture.get(), std::make_pair(texture, name));
  return name;
}

void GlRenderer::DrawInstanced(GpuMesh& gpu, uint32_t first, uint32_t count,
                               const std::vector<Mat4>& models) {
  // One model has nothing to gain from copying, and for a mesh with more vertices than the limit
  // the copying itself would be the greater cost.
  if (models.size() > 1 && gpu.mesh->vertices.size() <= kCopiedMeshVertices) {
    DrawCopies(gpu, first, count, models);
    return;
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replacing the whole store for each draw lets the driver hand out fresh memory instead of
  // waiting until the GPU has finished with the previous matrices.
  glBufferData(GL_ARRAY_BUFFER, models.size() * sizeof(Mat4), models.data(), GL_STREAM_DRAW);
  MatrixAttribute(3, sizeof(Mat4), 0);
  // first counts indices, while OpenGL wants a byte offset into the bound index buffer: index 6
  // becomes offset 24.
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(sizeof(uint32_t) * first),
                          static_cast<GLsizei>(models.size()));
  ++drawCalls_;
  triangles_ += static_cast<int64_t>(count / 3) * static_cast<int64_t>(models.size());
}

// Mesa's software renderer runs each instance of an instanced draw through its vertex stages on
// its own, at a cost per instance well above a few vertices' work. Small meshes drawn many times
// are therefore copied, once per model, into one plain draw whose vertices carry their model
// matrix: the same shaders read it, as a vertex attribute instead of an instanced one.
void GlRenderer::DrawCopies(GpuMesh& gpu, uint32_t first, uint32_t count,
                            const std::vector<Mat4>& models) {
  const Mesh& mesh = *gpu.mesh;
  const auto vertexCount = static_cast<uint32_t>(mesh.vertices.size());
  // Clearing keeps the capacity, so these buffers soon stop allocating from frame to frame.
  copiedVertices_.clear();
  copiedIndices_.clear();
  copiedVertices_.reserve(models.size() * vertexCount);
  copiedIndices_.reserve(models.size() * count);
  for (size_t copy = 0; copy < models.size(); ++copy) {
    // The copies lie one after another, so the third copy of a 24-vertex box starts at vertex 48
    // and its index 5 becomes 53. The vertices of the whole mesh are copied even when the index
    // range uses part of them, which keeps this sum valid.
    const auto base = static_cast<uint32_t>(copy) * vertexCount;
    for (const MeshVertex& vertex : mesh.vertices)
      copiedVertices_.push_back({vertex, models[copy]});
    for (uint32_t i = first; i < first + count; ++i)
      copiedIndices_.push_back(base + mesh.indices[i]);
  }
  glBindVertexArray(copiesVao_);
  glBindBuffer(GL_ARRAY_BUFFER, copiesBuffer_);
  glBufferData(GL_ARRAY_BUFFER, copiedVertices_.size() * sizeof(CopiedVertex),
               copiedVertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, copiedIndices_.size() * sizeof(uint32_t),
               copiedIndices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(copiedIndices_.size()), GL_UNSIGNED_INT,
                 nullptr);
  ++drawCalls_;
  triangles_ += static_cast<int64_t>(count / 3) * static_cast<int64_t>(models.size());
}

void GlRenderer::UseLitShader(const Material& material, unsigned impostor, PointSet points) {
  unsigned features = material.texture ? kLitTextured : 0u;
  features |=
      material.lit ? litFrame_.lightFeatures | (PointCount(points) << kLitPointCountShift) : 0u;
  features |= litFrame_.fogFeatures;
  features |= impostor;
  LitVariant& variant = litShaders_[features];
  if (!variant.shader) {
    variant.shader =
        std::make_unique<GlShader>(LitSource(kLitVertex, features).c_str(),
                                   LitSource(kLitFragment, features).c_str(), programs_.get());
    if (impostor) {
      variant.shader->Use();
      variant.shader->Set("uHalfAxis", ImpostorHalfAxis(impostor));
    }
  }
  GlShader& shader = *variant.shader;
  shader.Use();
  if (variant.frame != litFrame_.number) {
    SetLitFrameUniforms(shader);
    variant.frame = litFrame_.number;
    variant.points = 0;
  }
  if ((features & kLitPointCount) && variant.points != points) {
    SetPointUniforms(shader, points);
    variant.points = points;
  }
  shader.Set("uColor", material.color.ToVec4());
  shader.Set("uEmission", Rgb(material.emission));
  if (material.texture) {
    shader.Set("uTextureOffset", material.textureOffset);
    shader.Set("uTextureScale", material.textureScale);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureOf(material.texture));
  }
}

// Uniforms absent from a variant have location -1, which OpenGL ignores.
void GlRenderer::SetLitFrameUniforms(GlShader& shader) {
  const LightSetup& lights = *litFrame_.lights;
  const RenderSettings& settings = *litFrame_.settings;
  // Light clip space [-1, 1] to shadow map texture coordinates and depth [0, 1].
  const Mat4 toTexture = glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
  shader.Set("uViewProjection", litFrame_.viewProjection);
  shader.Set("uShadowMatrix", toTexture * lights.shadowMatrix);
  shader.Set("uAmbient", Rgb(settings.ambient));
  shader.Set("uSunDirection", lights.sunDirection);
  shader.Set("uSunColor", lights.sunColor);
  shader.Set("uTexture", 0);
  shader.Set("uShadowMap", 1);
  shader.Set("uShadowNormalOffset", kShadowNormalOffsetTexels / kShadowTexelsPerUnit);
  shader.Set("uShadowBias", kShadowBiasTexels / kShadowTexelsPerUnit / (kShadowFar - kShadowNear));
  shader.Set("uShadowTexel", Vec2(1.0f / kShadowMapSize));
  shader.Set("uEye", litFrame_.eye);
  shader.Set("uRaySource", Vec4(litFrame_.eye, 1.0f));
  shader.Set("uInverseViewProjection", glm::inverse(litFrame_.viewProjection));
  shader.Set("uFogColor", Rgb(settings.fogColor));
  shader.Set("uFogParameters", Vec3{settings.fogDensity, settings.fogStart, settings.fogEnd});
}

void GlRenderer::SetPointUniforms(GlShader& shader, PointSet points) {
  const LightSetup& lights = *litFrame_.lights;
  Vec4 positionInverseRange[kMaxPointLights];
  Vec3 color[kMaxPointLights];
  int count = 0;
  for (; points; points >>= 8, ++count) {
    const size_t index = (points & 0xFF) - 1;
    const Vec4& light = lights.pointPositionRange[index];
    positionInverseRange[count] = Vec4(Vec3(light), 1.0f / std::max(light.w, 1e-4f));
    color[count] = lights.pointColor[index];
  }
  glUniform4fv(shader.Location("uPointPositionInverseRange"), count, &positionInverseRange[0].x);
  glUniform3fv(shader.Location("uPointColor"), count, &color[0].x);
}

GlShader& GlRenderer::DepthShader(unsigned impostor) {
  auto& shader = depthShaders_[impostor];
  if (!shader) {
    shader =
        std::make_unique<GlShader>(LitSource(kDepthVertex, impostor).c_str(),
                                   LitSource(kDepthFragment, impostor).c_str(), programs_.get());
    if (impostor) {
      shader->Use();
      shader->Set("uHalfAxis", ImpostorHalfAxis(impostor));
    }
  }
  return *shader;
}

GlRenderer::LightSetup GlRenderer::PrepareLights(const FrameInput& frame, Camera* focus) {
  LightSetup setup;
  const Light* sun = nullptr;
  std::vector<const Light*> points;
  for (Light* light : frame.lights) {
    if (!light->IsLive()) continue;
    if (light->type == LightType::Point) {
      points.push_back(light);
    } else if (!sun || (light->shadows && !sun->shadows)) {
      sun = light;
    }
  }
  if (sun) {
    setup.sunDirection = sun->Node().Forward();
    setup.sunColor = Rgb(sun->color) * sun->intensity;
  }
  Vec3 eye = focus ? focus->Node().Position() : Vec3{0.0f};
  std::sort(points.begin(), points.end(), [eye](const Light* a, const Light* b) {
    return glm::distance(a->Node().Position(), eye) < glm::distance(b->Node().Position(), eye);
  });
  if (points.size() > kMaxFramePointLights) points.resize(kMaxFramePointLights);
  for (const Light* point : points) {
    setup.pointPositionRange.push_back(Vec4(point->Node().Position(), point->range));
    setup.pointColor.push_back(Rgb(point->color) * point->intensity);
  }
  if (sun && sun->shadows && focus) {
    Vec3 direction = setup.sunDirection;
    Vec3 up = std::abs(direction.y) > 0.99f ? kForward : kUp;
    Vec3 centre = SnappedShadowCentre(eye + focus->Node().Forward() * (kShadowHalfExtent * 0.5f),
                                      direction, up);
    Mat4 view = glm::lookAtLH(centre - direction * 100.0f, centre, up);
    Mat4 projection = glm::orthoLH_NO(-kShadowHalfExtent, kShadowHalfExtent, -kShadowHalfExtent,
                                      kShadowHalfExtent, kShadowNear, kShadowFar);
    setup.shadowMatrix = projection * view;
    setup.shadowed = true;
    RenderShadowMap(frame, setup.shadowMatrix, direction);
  }
  return setup;
}

// Does as little work as the changes since the last map allow. If nothing changed, the map is
// kept; if no caster moved but the light or the list changed, everything is drawn into it; if some
// casters moved, the map is put together from the still ones' depth and the moving ones. Casters
// are matched by their place in the list, so one inserted early makes those after it count as
// moving for a frame.
void GlRenderer::RenderShadowMap(const FrameInput& frame, const Mat4& lightMatrix,
                                 Vec3 sunDirection) {
  const Frustum lightVolume(lightMatrix);
  const auto& quad = Mesh::Primitive(PrimitiveShape::Quad);
  std::vector<CasterDraw> casters;
  std::vector<ShadowCaster> drawn;
  for (MeshRenderer* renderer : frame.meshes) {
    if (!renderer->IsLive() || !renderer->castShadows) continue;
    // A depth map can only say blocked or not blocked, so blended surfaces cast no shadow.
    if (renderer->SharedMaterial()->blend) continue;
    const Mat4& model = renderer->Node().LocalToWorld();
    // Bounds are taken from the fine mesh, so whether a caster is in the volume does not depend on
    // the detail picked below.
    const Mesh& fine = renderer->DrawnMesh();
    float radius = fine.boundsRadius * MaxScale(model);
    if (!lightVolume.MayContain(Vec3(model * Vec4(fine.boundsCentre, 1.0f)), radius)) continue;
    // Detail follows the size in the map and not the camera's distance, so it does not change as
    // the camera moves. A unit sphere has a radius of 0.5 * 17.07 = 8.5 texels and is drawn at the
    // coarsest level; scaled by 3 it has 25.6 and is drawn fine.
    const MeshDetail detail =
        DetailForPixels(kRoundRadius * MaxScale(model) * kShadowTexelsPerUnit);
    const auto& mesh = renderer->DrawnMeshPointer(detail);
    const unsigned impostor = ImpostorFor(*renderer, detail);
    // The pose names the primitive's own mesh even when a quad is drawn for it: ShadowTexels needs
    // that mesh's bounds, and the comparisons between frames need to tell the shapes apart.
    casters.push_back({renderer, {mesh.get(), model}, &Upload(impostor ? quad : mesh), impostor});
    drawn.push_back({mesh.get(), model});
  }
  // The map from the last frame still holds when the light's volume and every caster's mesh and
  // pose are the same: a still scene under a still camera draws its shadows once.
  if (shadowMapValid_ && lightMatrix == shadowMapLight_ && drawn == shadowMapCasters_) return;
  // Casters that kept their mesh and pose since the last frame (in the same place of the list,
  // which keeps the scene's order) are drawn into a map of their own, kept while they stay so;
  // the shadow map is then a copy of it with the others on top.
  std::vector<CasterDraw> still, moving;
  std::vector<ShadowCaster> stillPoses;
  for (size_t i = 0; i < casters.size(); ++i) {
    const CasterDraw& caster = casters[i];
    // Poses are compared exactly, so the slightest movement counts. The stored renderer pointer is
    // compared and not followed, so it may belong to a renderer that no longer exists.
    bool kept = i < lastCasterPoses_.size() && lastCasterPoses_[i].first == caster.renderer &&
                lastCasterPoses_[i].second == caster.pose;
    (kept ? still : moving).push_back(caster);
    if (kept) stillPoses.push_back(caster.pose);
  }
  // Has to come after the loop above, which still compares with the previous list.
  lastCasterPoses_.clear();
  for (const CasterDraw& caster : casters)
    lastCasterPoses_.emplace_back(caster.renderer, caster.pose);
  shadowMapValid_ = true;
  shadowMapLight_ = lightMatrix;
  shadowMapCasters_ = std::move(drawn);

  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // With nothing moving the map is drawn directly. It then no longer equals the still map plus
  // known rectangles, so clearing movedTexels_ makes the next frame with a moving caster copy the
  // whole map.
  if (moving.empty()) {
    DrawCasters(shadowFramebuffer_, casters, lightMatrix, sunDirection);
    movedTexels_.reset();
  } else {
    // A caster that starts or stops moving changes stillPoses and costs one redraw of the still
    // map. While the same casters go on moving under the same light, that map is reused and just
    // the moving ones are drawn.
    if (!stillMapValid_ || lightMatrix != stillMapLight_ || stillPoses != stillMapCasters_) {
      DrawCasters(stillFramebuffer_, still, lightMatrix, sunDirection);
      stillMapValid_ = true;
      stillMapLight_ = lightMatrix;
      stillMapCasters_ = std::move(stillPoses);
      movedTexels_.reset();
    }
    // The shadow map is the still map but where last frame's moving casters were drawn: only
    // those texels are copied back, unless the map holds something else (all of it is then).
    const std::vector<TexelRect> whole{{0, 0, kShadowMapSize, kShadowMapSize}};
    // Each rectangle is copied to the same place at the same size; OpenGL accepts nothing but
    // nearest filtering for depth.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFramebuffer_);
    for (const TexelRect& r : movedTexels_ ? *movedTexels_ : whole)
      glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT,
                        GL_NEAREST);
    // Drawn without clearing: the moving casters go over the copied depth, and the depth test
    // keeps whichever is nearer to the light.
    DrawCasters(shadowFramebuffer_, moving, lightMatrix, sunDirection, false);
    // Remembers where the moving casters were drawn, so that the next frame can erase them there
    // with still depth. A rectangle that is empty after clamping belongs to a caster beside the
    // map, which left nothing to erase.
    movedTexels_.emplace();
    for (const CasterDraw& caster : moving)
      if (TexelRect r = ShadowTexels(caster.pose, lightMatrix); r.x0 < r.x1 && r.y0 < r.y1)
        movedTexels_->push_back(r);
  }
  // Puts the frame's target back, so that later draws do not land in the shadow map. The viewport
  // is still the map's size; DrawScene sets it again.
  glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
}

// The texels of the shadow map that a caster may cover: the square around its bounding sphere,
// with texels to spare for rasterisation, within the map.
GlRenderer::TexelRect GlRenderer::ShadowTexels(const ShadowCaster& pose, const Mat4& lightMatrix) {
  // The light's projection is orthographic, so xy can be used without dividing by w.
  const Vec4 centre = lightMatrix * (pose.model * Vec4(pose.mesh->boundsCentre, 1.0f));
  const Vec2 texel = (Vec2(centre) * 0.5f + 0.5f) * static_cast<float>(kShadowMapSize);
  // Bounds of radius 1 at the middle of the map have a reach of 17.07 + 2 = 19.07 texels, which
  // gives a rectangle from 492 to 532 on both axes.
  const float reach = pose.mesh->boundsRadius * MaxScale(pose.model) * kShadowTexelsPerUnit + 2.0f;
  auto clamped = [](float value) {
    // Beside the map both edges clamp to the same value, 0 or 1024, which gives the empty
    // rectangle that the caller drops.
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(kShadowMapSize)));
  };
  return {clamped(std::floor(texel.x - reach)), clamped(std::floor(texel.y - reach)),
          clamped(std::ceil(texel.x + reach)), clamped(std::ceil(texel.y + reach))};
}

void GlRenderer::DrawCasters(GLuint framebuffer, const std::vector<CasterDraw>& casters,
                             const Mat4& lightMatrix, Vec3 sunDirection, bool clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glDepthMask(GL_TRUE);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  // Slope-scaled: a face steep to the light is pushed back by about its depth across a texel.
  // (Impostors write their own depth and are not moved.)
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.0f, 1.0f);
  // By the mesh drawn, or by the round shape whose impostor quads stand for it.
  std::map<std::pair<GpuMesh*, unsigned>, std::vector<Mat4>> groups;
  for (const CasterDraw& caster : casters)
    groups[{caster.gpu, caster.impostor}].push_back(caster.pose.model);
  // The faces turned to the light are the nearest ones: a solid's other faces change nothing.
  // Open meshes (planes, quads, models) cast from both sides, and so do impostor quads, which
  // face the light whichever way they are wound.
  for (auto& [key, models] : groups) {
    const auto& [gpu, impostor] = key;
    GlShader& shader = DepthShader(impostor);
    shader.Use();
    shader.Set("uViewProjection", lightMatrix);
    if (impostor) {
      shader.Set("uRaySource", Vec4(sunDirection, 0.0f));
      shader.Set("uInverseViewProjection", glm::inverse(lightMatrix));
    }
    if (gpu->mesh->closed && !impostor)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    DrawInstanced(*gpu, 0, static_cast<uint32_t>(gpu->mesh->indices.size()), models);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::BindFrameTarget(Vec2 screen) {
  // A size of zero, such as a minimised window may report, becomes one pixel, because a
  // framebuffer with empty storage cannot be drawn to.
  int width = std::max(1, static_cast<int>(screen.x)),
      height = std::max(1, static_cast<int>(screen.y));
  if (!readableFrames_) {
    // The size is recorded in this mode too, as SaveScreenshot reads it to know how much to fetch.
    frame_.width = width;
    frame_.height = height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  if (frame_.framebuffer == 0) {
    glGenFramebuffers(1, &frame_.framebuffer);
    glGenRenderbuffers(1, &frame_.color);
    glGenRenderbuffers(1, &frame_.depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
  if (frame_.width == width && frame_.height == height) return;
  frame_.width = width;
  frame_.height = height;
  glBindRenderbuffer(GL_RENDERBUFFER, frame_.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, frame_.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame_.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frame_.depth);
}

// Copies the finished colour to the window. With frames drawn straight to the window there is
// nothing to copy. Swapping the window's buffers is not done here.
void GlRenderer::Present() {
  if (!readableFrames_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, frame_.width, frame_.height, 0, 0, frame_.width, frame_.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binding GL_FRAMEBUFFER sets the read and the draw target together, which undoes the split made
  // for the copy.
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
}

void GlRenderer::DrawScene(const FrameInput& frame) {
  // Reset before PrepareLights, so that the counts include the shadow map's draws.
  drawCalls_ = 0;
  triangles_ = 0;
  auto cameras = Camera::DrawOrder(frame.engine);
  Camera* focus = Camera::Main(frame.engine);
  // Without a live main camera, the one that draws first decides where lights and shadows are
  // centred.
  if (!focus && !cameras.empty()) focus = cameras.front();
  // Comes before the frame target is bound, since rendering the shadow map changes both
  // framebuffer and viewport.
  LightSetup lights = PrepareLights(frame, focus);

  BindFrameTarget(frame.screen);
  glViewport(0, 0, static_cast<GLsizei>(frame.screen.x), static_cast<GLsizei>(frame.screen.y));
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  // Cleared once for the whole frame, so that the last picture does not show through when a camera
  // clears just depth or nothing, or when there is no camera.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (Camera* camera : cameras) DrawCamera(frame, *camera, lights);
}

// Drawn at the far plane after the opaque surfaces: only uncovered pixels pass the depth test.
void GlRenderer::DrawSky(const RenderSettings& settings, const Mat4& viewProjection, Vec3 eye) {
  glEnable(GL_DEPTH_TEST);
  // The sky's vertices have z equal to w, a depth of exactly 1, the same as the cleared buffer.
  // With GL_LESS it would fail the test everywhere.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  skyShader_->Use();
  skyShader_->Set("uInverseViewProjection", glm::inverse(viewProjection));
  skyShader_->Set("uEye", eye);
  skyShader_->Set("uTop", Rgb(settings.skyTop));
  skyShader_->Set("uHorizon", Rgb(settings.skyHorizon));
  skyShader_->Set("uGround", Rgb(settings.skyGround));
  glBindVertexArray(emptyVao_);
  // The shader turns vertex numbers 0, 1 and 2 into (-1, -1), (3, -1) and (-1, 3): one triangle
  // that covers the screen, with no seam across it.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void GlRenderer::DrawCamera(const FrameInput& frame, Camera& camera, const LightSetup& lights) {
  const RenderSettings& settings = frame.settings;
  const Mat4 view = camera.ViewMatrix();
  const Mat4 viewProjection = camera.ProjectionMatrix(frame.screen.x / frame.screen.y) * view;
  const Vec3 eye = camera.Node().Position();
  const uint32_t mask = camera.cullingMask.bits;
  const Frustum visible(viewProjection);
  // Pixels per unit of size at unit distance, for choosing the coarse primitives.
  const float focalPixels =
      frame.screen.y * 0.5f /
      std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);

  glViewport(0, 0, static_cast<GLsizei>(frame.screen.x), static_cast<GLsizei>(frame.screen.y));
  switch (camera.clearFlags) {
    case CameraClear::Skybox:  // the sky fills what the opaque surfaces leave, below
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::SolidColor: {
      const Color& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClear::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }

  // Opaque surfaces in one instanced draw per (mesh range, material); blended ones one by one.
  struct Key {
    GpuMesh* gpu;
    uint32_t first;
    const Material* material;
    unsigned impostor;
    bool wide;
    PointSet points;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.gpu) ^ (std::hash<const void*>()(k.material) << 1) ^
             k.first ^ (static_cast<size_t>(k.impostor) << 20) ^
             (static_cast<size_t>(k.wide) << 30) ^ std::hash<PointSet>()(k.points);
    }
  };
  GpuMesh& quad = Upload(Mesh::Primitive(PrimitiveShape::Quad));
  std::unordered_map<Key, size_t, KeyHash> batchIndex;
  std::vector<Batch> batches;
  std::vector<BlendedItem> blended;
  for (MeshRenderer* renderer : frame.meshes) {
    if (!renderer->IsLive() || !((mask >> renderer->Node().Layer()) & 1u)) continue;
    const Mat4& model = renderer->Node().LocalToWorld();
    const Mesh& fine = renderer->DrawnMesh();
    float radius = fine.boundsRadius * MaxScale(model);
    Vec3 centre = Vec3(model * Vec4(fine.boundsCentre, 1.0f));
    if (!visible.MayContain(centre, radius)) continue;
    const float centreDistance = glm::distance(centre, eye);
    float pixels = kRoundRadius * MaxScale(model) / std::max(centreDistance, 1e-3f) * focalPixels;
    const bool wide = radius > 0.5f * centreDistance;
    const MeshDetail detail = DetailForPixels(pixels);
    const PointSet points = lights.PointsReaching(centre, radius);
    const auto& meshPointer = renderer->DrawnMeshPointer(detail);
    GpuMesh& gpu = Upload(meshPointer);
    const auto& submeshes = meshPointer->submeshes;
    for (size_t slot = 0; slot < submeshes.size(); ++slot) {
      const Material* material = renderer->SlotMaterial(slot).get();
      const auto& range = submeshes[slot];
      if (material->blend) {
        float distance = glm::distance(Vec3(model[3]), eye);
        blended.push_back({distance, &gpu, range.first, range.count, material, points, model});
        continue;
      }
      const unsigned impostor = DrawsAsImpostor(*material) ? ImpostorFor(*renderer, detail) : 0;
      // Unlit surfaces share one batch whatever lights reach them.
      const PointSet lit = material->lit ? points : 0;
      Key key = impostor ? Key{&quad, 0, material, impostor, false, lit}
                         : Key{&gpu, range.first, material, 0, wide, lit};
      auto [found, added] = batchIndex.try_emplace(key, batches.size());
      if (added) {
        uint32_t count = impostor ? static_cast<uint32_t>(quad.mesh->indices.size()) : range.count;
        batches.push_back({key.gpu, key.first, count, material, impostor, key.wide, lit, {}});
      }
      batches[found->second].models.push_back(model);
    }
  }

  ++litFrame_.number;
  litFrame_.viewProjection = viewProjection;
  litFrame_.eye = eye;
  litFrame_.lights = &lights;
  litFrame_.settings = &settings;
  litFrame_.lightFeatures = kLitLighting | (lights.shadowed ? kLitShadowed : 0u);
  litFrame_.fogFeatures =
      settings.fog ? (settings.fogMode == FogMode::Linear ? kLitLinearFog : kLitExpFog) : 0u;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  // Near to far, so the depth test drops hidden fragments before they are shaded. Impostors
  // come first: they write their pixels' depth, so each of their pixels is shaded before the
  // depth test whatever lies in front, but what is drawn after them skips what they hide.
  // Surfaces spanning much of the view (the ground) come last, after what stands on them.
  auto distance = [eye](const Mat4& model) { return glm::distance(Vec3(model[3]), eye); };
  for (Batch& batch : batches) SortNearToFar(batch.models, eye);
  auto rank = [](const Batch& batch) { return batch.impostor ? 0 : batch.wide ? 2 : 1; };
  std::sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return distance(a.models.front()) < distance(b.models.front());
  });
  for (const Batch& batch : batches) {
    UseLitShader(*batch.material, batch.impostor, batch.points);
    // An impostor quad is seen from its front whichever way it is wound.
    if (batch.impostor) glDisable(GL_CULL_FACE);
    DrawInstanced(*batch.gpu, batch.first, batch.count, batch.models);
    if (batch.impostor) glEnable(GL_CULL_FACE);
  }
  if (camera.clearFlags == CameraClear::Skybox) {
    DrawSky(settings, viewProjection, eye);
  }

  std::sort(blended.begin(), blended.end(),
            [](const BlendedItem& a, const BlendedItem& b) { return a.distance > b.distance; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  std::vector<Mat4> single(1);
  for (const BlendedItem& item : blended) {
    UseLitShader(*item.material, 0, item.points);
    single[0] = item.model;
    DrawInstanced(*item.gpu, item.first, item.count, single);
  }
  DrawBillboards(frame, view, viewProjection, mask);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Builds quads in world space on the CPU and draws them as sprites, then particles, then trails.
// The three groups are not sorted against each other, so a later group blends over an earlier one
// wherever opaque depth lets it show.
void GlRenderer::DrawBillboards(const FrameInput& frame, const Mat4& view,
                                const Mat4& viewProjection, uint32_t mask) {
  // The rows of the view matrix's rotation are the camera's axes in world space. glm indexes
  // columns first, so the first row is read as view[0][0], view[1][0], view[2][0].
  const Vec3 cameraRight{view[0][0], view[1][0], view[2][0]};
  const Vec3 cameraUp{view[0][1], view[1][1], view[2][1]};
  const Vec3 eye = Vec3(glm::inverse(view)[3]);
  std::vector<ColorVertex> vertices;
  auto quad = [&vertices](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 colorAB, Vec4 colorCD, float u0,
                          float u1) {
    // a-b along the bottom, d-c along the top; two clockwise triangles.
    vertices.insert(vertices.end(), {{a, colorAB, {u0, 0}},
                                     {d, colorCD, {u0, 1}},
                                     {c, colorCD, {u1, 1}},
                                     {a, colorAB, {u0, 0}},
                                     {c, colorCD, {u1, 1}},
                                     {b, colorAB, {u1, 0}}});
  };
  colorShader_->Use();
  colorShader_->Set("uViewProjection", viewProjection);
  colorShader_->Set("uTexture", 0);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
  // Draws the quads gathered so far with one texture and empties the list, so it has to be called
  // before quads with another texture are added. An empty list makes no draw call.
  auto flush = [&](GLuint texture) {
    if (vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(ColorVertex), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
    vertices.clear();
  };

  // Sprites: lower sorting order first, then far to near.
  std::vector<SpriteRenderer*> sprites = frame.sprites;
  std::erase_if(sprites, [mask](SpriteRenderer* s) {
    return !s->IsLive() || !((mask >> s->Node().Layer()) & 1u);
  });
  std::stable_sort(sprites.begin(), sprites.end(), [eye](SpriteRenderer* a, SpriteRenderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return glm::distance(a->Node().Position(), eye) > glm::distance(b->Node().Position(), eye);
  });
  for (SpriteRenderer* sprite : sprites) {
    const Mat4& model = sprite->Node().LocalToWorld();
    Vec2 half = sprite->size * 0.5f;
    // The corners lie in the node's own plane and follow its rotation and scale; unlike particles,
    // sprites are not turned to the camera.
    auto at = [&model](float x, float y) { return Vec3(model * Vec4(x, y, 0.0f, 1.0f)); };
    // Flipping swaps the two u values: 1 on the left edge and 0 on the right.
    float u0 = sprite->flipX ? 1.0f : 0.0f;
    Vec4 color = sprite->color.ToVec4();
    quad(at(-half.x, -half.y), at(half.x, -half.y), at(half.x, half.y), at(-half.x, half.y), color,
         color, u0, 1.0f - u0);
    // Each sprite is drawn at once, as the next one may have another texture.
    flush(TextureOf(sprite->sprite));
  }

  for (ParticleEffect* effect : frame.effects) {
    if (!effect->Node().ActiveInHierarchy() || !((mask >> effect->Node().Layer()) & 1u)) continue;
    float half = effect->startSize * 0.5f;
    for (const auto& particle : effect->Particles()) {
      Vec3 p = particle.position;
      // Steps along the camera's axes make the quad parallel to the screen, whatever the effect's
      // node is turned to.
      Vec3 r = cameraRight * half, u = cameraUp * half;
      Vec4 color = effect->ColorAt(particle).ToVec4();
      quad(p - r - u, p + r - u, p + r + u, p - r + u, color, color, 0, 1);
    }
  }
  // All effects share this texture, so their particles go out in one draw, in list order and
  // without sorting by depth.
  flush(particleTexture_);

  for (TrailRenderer* trail : frame.trails) {
    if (!trail->IsLive() || !((mask >> trail->Node().Layer()) & 1u)) continue;
    std::vector<TrailRenderer::Point> points = trail->Points();
    // Adds the node's present position with age 0, so the ribbon reaches the moving object. Points
    // was copied first, so the trail's own list is untouched. A trail with no points yet then has
    // one, and no segment is drawn.
    points.push_back({trail->Node().Position(), 0.0f});
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      // Blends from the start width at age 0 to the end width at the trail's full time, halved
      // because the ribbon extends to both sides. A time of zero or less gives the end width,
      // which also avoids dividing by it.
      auto widthAt = [trail](float age) {
        float t = trail->time > 0 ? std::clamp(age / trail->time, 0.0f, 1.0f) : 1.0f;
        return glm::mix(trail->startWidth, trail->endWidth, t) * 0.5f;
      };
      Vec3 a = points[i].position, b = points[i + 1].position;
      Vec3 along = b - a;
      Vec3 side = glm::cross(along, eye - (a + b) * 0.5f);
      // side is perpendicular to both the segment and the line to the eye, which turns the
      // ribbon's flat face to the viewer. It vanishes when the two points coincide or the segment
      // points straight at the eye; normalising it would then give NaN.
      if (glm::dot(side, side) < 1e-12f) continue;
      side = glm::normalize(side);
      auto colorAt = [trail](float age) {
        float t = trail->time > 0 ? std::clamp(age / trail->time, 0.0f, 1.0f) : 1.0f;
        // The colour's own alpha falls in a straight line to 0 at the trail's full time, so the
        // oldest end fades out.
        return trail->color.ToVec4() * Vec4(1, 1, 1, 1.0f - t);
      };
      Vec3 sa = side * widthAt(points[i].age), sb = side * widthAt(points[i + 1].age);
      quad(a - sa, a + sa, b + sb, b - sb, colorAt(points[i].age), colorAt(points[i + 1].age), 0,
           1);
    }
  }
  flush(whiteTexture_);
}

// Starts an ImGui frame and returns the painter for it. Each call has to be followed by
// EndScreenLayer before the next one, because ImGui expects a frame to be closed before another
// begins.
OverlayPainter& GlRenderer::BeginScreenLayer(Vec2 screen) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  // ImGui does not accept a frame time of zero; a constant also keeps its drawing independent of
  // the real frame rate.
  io.DeltaTime = 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  static_cast<ImGuiPainter&>(*painter_).Begin(screen);
  return *painter_;
}

void GlRenderer::EndScreenLayer() {
  // Turns what the painter recorded into draw lists, which are then drawn into the framebuffer
  // bound at this moment. The frame's target must therefore still be bound, as DrawScene and
  // DrawLoadingScreen leave it.
  ImGui::Render();
  glViewport(0, 0, static_cast<GLsizei>(ImGui::GetIO().DisplaySize.x),
             static_cast<GLsizei>(ImGui::GetIO().DisplaySize.y));
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Draws a complete picture by itself, without a scene or cameras. Showing it is left to the
// caller, as for any other frame.
void GlRenderer::DrawLoadingScreen(Vec2 screen, float progress) {
  BindFrameTarget(screen);
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glClearColor(0.05f, 0.05f, 0.07f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  OverlayPainter& painter = BeginScreenLayer(screen);
  // On a 1280 by 720 screen the bar starts at (256, 540) and is 768 wide and 14.4 high; on small
  // screens the height stays at 8 pixels or more.
  Rect bar{screen.x * 0.2f, screen.y * 0.75f, screen.x * 0.6f, std::max(8.0f, screen.y * 0.02f)};
  painter.FillRect(bar, Color{0.25f, 0.25f, 0.28f, 1.0f});
  painter.FillRect({bar.x, bar.y, bar.width * std::clamp(progress, 0.0f, 1.0f), bar.height},
                   Color{0.9f, 0.9f, 0.9f, 1.0f});
  EndScreenLayer();
}

// Rows count from the bottom, as OpenGL does. The call waits until the GPU has finished the
// drawing before it, so it is costly during normal play.
Color GlRenderer::ReadPixel(int x, int y) const {
  uint8_t rgba[4] = {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawTarget());
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) const {
  int width = frame_.width, height = frame_.height;
  // The width stays 0 until BindFrameTarget has run for the first time.
  if (width == 0) {
    log::Error("render: nothing drawn yet for the screenshot " + file.string());
    return false;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawTarget());
  // Rows follow each other without padding, as the stride of width * 4 given to the PNG writer
  // requires.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
  // OpenGL returns the bottom row first, while a PNG begins with the top one. The flag is a global
  // of the library and stays set for later writes.
  stbi_flip_vertically_on_write(1);
  std::error_code error;
  // A failure to create the folder is not reported here; the write below then fails and logs it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
    log::Error("render: cannot write the screenshot " + file.string());
    return false;
  }
  return true;
}

}  // namespace engine
