/*
 * Plans a walk in one pass: Plan sets the search bounds, empties the caches and picks an end cell,
 * Search runs A* from the walker's cell, and PullTight thins the cells to corners. Floors and free
 * cells are probed only when first asked for and then remembered in floors_ and free_, which hold
 * for a single plan. Both maps use the same key of column and height level that cell equality
 * uses, so these must change together.
 */
#include "app/GoalRoute.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/core/SceneNode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace app {
namespace {

// Floors are looked for from this far above the height a walker comes from...
constexpr float kFloorAbove = 0.75f;
// ...down to this far below it (a longer drop is a ledge, not a way).
constexpr float kFloorBelow = 1.0f;
// Floors this close in height are one level of a column.
constexpr float kLevelHeight = 0.5f;
// The search gives up after this many cells (about a 75 m square).
constexpr size_t kMaxExpanded = 150000;

engine::QueryOptions Solids() {
  engine::QueryOptions solids;
  solids.includeTriggers = false;
  return solids;
}

}  // namespace

// Rounds to the nearest multiple of kLevelHeight: a floor at 0.2 is level 0, one at 0.3 is level
// 1.
int GoalRoute::Cell::Level() const {
  return static_cast<int>(std::floor(floor / kLevelHeight + 0.5f));
}

GoalRoute::GoalRoute(engine::PhysicsWorld& physics, const engine::SceneNode& walker,
                     const engine::SceneNode* goal, WalkerShape shape)
    : physics_(physics), walker_(walker), goal_(goal), shape_(shape) {}

// Rounds down rather than towards zero, so x = -0.1 falls in cell -1 and cell 0 is not twice as
// wide.
GoalRoute::Cell GoalRoute::CellOf(engine::Vec3 point) const {
  return {static_cast<int>(std::floor(point.x / kCell)),
          static_cast<int>(std::floor(point.z / kCell)), point.y};
}

engine::Vec3 GoalRoute::Centre(const Cell& cell) const {
  return {(cell.x + 0.5f) * kCell, cell.floor, (cell.z + 0.5f) * kCell};
}

// Packs three 21-bit fields. Negative values wrap within their field (-1 becomes 0x1fffff), so
// keys stay distinct for values from -1048576 to 1048575.
uint64_t GoalRoute::Key(const Cell& cell) const {
  auto bits = [](int value) { return static_cast<uint64_t>(value & 0x1fffff); };
  return (bits(cell.x) << 42) | (bits(cell.z) << 21) | bits(cell.Level());
}

bool GoalRoute::InBounds(const Cell& cell) const {
  return cell.x >= lowerX_ && cell.x <= upperX_ && cell.z >= lowerZ_ && cell.z <= upperZ_;
}

bool GoalRoute::Blocking(const engine::SceneNode& node) const {
  if (&node == &walker_ || node.IsChildOf(walker_)) return false;
  if (goal_ && (&node == goal_ || node.IsChildOf(*goal_))) return false;
  return true;
}

std::optional<float> GoalRoute::FloorAt(int x, int z, float near) {
  const Cell column{x, z, near};
  auto [entry, added] = floors_.try_emplace(Key(column), std::nullopt);
  if (!added) return entry->second;
  // The ray starts from the level's height, not from near itself, so the remembered answer does
  // not depend on which height of that level asked first. For near = 0.3 (level 1, 0.5 m) it runs
  // from 1.25 down to -0.5.
  const engine::Vec3 from{(x + 0.5f) * kCell, column.Level() * kLevelHeight + kFloorAbove,
                          (z + 0.5f) * kCell};
  // The first hit that is neither walker nor goal is taken as the floor, which relies on hits
  // coming nearest first. A miss is remembered too, as an empty entry.
  for (const engine::RaycastHit& hit :
       physics_.RaycastAll(from, {0.0f, -1.0f, 0.0f}, kFloorAbove + kFloorBelow, Solids()))
    if (hit.node && Blocking(*hit.node)) {
      entry->second = hit.point.y;
      break;
    }
  return entry->second;
}

