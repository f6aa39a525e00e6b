#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/nav/FloorGrid.h"

namespace engine::testing {
namespace {

// A ramp over x in [0, 10] rising from y = 0 to y = 1, a shelf at y = 3 over the same ground,
// and a wall face standing on the ramp's far edge, which is not walkable.
class FloorGridTest : public ::testing::Test {
 protected:
  std::vector<float> vertices{
      0,  0, 0, 0,  0, 10, 10, 1, 10, 10, 1, 0,  // ramp
      0,  3, 0, 0,  3, 10, 10, 3, 10, 10, 3, 0,  // shelf
      10, 1, 0, 10, 5, 0,  10, 5, 10,            // wall
  };
  std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10};
  std::vector<bool> walkable{true, true, true, true, false};
  FloorGrid grid{vertices, indices, walkable, {0, 0, 0}, {10, 5, 10}};
};

TEST_F(FloorGridTest, FindsTheHighestWalkableSurfaceWithinReachBelow) {
  const struct {
    const char* what;
    Vec3 point;
    float reach;
    std::optional<float> floor;
  } cases[] = {
      {"on the ramp", {5, 0.9f, 5}, 0.5f, 0.5f},
      {"a rounding over the ramp", {5, 0.495f, 5}, 0.5f, 0.5f},
      {"up the ramp's slope", {9, 1.2f, 2}, 0.5f, 0.9f},
      {"under the shelf", {5, 2.0f, 5}, 2.0f, 0.5f},
      {"the shelf is nearer", {5, 3.2f, 5}, 4.0f, 3.0f},
      {"out of reach", {5, 1.5f, 5}, 0.5f, std::nullopt},
      {"off every triangle", {12, 1.0f, 5}, 2.0f, std::nullopt},
      {"against the wall", {10, 1.1f, 5}, 0.5f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<float> floor = grid.FloorUnder(c.point, c.reach);
    ASSERT_EQ(floor.has_value(), c.floor.has_value());
    if (floor) {
      EXPECT_NEAR(*floor, *c.floor, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace engine::testing
