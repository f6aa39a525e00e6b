/*
 * Gathers a scene's colliders into a NavMeshBuilder, loads or builds the mesh, and runs path
 * queries and a Detour crowd on it. SceneLoaded reads the settings, then BuildMesh takes a baked
 * mesh whose digest matches the current input or else builds one, and adds the live agents.
 * Animate steps the crowd before the agents take over the result. Without a mesh, query_ and
 * crowd_ stay null: lookups come back empty and Animate does nothing.
 */
#include "engine/nav/NavigationSystem.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
constexpr int kMaxAgents = 256;
// Sizes the stack arrays in FindPath, both the polygon corridor and its corner points.
constexpr int kMaxPathPolygons = 512;
constexpr float kVerticalReach = 2.0f;

// Corners of a collider's shape box in the world.
std::vector<Vec3> ColliderCorners(Collider& collider) {
  // The box is taken in the shape's own axes and rotated afterwards, so a turned collider gives a
  // tight turned box instead of a larger world-aligned one.
  btVector3 low, high;
  collider.Shape().getAabb(btTransform::getIdentity(), low, high);
  Vec3 lo{low.x(), low.y(), low.z()}, hi{high.x(), high.y(), high.z()};
  Quat rotation = collider.ShapeRotation();
  // The shape's box need not be centred on its origin: a box from (0, 0, 0) to (2, 2, 2) moves the
  // centre by (1, 1, 1), turned with the shape.
  Vec3 centre = collider.WorldCenter() + rotation * ((lo + hi) * 0.5f);
  return NavMeshBuilder::BoxCorners(centre, rotation, (hi - lo) * 0.5f);
}

// The convex hull of points in the x/z plane, counter-clockwise.
std::vector<Vec2> FootprintOf(const std::vector<Vec3>& corners) {
  // Monotone chain: sort by x then z, and build the lower and the upper side, dropping points that
  // do not turn left. The y of a Vec2 holds world z. An upright box has each x/z point twice;
  // duplicates give a cross product of 0 and drop out, leaving four points.
  std::vector<Vec2> points;
  for (Vec3 c : corners) points.push_back({c.x, c.z});
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vec2> hull(2 * points.size());
  size_t k = 0;
  // For the unit square the sorted order is (0,0), (0,1), (1,0), (1,1). At (1,0) the cross product
  // is -1, so (0,1) is removed, and the lower side ends as (0,0), (1,0), (1,1).
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Walks back for the upper side. The bound t keeps this pass from removing points of the
  // finished lower side. The index is read as i - 1 so that the unsigned counter can stop at 0.
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The upper side ends on the starting point again, so that last copy is cut off.
  hull.resize(k > 0 ? k - 1 : 0);
  return hull;
}

NavObstacleShape ObstacleOf(const std::vector<Vec3>& corners) {
  NavObstacleShape shape;
  shape.footprint = FootprintOf(corners);
  // Seeds both limits from the first corner, so corners must not be empty.
  shape.bottom = shape.top = corners.front().y;
  for (Vec3 c : corners) {
    shape.bottom = std::min(shape.bottom, c.y);
    shape.top = std::max(shape.top, c.y);
  }
  return shape;
}

bool IsStaticSolid(const Collider& collider) {
  return collider.IsLive() && !collider.IsTrigger() && !collider.IsMover() &&
         !collider.AttachedBody();
}
}  // namespace

void NavigationSystem::MeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}
void NavigationSystem::QueryDeleter::operator()(dtNavMeshQuery* query) const {
  dtFreeNavMeshQuery(query);
}
void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const {
  dtFreeCrowd(crowd);
}

// A default filter accepts polygons with a nonzero flag, which is what the mesh builder sets on
// walkable ones.
NavigationSystem::NavigationSystem() : filter_(std::make_unique<dtQueryFilter>()) {}

