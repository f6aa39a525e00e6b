// NavigationSystem owns the level's navigation mesh and its crowd of agents. The mesh comes from
// the static colliders under NavSurface nodes, with NavObstacle footprints cut out; agents
// (NavAgent) move over it every frame, after the scripts' OnTick, avoiding each other.
//
// Baked meshes: content/navmesh/<scene>.navmesh holds the mesh a scene's load gives, baked
// ahead by tools/navbake (a build step). A load (or a rebuild) gathers the geometry, and when
// the baked mesh was made from the same geometry and settings it is used as it is; otherwise
// the mesh is built there and then, and a load says so in the log ("no baked mesh" or "its
// baked mesh is stale"), so a scene changed since its bake still has a right mesh.
//
// Scene setting read at load: "navigation": {"agentRadius": 0.5, "agentHeight": 2,
// "agentMaxClimb": 0.4, "agentMaxSlope": 45, "cellSize": 0.25, "cellHeight": 0.2}.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshBuilder.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Engine;
class NavAgent;

class NavigationSystem : public EngineSystem {
 public:
  NavigationSystem();
  ~NavigationSystem() override;

  // Rebuilds the mesh from the scene as it is now (scene loads do this by themselves).
  void Rebuild();

  static constexpr const char* kBakedFolder = "navmesh";
  static constexpr const char* kBakedExtension = ".navmesh";
  // The active scene's baked mesh file under the content folder.
  std::filesystem::path BakedFile() const;
  // Whether the active scene's baked mesh file was made from the input of its current mesh
  // (false without a mesh).
  bool BakedFileIsCurrent() const;
  // Writes the current mesh as the active scene's baked mesh; a failure is returned as text.
  std::optional<std::string> WriteBakedFile() const;
  bool HasMesh() const { return mesh_ != nullptr; }
  const NavMeshSettings& Settings() const { return settings_; }

  // The nearest point of the mesh within horizontal reach and at least 2 units up or down.
  std::optional<Vec3> SamplePosition(Vec3 point, float horizontalReach = 2.0f) const;
  // The path's corners from start to end (both projected onto the mesh); empty when none.
  std::vector<Vec3> FindPath(Vec3 start, Vec3 end) const;

  // --- for NavAgent
  dtCrowd* Crowd() const { return crowd_.get(); }
  // Projects onto the mesh, growing the horizontal reach until something is found.
  bool Project(Vec3 point, Vec3& onMesh, unsigned int& polygon) const;
  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);

  void Installed(Engine& engine) override;
  void Animate(double seconds) override;
  void SceneUnloading() override;
  void SceneLoaded() override;

 private:
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };
  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const;
  };
  void ReadSettings();
  void CollectGeometry(NavMeshBuilder& builder) const;
  void BuildMesh(bool atLoad);
  // The baked mesh for this input, or nullptr with the reason in `why`.
  dtNavMesh* LoadBaked(uint64_t digest, std::string& why) const;

  Engine* engine_ = nullptr;
  NavMeshSettings settings_;
  uint64_t digest_ = 0;  // of the input the mesh was made from
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  std::unique_ptr<dtQueryFilter> filter_;
  std::vector<NavAgent*> agents_;
};

}  // namespace engine