std::optional<GoalRoute::Cell> GoalRoute::StepTo(const Cell& cell, int x, int z) {
  std::optional<float> floor = FloorAt(x, z, cell.floor);
  // The limit holds both up and down: with a step of 0.3, a floor 0.34 away is entered and one 0.4
  // away is not, even though FloorAt finds floors lower than that.
  if (!floor || std::abs(*floor - cell.floor) > shape_.step + 0.05f) return std::nullopt;
  return Cell{x, z, *floor};
}

bool GoalRoute::Probe(engine::Vec3 centre) const {
  const engine::QueryOptions solids = Solids();
  // A ball of the walker's radius, dropped from head height to the soles: whatever it meets
  // above step height stands in the way; what it meets lower is floor or a step.
  const float feet = centre.y;
  // The first term keeps the ball's underside at or above step height even for a very short
  // walker. By default, with feet at 0, the centre starts at 1.4 and the ball spans 1.0 to 1.8.
  const float top =
      std::max(feet + shape_.step + shape_.radius, feet + shape_.height - shape_.radius);
  const engine::Vec3 head{centre.x, top, centre.z};
  // Whatever touches the ball at its start is above step height, so it blocks without a look at
  // the contact point.
  for (engine::Collider* collider : physics_.OverlapSphere(head, shape_.radius, solids))
    if (Blocking(collider->Node())) return false;
  // Ends the sweep with the ball's underside at the soles: 1.4 - 0 - 0.4 = 1.0 by default.
  const float drop = top - feet - shape_.radius;
  for (const engine::RaycastHit& hit :
       physics_.SphereCastAll(head, shape_.radius, {0.0f, -1.0f, 0.0f}, drop, solids))
    if (hit.node && Blocking(*hit.node) && hit.point.y > feet + shape_.step) return false;
  return true;
}

// The first cell asked for at a column and level settles the answer for that level. Cells out of
// bounds are never free, which is what keeps Search inside the box.
bool GoalRoute::Free(const Cell& cell) {
  auto [entry, added] = free_.try_emplace(Key(cell), false);
  if (added) entry->second = InBounds(cell) && Probe(Centre(cell));
  return entry->second;
}

std::optional<GoalRoute::Cell> GoalRoute::FreeCellNear(engine::Vec3 goal) {
  const Cell centre = CellOf(goal);
  const int rings = static_cast<int>(kGoalSearch / kCell);
  std::optional<Cell> best;
  float bestDistance = 1e9f;
  // Goes outwards ring by ring and finishes the first ring that has a free cell, so that the
  // nearest cell of that ring wins. The cell found may still be out of the walker's reach; Search
  // copes with that.
  for (int ring = 0; ring <= rings && !best; ++ring)
    for (int dx = -ring; dx <= ring; ++dx)
      for (int dz = -ring; dz <= ring; ++dz) {
        if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
        const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dz));
        if (distance >= bestDistance) continue;
        std::optional<float> floor = FloorAt(centre.x + dx, centre.z + dz, goal.y);
        if (!floor) continue;
        Cell cell{centre.x + dx, centre.z + dz, *floor};
        if (Free(cell)) {
          best = cell;
          bestDistance = distance;
        }
      }
  return best;
}