NavigationSystem::~NavigationSystem() {
  // Agents leave while the crowd still exists. The loop runs over a copy, so it stays valid if
  // agents_ changes meanwhile.
  for (NavAgent* agent : std::vector<NavAgent*>(agents_)) agent->LeaveCrowd(*this);
}

void NavigationSystem::Installed(Engine& engine) {
  engine_ = &engine;
}

void NavigationSystem::ReadSettings() {
  // Back to the defaults first, so values from the previous scene do not carry over.
  settings_ = {};
  const nlohmann::json& all = engine_->ActiveSceneSettings();
  if (!all.is_object() || !all.contains("navigation")) return;
  const nlohmann::json& navigation = all["navigation"];
  const std::pair<const char*, float*> fields[] = {
      {"agentRadius", &settings_.agentRadius},     {"agentHeight", &settings_.agentHeight},
      {"agentMaxClimb", &settings_.agentMaxClimb}, {"agentMaxSlope", &settings_.agentMaxSlope},
      {"cellSize", &settings_.cellSize},           {"cellHeight", &settings_.cellHeight}};
  for (const auto& item : navigation.items()) {
    const std::string& key = item.key();
    const nlohmann::json& value = item.value();
    auto found = std::find_if(std::begin(fields), std::end(fields),
                              [&key = key](const auto& field) { return key == field.first; });
    // A bad entry is logged and skipped, leaving its default in place; the other entries still
    // apply.
    if (found == std::end(fields) || !value.is_number() || value.get<float>() <= 0.0f)
      log::Error("scene settings: navigation \"" + key + "\" is unknown or not a positive number");
    else
      *found->second = value.get<float>();
  }
}

// Surface colliders become solid boxes, whatever their real shape, unless a NavObstacle is found
// for them through GetInParent. Obstacles then add footprints. Their test is looser than
// IsStaticSolid: colliders with a body or a mover count too.
void NavigationSystem::CollectGeometry(NavMeshBuilder& builder) const {
  for (NavSurface* surface : engine_->FindAllComponents<NavSurface>())
    for (Collider* collider : surface->Node().GetAllInChildren<Collider>())
      if (IsStaticSolid(*collider) && !collider->Node().GetInParent<NavObstacle>())
        builder.AddBox(ColliderCorners(*collider));
  for (NavObstacle* obstacle : engine_->FindAllComponents<NavObstacle>()) {
    SceneNode& node = obstacle->Node();
    bool any = false;
    for (Collider* collider : node.GetAll<Collider>())
      if (collider->IsLive() && !collider->IsTrigger()) {
        builder.AddObstacle(ObstacleOf(ColliderCorners(*collider)));
        any = true;
      }
    // Without a usable collider the obstacle's own box is taken. The absolute value keeps the half
    // extents positive under a mirrored scale: size 1 at scale -2 gives 1.
    if (!any)
      builder.AddObstacle(ObstacleOf(
          NavMeshBuilder::BoxCorners(node.TransformPoint(obstacle->Center()), node.Rotation(),
                                     glm::abs(obstacle->Size() * node.LossyScale()) * 0.5f)));
  }
}

// Uses the settings read at the last scene load, and does not log when the baked mesh is missing
// or stale.
void NavigationSystem::Rebuild() {
  BuildMesh(false);
}

namespace {
constexpr char kBakedMagic[8] = {'N', 'A', 'V', 'B', 'A', 'K', 'E', '1'};
}

std::filesystem::path NavigationSystem::BakedFile() const {
  return engine_->Options().contentRoot / kBakedFolder /
         (engine_->Scenes().ActiveName() + kBakedExtension);
}

