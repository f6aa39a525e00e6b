#include "app/GoalRoute.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/core/SceneNode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace app {
namespace {

// How far below the soles floor is looked for.
constexpr float kFloorReach = 1.0f;
// The search gives up after this many cells (about a 100 m square).
constexpr size_t kMaxExpanded = 160000;

float Flat(engine::Vec3 a, engine::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

GoalRoute::GoalRoute(engine::PhysicsWorld& physics, const engine::SceneNode& walker,
                     const engine::SceneNode* goal, WalkerShape shape)
    : physics_(physics), walker_(walker), goal_(goal), shape_(shape) {}

GoalRoute::Cell GoalRoute::CellOf(engine::Vec3 point) const {
  return {static_cast<int>(std::floor(point.x / kCell)),
          static_cast<int>(std::floor(point.z / kCell))};
}

engine::Vec3 GoalRoute::Centre(Cell cell) const {
  return {(cell.x + 0.5f) * kCell, shape_.feet, (cell.z + 0.5f) * kCell};
}

uint64_t GoalRoute::Key(Cell cell) const {
  return (static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32) |
         static_cast<uint32_t>(cell.z);
}

bool GoalRoute::InBounds(Cell cell) const {
  return cell.x >= lower_.x && cell.x <= upper_.x && cell.z >= lower_.z && cell.z <= upper_.z;
}

bool GoalRoute::Blocking(const engine::SceneNode& node) const {
  if (&node == &walker_ || node.IsChildOf(walker_)) return false;
  if (goal_ && (&node == goal_ || node.IsChildOf(*goal_))) return false;
  return true;
}

bool GoalRoute::Probe(engine::Vec3 centre) const {
  engine::QueryOptions solids;
  solids.includeTriggers = false;
  // A ball of the walker's radius, dropped from head height to the soles: whatever it meets
  // above step height stands in the way; what it meets lower is floor or a step.
  const float top = std::max(shape_.feet + shape_.step + shape_.radius,
                             shape_.feet + shape_.height - shape_.radius);
  const engine::Vec3 head{centre.x, top, centre.z};
  for (engine::Collider* collider : physics_.OverlapSphere(head, shape_.radius, solids))
    if (Blocking(collider->Node())) return false;
  const float drop = top - shape_.feet - shape_.radius;
  for (const engine::RaycastHit& hit :
       physics_.SphereCastAll(head, shape_.radius, {0.0f, -1.0f, 0.0f}, drop, solids))
    if (hit.node && Blocking(*hit.node) && hit.point.y > shape_.feet + shape_.step) return false;
  const engine::Vec3 knee{centre.x, shape_.feet + shape_.step, centre.z};
  return physics_.Raycast(knee, {0.0f, -1.0f, 0.0f}, shape_.step + kFloorReach, solids).has_value();
}

bool GoalRoute::Free(Cell cell) {
  auto [entry, added] = free_.try_emplace(Key(cell), false);
  if (added) entry->second = InBounds(cell) && Probe(Centre(cell));
  return entry->second;
}

std::optional<GoalRoute::Cell> GoalRoute::FreeCellNear(Cell goal) {
  const int rings = static_cast<int>(kGoalSearch / kCell);
  std::optional<Cell> best;
  float bestDistance = 1e9f;
  for (int ring = 0; ring <= rings && !best; ++ring)
    for (int dx = -ring; dx <= ring; ++dx)
      for (int dz = -ring; dz <= ring; ++dz) {
        if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
        Cell cell{goal.x + dx, goal.z + dz};
        const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dz));
        if (distance < bestDistance && Free(cell)) {
          best = cell;
          bestDistance = distance;
        }
      }
  return best;
}

std::vector<GoalRoute::Cell> GoalRoute::Search(Cell start, Cell goal) {
  struct Open {
    float f;
    float g;
    Cell cell;
    bool operator>(const Open& other) const { return f > other.f; }
  };
  auto estimate = [&](Cell cell) {
    const float dx = static_cast<float>(std::abs(cell.x - goal.x));
    const float dz = static_cast<float>(std::abs(cell.z - goal.z));
    return std::max(dx, dz) + 0.41421356f * std::min(dx, dz);
  };
  std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
  std::unordered_map<uint64_t, float> cost;
  std::unordered_map<uint64_t, Cell> cameFrom;
  open.push({estimate(start), 0.0f, start});
  cost[Key(start)] = 0.0f;
  Cell nearest = start;
  float nearestEstimate = estimate(start);
  size_t expanded = 0;
  while (!open.empty() && expanded < kMaxExpanded) {
    Open current = open.top();
    open.pop();
    if (current.g > cost[Key(current.cell)]) continue;
    ++expanded;
    if (current.cell == goal) {
      nearest = goal;
      break;
    }
    if (estimate(current.cell) < nearestEstimate) {
      nearestEstimate = estimate(current.cell);
      nearest = current.cell;
    }
    for (int dx = -1; dx <= 1; ++dx)
      for (int dz = -1; dz <= 1; ++dz) {
        if (dx == 0 && dz == 0) continue;
        Cell next{current.cell.x + dx, current.cell.z + dz};
        if (!Free(next)) continue;
        // A diagonal step must not cut the corner of a blocked cell.
        if (dx != 0 && dz != 0 &&
            (!Free({current.cell.x + dx, current.cell.z}) ||
             !Free({current.cell.x, current.cell.z + dz})))
          continue;
        const float g = current.g + ((dx != 0 && dz != 0) ? 1.41421356f : 1.0f);
        auto known = cost.find(Key(next));
        if (known != cost.end() && known->second <= g) continue;
        cost[Key(next)] = g;
        cameFrom[Key(next)] = current.cell;
        open.push({g + estimate(next), g, next});
      }
  }
  std::vector<Cell> cells;
  for (Cell cell = nearest; !(cell == start); cell = cameFrom.at(Key(cell))) cells.push_back(cell);
  std::reverse(cells.begin(), cells.end());
  return cells;
}

bool GoalRoute::ClearLine(engine::Vec3 from, engine::Vec3 to) {
  const float length = Flat(from, to);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell / 2.0f))));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    if (!Free(CellOf(from + (to - from) * t))) return false;
  }
  return true;
}

std::vector<engine::Vec3> GoalRoute::PullTight(engine::Vec3 start, const std::vector<Cell>& cells) {
  std::vector<engine::Vec3> corners;
  engine::Vec3 from = start;
  size_t i = 0;
  while (i < cells.size()) {
    size_t farthest = i;
    for (size_t j = cells.size(); j-- > i + 1;)
      if (ClearLine(from, Centre(cells[j]))) {
        farthest = j;
        break;
      }
    from = Centre(cells[farthest]);
    corners.push_back(from);
    i = farthest + 1;
  }
  return corners;
}

std::vector<engine::Vec3> GoalRoute::Plan(engine::Vec3 start, engine::Vec3 goal) {
  const Cell from = CellOf(start);
  const Cell to = CellOf(goal);
  const int margin = static_cast<int>(kMargin / kCell);
  lower_ = {std::min(from.x, to.x) - margin, std::min(from.z, to.z) - margin};
  upper_ = {std::max(from.x, to.x) + margin, std::max(from.z, to.z) + margin};
  free_.clear();
  free_[Key(from)] = true;  // the walker stands there, whatever it touches
  std::optional<Cell> end = FreeCellNear(to);
  std::vector<Cell> cells = Search(from, end.value_or(to));
  std::vector<engine::Vec3> corners = PullTight(start, cells);
  return corners;
}

}  // namespace app
