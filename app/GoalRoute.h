// GoalRoute plans a walk over a level's floors for the goal player: a grid search whose cells are
// probed with the physics world's queries, so that it works on every level, whether or not the
// level has a navigation mesh. Each cell stands on the floor found under it near the height of
// the cell it is entered from, so ramps and stairs lead from floor to floor and a floor above or
// below is another cell. A cell is free when a capsule of the walker's radius fits on its floor
// above step height and below head height (triggers, the walker and the goal itself never block);
// a step to a neighbour may rise or fall by little more than the walker's step. The route's
// corners are the grid path pulled tight: each corner sees the next one over free cells.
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
  float feet = 0.0f;    // world height of the soles where it stands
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
  static constexpr float kMargin = 25.0f;
  // Free cells are looked for this far around a goal that stands inside something.
  static constexpr float kGoalSearch = 3.0f;

 private:
  struct Cell {
    int x = 0;
    int z = 0;
    float floor = 0.0f;
    // Two cells are one when they share a column and their floors are within a level apart.
    bool operator==(const Cell& other) const {
      return x == other.x && z == other.z && Level() == other.Level();
    }
    int Level() const;
  };
  Cell CellOf(engine::Vec3 point) const;
  engine::Vec3 Centre(const Cell& cell) const;
  uint64_t Key(const Cell& cell) const;
  bool InBounds(const Cell& cell) const;
  // The floor under the column, near the given height (a little above its level down to a metre
  // under it).
  std::optional<float> FloorAt(int x, int z, float near);
  // The neighbour column's cell, entered from cell: empty when no floor lies within a step.
  std::optional<Cell> StepTo(const Cell& cell, int x, int z);
  bool Free(const Cell& cell);
  bool Probe(engine::Vec3 centre) const;
  bool Blocking(const engine::SceneNode& node) const;
  std::optional<Cell> FreeCellNear(engine::Vec3 goal);
  std::vector<Cell> Search(const Cell& start, const Cell& goal);
  bool ClearLine(const Cell& from, const Cell& to);
  std::vector<engine::Vec3> PullTight(const Cell& start, const std::vector<Cell>& cells);

  engine::PhysicsWorld& physics_;
  const engine::SceneNode& walker_;
  const engine::SceneNode* goal_;
  WalkerShape shape_;
  int lowerX_ = 0, lowerZ_ = 0, upperX_ = 0, upperZ_ = 0;
  std::unordered_map<uint64_t, bool> free_;
  std::unordered_map<uint64_t, std::optional<float>> floors_;  // by column and level looked from
};

}  // namespace app
