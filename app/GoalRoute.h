// GoalRoute plans a walk over a level's floor for the goal player: a grid search on the ground
// plane whose cells are probed with the physics world's queries, so that it works on every level,
// whether or not the level has a navigation mesh. A cell is free when a capsule of the walker's
// radius fits there above step height and below head height (triggers, the walker and the goal
// itself never block), and floor lies under it. The route's corners are the grid path pulled
// tight: each corner sees the next one over free cells.
//
//   GoalRoute route(physics, walker, goal);
//   std::vector<Vec3> corners = route.Plan(from, to, reach);
//
// The goal may stand inside furniture: the route then ends at the free cell nearest to it. When
// no free cell near the goal can be reached, the route ends at the reachable cell nearest to it.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"

namespace engine {
class PhysicsWorld;
class SceneNode;
}  // namespace engine

namespace app {

struct WalkerShape {
  float radius = 0.4f;  // horizontal half width that must fit
  float feet = 0.0f;    // world height of the soles
  float height = 1.8f;  // feet to head
  float step = 0.3f;    // what it climbs without noticing (kerbs, rugs, steps)
};

class GoalRoute {
 public:
  GoalRoute(engine::PhysicsWorld& physics, const engine::SceneNode& walker,
            const engine::SceneNode* goal, WalkerShape shape);

  // Corners from start (excluded) to the route's end; empty when start already is there.
  std::vector<engine::Vec3> Plan(engine::Vec3 start, engine::Vec3 goal);

  static constexpr float kCell = 0.2f;
  // How far the search reaches beyond the box of start and goal.
  static constexpr float kMargin = 12.0f;
  // Free cells are looked for this far around a goal that stands inside something.
  static constexpr float kGoalSearch = 3.0f;

 private:
  struct Cell {
    int x = 0;
    int z = 0;
    bool operator==(const Cell&) const = default;
  };
  Cell CellOf(engine::Vec3 point) const;
  engine::Vec3 Centre(Cell cell) const;
  uint64_t Key(Cell cell) const;
  bool InBounds(Cell cell) const;
  bool Free(Cell cell);
  bool Probe(engine::Vec3 centre) const;
  bool Blocking(const engine::SceneNode& node) const;
  std::optional<Cell> FreeCellNear(Cell goal);
  std::vector<Cell> Search(Cell start, Cell goal);
  bool ClearLine(engine::Vec3 from, engine::Vec3 to);
  std::vector<engine::Vec3> PullTight(engine::Vec3 start, const std::vector<Cell>& cells);

  engine::PhysicsWorld& physics_;
  const engine::SceneNode& walker_;
  const engine::SceneNode* goal_;
  WalkerShape shape_;
  Cell lower_;
  Cell upper_;
  std::unordered_map<uint64_t, bool> free_;
};

}  // namespace app