// Reads the layout that WriteBakedFile writes: 8 bytes of magic, 8 of digest in native byte order,
// then the raw tile. On a null return, why holds the reason. The caller owns the mesh.
dtNavMesh* NavigationSystem::LoadBaked(uint64_t digest, std::string& why) const {
  std::ifstream in(BakedFile(), std::ios::binary | std::ios::ate);
  if (!in) {
    why = "no baked mesh";
    return nullptr;
  }
  // The stream was opened at its end, so its position is the file size.
  std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  uint64_t baked = 0;
  const size_t head = sizeof kBakedMagic + sizeof baked;
  if (!in || bytes.size() < head || std::memcmp(bytes.data(), kBakedMagic, sizeof kBakedMagic)) {
    why = "its baked mesh is damaged";
    return nullptr;
  }
  std::memcpy(&baked, bytes.data() + sizeof kBakedMagic, sizeof baked);
  // Compared before the mesh is decoded, so an outdated bake costs no more than the read.
  if (baked != digest) {
    why = "its baked mesh is stale (the scene changed since it was baked)";
    return nullptr;
  }
  dtNavMesh* mesh = NavMeshBuilder::MeshFromBytes(std::span(bytes).subspan(head));
  if (!mesh) why = "its baked mesh is damaged";
  return mesh;
}

// Loads the baked mesh in full and discards it, so damaged content counts as not current, just
// like a different digest. With no mesh in the scene the answer is false.
bool NavigationSystem::BakedFileIsCurrent() const {
  std::string why;
  std::unique_ptr<dtNavMesh, MeshDeleter> baked(mesh_ ? LoadBaked(digest_, why) : nullptr);
  return baked != nullptr;
}

// Returns nothing on success and the error text otherwise.
std::optional<std::string> NavigationSystem::WriteBakedFile() const {
  if (!mesh_) return "scene '" + engine_->Scenes().ActiveName() + "' has no navigation mesh";
  const std::filesystem::path file = BakedFile();
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Written next to the target and renamed over it, so an interrupted write does not replace a
  // good bake with half a file. The inner scope closes the stream before the rename.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const std::vector<uint8_t> bytes = NavMeshBuilder::MeshBytes(*mesh_);
    out.write(kBakedMagic, sizeof kBakedMagic);
    out.write(reinterpret_cast<const char*>(&digest_), sizeof digest_);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return "cannot write " + temporary.string();
  }
  std::filesystem::rename(temporary, file, error);
  if (error) return "cannot write " + file.string() + ": " + error.message();
  return std::nullopt;
}

void NavigationSystem::BuildMesh(bool atLoad) {
  // The teardown order matters: agents leave the crowd while it exists, then the crowd and the
  // query go before the mesh they point into.
  for (NavAgent* agent : std::vector<NavAgent*>(agents_)) agent->LeaveCrowd(*this);
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  NavMeshBuilder builder;
  CollectGeometry(builder);
  if (builder.Empty()) return;
  // Kept with the mesh, because WriteBakedFile stores it and BakedFileIsCurrent compares against
  // it.
  digest_ = builder.InputDigest(settings_);
  std::string why;
  mesh_.reset(LoadBaked(digest_, why));
  if (!mesh_) {
    if (atLoad)
      log::Info("navigation of scene '" + engine_->Scenes().ActiveName() + "': " + why + " (" +
                BakedFile().string() + "), baking it at load");
    mesh_.reset(builder.Build(settings_, engine_->Scenes().ActiveName()));
  }
  if (!mesh_) return;
  query_.reset(dtAllocNavMeshQuery());
  // 2048 is the number of search nodes a query may use, which bounds how far a path search can
  // spread.
  query_->init(mesh_.get(), 2048);
  crowd_.reset(dtAllocCrowd());
  // The second argument is the largest agent radius the crowd allows for: 2 for scene radii up to
  // 1, and 3 for a radius of 1.5.
  crowd_->init(kMaxAgents, std::max(settings_.agentRadius, 1.0f) * 2.0f, mesh_.get());
  // Asks the engine instead of agents_, so live agents that are not on the list yet join too.
  for (NavAgent* agent : engine_->FindAllComponents<NavAgent>())
    if (agent->IsLive()) AddAgent(*agent);
}

