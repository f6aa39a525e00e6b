// NavMeshBuilder turns floor triangles and obstacle footprints into a Detour navigation mesh
// with Recast (one tile over the whole level). Triangles must be wound so that their normal,
// (b − a) × (c − a), points up on walkable faces. The mesh lies on the floor triangles (not on
// Recast's height cells above them), so what stands on it stands on the floor.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

class dtNavMesh;

namespace engine {

struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.25f;
  float cellHeight = 0.2f;
};

struct NavObstacleShape {
  std::vector<Vec2> footprint;  // convex, x/z
  float bottom = 0.0f;
  float top = 0.0f;
};

class NavMeshBuilder {
 public:
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  // The six faces of a box given by its eight corners (the order of BoxCorners), each wound to
  // face outward.
  void AddBox(const std::vector<Vec3>& corners);
  void AddObstacle(NavObstacleShape obstacle) { obstacles_.push_back(std::move(obstacle)); }
  bool Empty() const { return indices_.empty(); }

  // The grid the mesh is built on stays within this many cells a side: a level hundreds of
  // metres across fits, and a collider scaled by mistake to kilometres is refused at once
  // rather than stalling the build for minutes.
  static constexpr int kMaxCellsPerSide = 4096;
  static constexpr long kMaxCells = 2048L * 2048L;

  // The mesh, or nullptr (after logging why, naming `scene`) when nothing walkable came out or
  // the geometry is beyond the bounds above.
  dtNavMesh* Build(const NavMeshSettings& settings, std::string_view scene = {}) const;

  // A digest of everything the mesh is built from (geometry, obstacles, settings, the build's
  // own version): a baked mesh made from the same input is the mesh Build would give.
  uint64_t InputDigest(const NavMeshSettings& settings) const;
  // The bytes of a built mesh, and a mesh back from them (nullptr when they are not a mesh).
  static std::vector<uint8_t> MeshBytes(const dtNavMesh& mesh);
  static dtNavMesh* MeshFromBytes(std::span<const uint8_t> bytes);

  // Corners of a box of half extents around the origin, transformed: index bits are x, y, z.
  static std::vector<Vec3> BoxCorners(Vec3 centre, const Quat& rotation, Vec3 halfExtents);

 private:
  std::vector<float> vertices_;
  std::vector<int> indices_;
  std::vector<NavObstacleShape> obstacles_;
};

}  // namespace engine
