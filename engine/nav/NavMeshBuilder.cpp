/*
 * Collects triangles, boxes and obstacle footprints, and bakes them into a single-tile Detour mesh
 * through Recast's steps: voxel grid, walkable filters, regions, contours, polygons, detail
 * heights. The three lists filled by the Add methods, with the settings argument, are the input
 * that Build and InputDigest share, so both belong after the last Add. Build finishes by lowering
 * the mesh's vertices onto the source triangles. MeshBytes and MeshFromBytes carry a finished tile
 * to bytes and back, which lets a caller compare digests and skip the build.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/FloorGrid.h"

namespace engine {

namespace {
// Set on walkable polygons in Build. A default Detour query filter rejects polygons whose flags
// are zero, so without this bit no search would find them.
constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxVertsPerPoly = 6;

// One deleter with an overload per Recast type, so each object goes back through its own rcFree
// function, also when Build returns early.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

// Recast rounds floor heights up to its height cells, and lifts detail vertices one cell more,
// so the mesh floats up to two cells above the floor and agents on it would hover. Every vertex
// is put back down on the floor under it.
void LayOnFloor(const dtNavMesh& mesh, const FloorGrid& floor, float reach) {
  // Build makes a mesh of one tile, so tile 0 holds the whole level.
  const dtMeshTile* tile = mesh.getTile(0);
  if (!tile || !tile->header) return;
  // Changes y alone, in the tile's own memory. A vertex with no walkable floor within reach keeps
  // the height Recast gave it.
  auto settle = [&](float* vertex) {
    if (auto y = floor.FloorUnder({vertex[0], vertex[1], vertex[2]}, reach)) vertex[1] = *y;
  };
  for (int i = 0; i < tile->header->vertCount; ++i) settle(&tile->verts[i * 3]);
  // Detour stores here just the detail vertices that are not polygon corners, so both arrays have
  // to be settled.
  for (int i = 0; i < tile->header->detailVertCount; ++i) settle(&tile->detailVerts[i * 3]);
}
// What makes the geometry too big for the mesh build, or nothing.
std::string OutOfBounds(const float* bmin, const float* bmax, float cellSize) {
  // Infinite or NaN bounds would make the sizes below meaningless, so they get their own message
  // first.
  for (int axis = 0; axis < 3; ++axis)
    if (!std::isfinite(bmin[axis]) || !std::isfinite(bmax[axis]))
      return "the walkable geometry has a coordinate that is not a finite number";
  const double width = (bmax[0] - bmin[0]) / cellSize;
  const double depth = (bmax[2] - bmin[2]) / cellSize;
  // Both limits count. With 0.25 m cells, 1024 x 256 m is 4096 x 1024 = 4,194,304 cells and just
  // fits, while 1024 x 300 m keeps within the side limit but exceeds the total. The product is
  // taken in double so that huge sizes cannot overflow an int.
  if (width <= NavMeshBuilder::kMaxCellsPerSide && depth <= NavMeshBuilder::kMaxCellsPerSide &&
      width * depth <= static_cast<double>(NavMeshBuilder::kMaxCells))
    return {};
  char text[256];
  std::snprintf(text, sizeof text,
                "the walkable geometry spans %.0f x %.0f m from (%.0f, %.0f), %.0f x %.0f cells "
                "of %g m, more than %d a side or %ld in all",
                bmax[0] - bmin[0], bmax[2] - bmin[2], bmin[0], bmin[2], width, depth, cellSize,
                NavMeshBuilder::kMaxCellsPerSide, NavMeshBuilder::kMaxCells);
  return text;
}

}  // namespace

std::vector<Vec3> NavMeshBuilder::BoxCorners(Vec3 centre, const Quat& rotation, Vec3 halfExtents) {
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) {
    // Bit 0 of i picks the x side, bit 1 y and bit 2 z: i = 5 (binary 101) gives (+, -, +). The
    // face table in AddBox relies on this order.
    Vec3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
    corners.push_back(centre + rotation * (sign * halfExtents));
  }
  return corners;
}

void NavMeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  // Vertices are not shared between triangles: the second triangle starts at index 3 and uses 3,
  // 4, 5.
  int first = static_cast<int>(vertices_.size() / 3);
  for (Vec3 v : {a, b, c}) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void NavMeshBuilder::AddBox(const std::vector<Vec3>& corners) {
  Vec3 centre(0.0f);
  for (Vec3 corner : corners) centre += corner / 8.0f;
  // Each face by the corner indices of its four corners, in order around the face.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (const auto& face : kFaces) {
    Vec3 a = corners[face[0]], b = corners[face[1]], c = corners[face[2]], d = corners[face[3]];
    // The vector from the box centre to the face centre tells which side is outside, whatever the
    // rotation. For face {0, 2, 6, 4} of an unrotated box the normal comes out along +x while
    // outward is -x, so the dot product is negative and the winding is reversed.
    Vec3 outward = (a + b + c + d) / 4.0f - centre;
    bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0.0f;
    if (flip) {
      // The same two triangles, split along the diagonal a-c, with their last two corners swapped.
      AddTriangle(a, c, b);
      AddTriangle(a, d, c);
    } else {
      AddTriangle(a, b, c);
      AddTriangle(a, c, d);
    }
  }
}

dtNavMesh* NavMeshBuilder::Build(const NavMeshSettings& s, std::string_view scene) const {
  const std::string where =
      "navigation" + (scene.empty() ? std::string() : " of scene '" + std::string(scene) + "'");
  if (indices_.empty()) {
    log::Warning(where + ": no walkable geometry (NavSurface colliders) in the scene");
    return nullptr;
  }
  rcContext context(false);
  rcConfig config{};
  config.cs = s.cellSize;
  config.ch = s.cellHeight;
  config.walkableSlopeAngle = s.agentMaxSlope;
  // Recast wants these limits in whole cells. Height and radius round up and climb rounds down, so
  // rounding never favours the agent: the defaults give 2.0 / 0.2 = 10 cells of height, 0.4 / 0.2
  // = 2 of climb and 0.5 / 0.25 = 2 of radius.
  config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Region sizes count cells: at 0.25 m, isolated patches under 64 cells (4 m²) are dropped, and
  // regions under 400 cells (25 m²) are merged into neighbours where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = kMaxVertsPerPoly;
  // Unlike the edge length above, the two detail values are world distances: 1.5 m between samples
  // and 0.2 m of height error by default.
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  int vertexCount = static_cast<int>(vertices_.size() / 3);
  int triangleCount = static_cast<int>(indices_.size() / 3);
  rcCalcBounds(vertices_.data(), vertexCount, config.bmin, config.bmax);
  // Leaves an agent's height of room above the highest vertex, even when the geometry is flat. The
  // x/z extent checked next is not affected.
  config.bmax[1] += s.agentHeight;
  // Must come before the grid size is computed and its memory allocated, as both grow with the
  // extent.
  if (std::string why = OutOfBounds(config.bmin, config.bmax, config.cs); !why.empty()) {
    log::Error(where + ": " + why + "; the scene has no navigation mesh");
    return nullptr;
  }
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                           config.cs, config.ch))
    return nullptr;
  // Triangles start as 0, the null area, and those facing up within the slope limit are then
  // marked walkable. The rest are still rasterized, so walls block. FloorGrid reuses these marks
  // at the end.
  std::vector<unsigned char> areas(triangleCount, 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices_.data(), vertexCount,
                          indices_.data(), triangleCount, areas.data());
  rcRasterizeTriangles(&context, vertices_.data(), vertexCount, indices_.data(), areas.data(),
                       triangleCount, *solid, config.walkableClimb);
  // The first filter makes low steps walkable again where an agent can climb them. The next two
  // then take away spans beside drops deeper than the climb and spans with too little headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                 *compact))
    return nullptr;
  // The compact field replaces the solid one, whose memory can go before the later steps allocate
  // theirs.
  solid.reset();
  // Cells inside a footprint, between its bottom and top, lose their walkable area. This has to
  // precede the erosion below, which then keeps the agent radius away from obstacles as well as
  // from walls. The y of a footprint point is world z.
  for (const NavObstacleShape& obstacle : obstacles_) {
    std::vector<float> footprint;
    for (Vec2 p : obstacle.footprint) footprint.insert(footprint.end(), {p.x, 0.0f, p.y});
    rcMarkConvexPolyArea(&context, footprint.data(), static_cast<int>(obstacle.footprint.size()),
                         obstacle.bottom, obstacle.top, RC_NULL_AREA, *compact);
  }
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return nullptr;
  // rcBuildRegions grows its regions from this distance field, so it must exist first. The 0
  // passed there means no border, as there are no neighbouring tiles.
  if (!rcBuildDistanceField(&context, *compact)) return nullptr;
  if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
    return nullptr;
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                       *contours))
    return nullptr;
  RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) return nullptr;
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                             config.detailSampleMaxError, *detail))
    return nullptr;
  for (int i = 0; i < polygons->npolys; ++i)
    if (polygons->areas[i] == RC_WALKABLE_AREA) polygons->flags[i] = kWalkFlag;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the agent sizes in world units, not in the cell counts used above.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  std::memcpy(params.bmin, polygons->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, polygons->bmax, sizeof(params.bmax));
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (polygons->npolys == 0 || !dtCreateNavMeshData(&params, &data, &size)) {
    log::Warning("navigation: the walkable geometry gave no navigation polygons");
    return nullptr;
  }
  dtNavMesh* mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds. When init fails the buffer
  // is still ours and is freed here.
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  std::vector<bool> walkable;
  for (unsigned char area : areas) walkable.push_back(area == RC_WALKABLE_AREA);
  // The grid refers to vertices_ and indices_ in place, which is fine for a local that is gone
  // before they can change.
  FloorGrid floor(vertices_, indices_, walkable, {config.bmin[0], config.bmin[1], config.bmin[2]},
                  {config.bmax[0], config.bmax[1], config.bmax[2]});
  // The reach equals the most the mesh can float above the floor, 0.4 m by default, so a vertex is
  // not pulled down to a lower storey.
  LayOnFloor(*mesh, floor, 2.0f * config.ch);
  return mesh;
}

namespace {
// Changes whenever Build would make a different mesh from the same input.
constexpr uint64_t kBuildVersion = 1;

// Running hash over bytes: each byte is xored in and the result multiplied, so the order of the
// Add calls matters.
struct Digest {
  uint64_t value = 14695981039346656037ull;  // FNV-1a
  void Add(const void* data, size_t size) {
    for (const auto* byte = static_cast<const uint8_t*>(data); size-- > 0; ++byte)
      value = (value ^ *byte) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& plain) {
    // Hashes the object's raw memory, so T must be a plain value without padding or pointers.
    // Vectors go through the other overload with their data.
    Add(&plain, sizeof plain);
  }
};
}  // namespace

// Each list is preceded by its length, so that values moving from one list to the next cannot
// produce the same byte stream. The digest depends on order: the same triangles added in another
// sequence give another value.
uint64_t NavMeshBuilder::InputDigest(const NavMeshSettings& s) const {
  Digest digest;
  digest.Add(kBuildVersion);
  for (float value :
       {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight})
    digest.Add(value);
  digest.Add(vertices_.size());
  digest.Add(vertices_.data(), vertices_.size() * sizeof(float));
  digest.Add(indices_.size());
  digest.Add(indices_.data(), indices_.size() * sizeof(int));
  digest.Add(obstacles_.size());
  for (const NavObstacleShape& obstacle : obstacles_) {
    digest.Add(obstacle.footprint.size());
    digest.Add(obstacle.footprint.data(), obstacle.footprint.size() * sizeof(Vec2));
    digest.Add(obstacle.bottom);
    digest.Add(obstacle.top);
  }
  return digest.value;
}

// The tile is copied as it lies in memory, with the vertices already laid on the floor, so a mesh
// restored from it needs no FloorGrid pass.
std::vector<uint8_t> NavMeshBuilder::MeshBytes(const dtNavMesh& mesh) {
  const dtMeshTile* tile = mesh.getTile(0);
  if (!tile || !tile->data) return {};
  return {tile->data, tile->data + tile->dataSize};
}

dtNavMesh* NavMeshBuilder::MeshFromBytes(std::span<const uint8_t> bytes) {
  if (bytes.size() < sizeof(dtMeshHeader)) return nullptr;
  dtMeshHeader header;
  // Copied into a local because the span may start at an address not aligned for the header.
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return nullptr;
  // The mesh will release its tile with dtFree, so it needs its own dtAlloc copy. The caller's
  // bytes may go away afterwards, and the caller frees the returned mesh.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  std::memcpy(data, bytes.data(), bytes.size());
  dtNavMesh* mesh = dtAllocNavMesh();
  if (dtStatusFailed(mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  return mesh;
}

}  // namespace engine