// Returns the cells after start up to the goal, or up to the expanded cell with the lowest
// estimate when the goal is not reached. The list is empty if that cell is start itself.
std::vector<GoalRoute::Cell> GoalRoute::Search(const Cell& start, const Cell& goal) {
  struct Open {
    float f;
    float g;
    Cell cell;
    bool operator>(const Open& other) const { return f > other.f; }
  };
  auto estimate = [&](const Cell& cell) {
    const float dx = static_cast<float>(std::abs(cell.x - goal.x));
    const float dz = static_cast<float>(std::abs(cell.z - goal.z));
    // Counts in cells: 3 across and 1 along gives 3.41, two straight steps and one diagonal. A
    // floor 1 m off adds 5, which draws the search to the goal's height; g does not charge for
    // height.
    return std::max(dx, dz) + 0.41421356f * std::min(dx, dz) +
           std::abs(cell.floor - goal.floor) / kCell;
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
    // A cell reached more cheaply later is pushed again and its old entry stays queued; this drops
    // the outdated one.
    if (current.g > cost[Key(current.cell)]) continue;
    ++expanded;
    if (current.cell == goal) {
      nearest = current.cell;
      break;
    }
    if (estimate(current.cell) < nearestEstimate) {
      nearestEstimate = estimate(current.cell);
      nearest = current.cell;
    }
    for (int dx = -1; dx <= 1; ++dx)
      for (int dz = -1; dz <= 1; ++dz) {
        if (dx == 0 && dz == 0) continue;
        std::optional<Cell> next = StepTo(current.cell, current.cell.x + dx, current.cell.z + dz);
        if (!next || !Free(*next)) continue;
        // A diagonal step must not cut the corner of a blocked cell.
        if (dx != 0 && dz != 0) {
          std::optional<Cell> side1 = StepTo(current.cell, current.cell.x + dx, current.cell.z);
          std::optional<Cell> side2 = StepTo(current.cell, current.cell.x, current.cell.z + dz);
          if (!side1 || !Free(*side1) || !side2 || !Free(*side2)) continue;
        }
        const float g = current.g + ((dx != 0 && dz != 0) ? 1.41421356f : 1.0f);
        auto known = cost.find(Key(*next));
        if (known != cost.end() && known->second <= g) continue;
        cost[Key(*next)] = g;
        cameFrom[Key(*next)] = current.cell;
        open.push({g + estimate(*next), g, *next});
      }
  }
  std::vector<Cell> cells;
  // Start never gets a cameFrom entry, as no step can cost less than its 0, so the walk back must
  // stop there before at() is called.
  for (Cell cell = nearest; !(cell == start); cell = cameFrom.at(Key(cell))) cells.push_back(cell);
  std::reverse(cells.begin(), cells.end());
  return cells;
}

// Walks the line in samples at most half a cell apart, taking each new column's floor from the
// last one so that ramps are followed. The final comparison fails a line that arrives in the right
// column on another level.
bool GoalRoute::ClearLine(const Cell& from, const Cell& to) {
  const engine::Vec3 a = Centre(from);
  const engine::Vec3 b = Centre(to);
  const float length = std::hypot(b.x - a.x, b.z - a.z);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell / 2.0f))));
  Cell at = from;
  for (int i = 1; i <= steps; ++i) {
    const engine::Vec3 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
    const Cell column = CellOf(p);
    if (column.x == at.x && column.z == at.z) continue;
    std::optional<Cell> next = StepTo(at, column.x, column.z);
    if (!next || !Free(*next)) return false;
    at = *next;
  }
  return at == to;
}

std::vector<engine::Vec3> GoalRoute::PullTight(const Cell& start, const std::vector<Cell>& cells) {
  std::vector<engine::Vec3> corners;
  Cell from = start;
  size_t i = 0;
  while (i < cells.size()) {
    size_t farthest = i;
    // Tries the far end first. If nothing farther is seen, farthest stays i, the grid neighbour of
    // from, so each round moves on by at least one cell.
    for (size_t j = cells.size(); j-- > i + 1;)
      if (ClearLine(from, cells[j])) {
        farthest = j;
        break;
      }
    from = cells[farthest];
    corners.push_back(Centre(from));
    i = farthest + 1;
  }
  return corners;
}

// Bounds and cleared caches must come before FreeCellNear, because Free reads the bounds and
// stores its answers.
std::vector<engine::Vec3> GoalRoute::Plan(engine::Vec3 start, engine::Vec3 goal) {
  Cell from = CellOf(start);
  // The soles' height replaces the start point's y, so the first floors are looked for near the
  // feet.
  from.floor = shape_.feet;
  const Cell to = CellOf(goal);
  const int margin = static_cast<int>(kMargin / kCell);
  lowerX_ = std::min(from.x, to.x) - margin;
  lowerZ_ = std::min(from.z, to.z) - margin;
  upperX_ = std::max(from.x, to.x) + margin;
  upperZ_ = std::max(from.z, to.z) + margin;
  free_.clear();
  floors_.clear();
  free_[Key(from)] = true;  // the walker stands there, whatever it touches
  std::optional<Cell> end = FreeCellNear(goal);
  // With no free cell around the goal, the goal's own column still serves as the target that
  // estimates are measured against.
  return PullTight(from, Search(from, end.value_or(Cell{to.x, to.z, goal.y})));
}

}  // namespace app