void NavigationSystem::SceneUnloading() {
  for (NavAgent* agent : std::vector<NavAgent*>(agents_)) agent->LeaveCrowd(*this);
  agents_.clear();
}

// The settings come first, since both the digest and the build depend on them.
void NavigationSystem::SceneLoaded() {
  ReadSettings();
  BuildMesh(true);
}

bool NavigationSystem::Project(Vec3 point, Vec3& onMesh, unsigned int& polygon) const {
  if (!query_) return false;
  // Searches growing boxes, so a close point is found cheaply and a far one still ends up on the
  // mesh. The values are half sizes; the vertical one is 2, 2, 5 and 50 for the four steps.
  for (float reach : {2.0f, 10.0f, 50.0f, 500.0f}) {
    float extents[3] = {reach, std::max(kVerticalReach, reach * 0.1f), reach};
    float nearest[3];
    dtPolyRef ref = 0;
    // Detour also reports success when the box holds no polygon, so the reference has to be
    // checked as well.
    if (dtStatusSucceed(query_->findNearestPoly(&point.x, extents, filter_.get(), &ref, nearest)) &&
        ref) {
      onMesh = {nearest[0], nearest[1], nearest[2]};
      polygon = ref;
      return true;
    }
  }
  return false;
}

// Tries a single box without widening it, so a point away from the mesh gives nothing, where
// Project would move it far.
std::optional<Vec3> NavigationSystem::SamplePosition(Vec3 point, float horizontalReach) const {
  if (!query_) return std::nullopt;
  float extents[3] = {horizontalReach, kVerticalReach, horizontalReach};
  float nearest[3];
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, filter_.get(), &ref, nearest)) ||
      !ref)
    return std::nullopt;
  return Vec3{nearest[0], nearest[1], nearest[2]};
}

std::vector<Vec3> NavigationSystem::FindPath(Vec3 start, Vec3 end) const {
  std::vector<Vec3> corners;
  Vec3 from, to;
  dtPolyRef startRef = 0, endRef = 0;
  if (!Project(start, from, startRef) || !Project(end, to, endRef)) return corners;
  dtPolyRef polygons[kMaxPathPolygons];
  int count = 0;
  query_->findPath(startRef, endRef, &from.x, &to.x, filter_.get(), polygons, &count,
                   kMaxPathPolygons);
  if (count == 0) return corners;
  Vec3 target = to;
  // When the end cannot be reached, Detour returns the corridor to the polygon closest to it. The
  // target then moves onto that last polygon, so the path stops at the nearest reachable place.
  if (polygons[count - 1] != endRef)
    query_->closestPointOnPoly(polygons[count - 1], &to.x, &target.x, nullptr);
  float points[kMaxPathPolygons * 3];
  int pointCount = 0;
  query_->findStraightPath(&from.x, &target.x, polygons, count, points, nullptr, nullptr,
                           &pointCount, kMaxPathPolygons);
  for (int i = 0; i < pointCount; ++i)
    corners.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
  return corners;
}

void NavigationSystem::AddAgent(NavAgent& agent) {
  // Adding an agent twice is harmless: the list is searched first, and a crowd index of 0 or more
  // means it has already joined.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
  if (crowd_ && agent.CrowdIndex() < 0) agent.JoinCrowd(*this);
}

void NavigationSystem::RemoveAgent(NavAgent& agent) {
  agent.LeaveCrowd(*this);
  std::erase(agents_, &agent);
}

void NavigationSystem::Animate(double seconds) {
  if (!crowd_ || agents_.empty() || seconds <= 0.0) return;
  // The crowd moves first, so that each agent's Update sees this frame's positions and velocities.
  crowd_->update(static_cast<float>(seconds), nullptr);
  for (NavAgent* agent : std::vector<NavAgent*>(agents_))
    agent->Update(*this, static_cast<float>(seconds));
}

}  // namespace engine
