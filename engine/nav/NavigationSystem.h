// NavigationSystem owns the level's navigation mesh and its crowd of agents. The mesh is built
// at each scene load from the static colliders under NavSurface nodes, with NavObstacle
// footprints cut out; agents (NavAgent) move over it every frame, after the scripts' OnTick,
// avoiding each other.
//
// Scene setting read at load: "navigation": {"agentRadius": 0.5, "agentHeight": 2,
// "agentMaxClimb": 0.4, "agentMaxSlope": 45, "cellSize": 0.25, "cellHeight": 0.2}.
#pragma once

#include <memory>
#include <optional>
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

  Engine* engine_ = nullptr;
  NavMeshSettings settings_;
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  std::unique_ptr<dtQueryFilter> filter_;
  std::vector<NavAgent*> agents_;
};

}  // namespace engine
