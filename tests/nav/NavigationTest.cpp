/*
 * Loads small scenes written to the temp folder and checks the navigation mesh built from their
 * box colliders, and the agents that walk on it. The fixture installs physics and navigation in an
 * engine, writes a scene, loads it and then runs frames of 1/60 s until the agent has no path
 * left. Further tests cover carved obstacles, floors of several heights, scenes that yield no
 * mesh, and the baked mesh file that a load may take instead of building. The baked tests use a
 * new engine for each load, so that only the files carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Physics.h"

namespace engine::testing {
namespace {

// A 20 × 20 floor whose top is y = 0, split along x = 0 by a wall that leaves a gap at z > 4.
constexpr const char* kLevel = R"({"nodes": [
  {"name": "Level", "components": [{"type": "NavSurface"}], "children": [
    {"name": "Floor", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "Size": [20, 1, 20]}]},
    {"name": "Wall", "position": [0, 1, -3],
     "components": [{"type": "BoxCollider", "Size": [1, 2, 14]}]}]},
  %EXTRA%
  {"name": "Walker", "position": [-5, 0.7, -5],
   "components": [{"type": "NavAgent", "Speed": 4, "Acceleration": 20, "Radius": 0.4}]}]})";

// The walker and agent pointers belong to the scene loaded last, and a test that doesn't call Load
// must set them before it uses RunUntilArrived.
class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() : engine(EngineOptions{"tests/data/nav"}) {
    InstallPhysics(engine);
    InstallNavigation(engine);
  }
  // Puts extra in place of the 7 characters of %EXTRA%. The Walker object follows directly, so a
  // node passed in must end with a comma; an empty string leaves valid JSON.
  void Load(const std::string& extra = "") {
    std::string text = kLevel;
    text.replace(text.find("%EXTRA%"), 7, extra);
    auto folder = std::filesystem::temp_directory_path() / "nav_tests";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Level.scene.json") << text;
    ASSERT_TRUE(engine.LoadSceneFileNow(folder / "Level.scene.json", "Level"));
    walker = engine.FindNode("Walker");
    agent = walker->Get<NavAgent>();
  }
  NavigationSystem& Navigation() { return engine.System<NavigationSystem>(); }
  // Runs frames until the agent stops or the time is up; returns the largest z it reached.
  float RunUntilArrived(double seconds, Vec3 destination) {
    // Starts from the current z, so the result is right even if the agent never moves to a larger
    // one.
    float largestZ = walker->Position().z;
    // The time limit is in simulated seconds: 20 gives at most 1200 frames, however fast they run.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      agent->SetDestination(destination);  // every frame, as scripts do
      engine.RunFrame(1.0 / 60);
      largestZ = std::max(largestZ, walker->Position().z);
      // Read after the frame, since the destination was set just before it: no path now means that
      // the frame ended the walk.
      if (!agent->HasPath()) break;
    }
    return largestZ;
  }

  Engine engine;
  SceneNode* walker = nullptr;
  NavAgent* agent = nullptr;
};

// The wall is 14 long and centred on z = -3, so it reaches from -10 to 4. Start and goal both lie
// at z = -5, so a largest z above 4 shows that the agent went round through the gap.
TEST_F(NavigationTest, AgentStartsOnTheMeshAndWalksAroundTheWall) {
  Load();
  ASSERT_TRUE(Navigation().HasMesh());
  EXPECT_NEAR(walker->Position().y, 0.0f, 0.25f);  // placed on the mesh
  float largestZ = RunUntilArrived(20, {5, 0, -5});
  EXPECT_GT(largestZ, 4.0f);  // through the gap
  // The walker's own y is used for the goal, so only the horizontal distance counts.
  EXPECT_NEAR(glm::distance(walker->Position(), Vec3(5, walker->Position().y, -5)), 0.0f, 0.3f);
  EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, AgentFacesWhereItGoes) {
  Load();
  agent->SetDestination({-5, 0, 5});
  // One second is enough to reach speed 4 at acceleration 20, which takes 0.2 s, but not to finish
  // the 10 units, which take about 2.5 s. The agent is therefore still walking when it is checked.
  for (int frame = 0; frame < 60; ++frame) engine.RunFrame(1.0 / 60);
  Vec3 velocity = agent->Velocity();
  ASSERT_GT(glm::length(velocity), 1.0f);
  Vec3 forward = walker->Forward();
  // Both vectors are flattened to the ground first. A dot product of 0.95 allows about 18 degrees
  // between facing and movement.
  EXPECT_GT(glm::dot(glm::normalize(Vec3(forward.x, 0, forward.z)),
                     glm::normalize(Vec3(velocity.x, 0, velocity.z))),
            0.95f);
  EXPECT_GT(agent->RemainingDistance(), 1.0f);
}

TEST_F(NavigationTest, DestinationsProjectOntoTheMesh) {
  Load();
  const struct {
    const char* name;
    Vec3 destination;
    Vec3 arrival;
  } cases[] = {
      {"above the floor", {-5, 1.8f, 0}, {-5, 0, 0}},
      {"off the mesh", {-5, 0, 50}, {-5, 0, 9.4f}},  // the edge less the agent radius
  };
  // The second case starts where the first one ended, without a reload.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunUntilArrived(15, c.destination);
    EXPECT_NEAR(walker->Position().x, c.arrival.x, 0.35f);
    EXPECT_NEAR(walker->Position().z, c.arrival.z, 0.35f);
  }
}

TEST_F(NavigationTest, SwitchedOffAgentLeavesItsNodeAloneAndSnapsBackOnReenable) {
  Load();
  agent->SetEnabled(false);
  walker->SetPosition({-6, 3, -6});
  for (int frame = 0; frame < 10; ++frame) engine.RunFrame(1.0 / 60);
  // An exact comparison: a switched-off agent must not write the position at all, not even to drop
  // the node to the floor.
  EXPECT_EQ(walker->Position(), Vec3(-6, 3, -6));
  agent->SetEnabled(true);
  // No frame runs in between, so enabling itself must put the node back on the mesh. Height falls
  // from 3 to 0 while x stays near -6.
  EXPECT_NEAR(walker->Position().y, 0.0f, 0.25f);
  EXPECT_NEAR(walker->Position().x, -6.0f, 0.1f);
}

TEST_F(NavigationTest, ObstaclesAreCarvedOutOfTheMesh) {
  // The crate is 6 wide around x = -5 and so covers x from -8 to -2, right across the straight
  // line between the two path ends.
  Load(R"({"name": "Crate", "position": [-5, 0.5, 0],
           "components": [{"type": "NavObstacle", "Size": [6, 1, 1]}]},)");
  auto path = Navigation().FindPath({-5, 0, -2}, {-5, 0, 2});
  // A straight path has two points, so a third means a corner. The direct way is 4 long, and the
  // detour must be longer than 5.
  ASSERT_GE(path.size(), 3u);  // bends around the crate
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  EXPECT_GT(length, 5.0f);
  // The centre of the crate has no mesh within 0.2, while the crate's edge at x = -8 does.
  EXPECT_FALSE(Navigation().SamplePosition({-5, 0, 0}, 0.2f));
  EXPECT_TRUE(Navigation().SamplePosition({-8, 0, 0}, 0.2f));
}

// Floors of several heights and thicknesses, none a whole number of the mesh's height cells.
struct Floor {
  float top;
  float thickness;
};
// gtest finds this function by the argument's type and prints these values for a failing parameter
// instead of raw bytes.
void PrintTo(const Floor& floor, std::ostream* out) {
  *out << "top " << floor.top << ", thickness " << floor.thickness;
}

// Brings together the engine and helpers of NavigationTest and one Floor per run.
class AgentOnFloor : public NavigationTest, public ::testing::WithParamInterface<Floor> {};

TEST_P(AgentOnFloor, StandsOnTheFloorItWalksOn) {
  const Floor floor = GetParam();
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / "nav_tests" / "Floor.scene.json";
  std::filesystem::create_directories(file.parent_path());
  // A box is placed by its centre, so y is the top less half the thickness: 1.3 and 0.35 give
  // 1.125. The walker starts 0.5 above the top and must be set down on it.
  std::ofstream(file) << R"({"nodes": [
    {"name": "Floor", "position": [0, )"
                      << floor.top - floor.thickness / 2 << R"(, 0],
     "components": [{"type": "NavSurface"}, {"type": "BoxCollider", "Size": [20, )"
                      << floor.thickness << R"(, 20]}]},
    {"name": "Walker", "position": [-5, )"
                      << floor.top + 0.5f << R"(, -5], "components": [{"type": "NavAgent"}]}]})";
  ASSERT_TRUE(engine.LoadSceneFileNow(file, "Floor"));
  // This scene doesn't go through Load, so the pointers that RunUntilArrived uses are set here.
  walker = engine.FindNode("Walker");
  agent = walker->Get<NavAgent>();
  // The tolerance is far tighter than the 0.25 used elsewhere, as the agent has to stand on the
  // floor itself and not on a rounded mesh height.
  EXPECT_NEAR(walker->Position().y, floor.top, 0.02f);  // placed
  RunUntilArrived(10, {5, floor.top, 5});
  EXPECT_NEAR(walker->Position().x, 5.0f, 0.3f);
  EXPECT_NEAR(walker->Position().y, floor.top, 0.02f);  // walked there
}

INSTANTIATE_TEST_SUITE_P(Floors, AgentOnFloor,
                         ::testing::Values(Floor{0, 1}, Floor{0, 0.5f}, Floor{0, 0.1f},
                                           Floor{1.3f, 0.35f}, Floor{-2.05f, 3}));

TEST_F(NavigationTest, NoWalkableGeometryMeansNoMesh) {
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / "nav_tests" / "Empty.scene.json";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << R"({"nodes": [{"name": "Walker", "components": [{"type": "NavAgent"}]}]})";
  ASSERT_TRUE(engine.LoadSceneFileNow(file, "Empty"));
  EXPECT_FALSE(Navigation().HasMesh());
  // Without a mesh the destination is refused with false, and the frame after it must still run
  // with the agent in the scene.
  EXPECT_FALSE(engine.FindNode("Walker")->Get<NavAgent>()->SetDestination({1, 0, 1}));
  engine.RunFrame(1.0 / 60);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Geometry far beyond any level's, refused at once with the scene named instead of stalling the
// mesh build: a collider scaled to kilometres, and cells far too fine for the floor.
TEST_F(NavigationTest, GeometryBeyondTheBoundsIsReportedAndGivesNoMesh) {
  struct Case {
    const char* what;
    const char* settings;
    const char* scale;
  };
  // The first case makes the 20-wide box about 1.7 million units wide, mirrored by the minus sign.
  // The second keeps the floor but needs 20 / 0.001 = 20,000 cells along each side.
  const Case cases[] = {{"huge scale", "{}", "[-86262, 1, 1]"},
                        {"tiny cells", R"({"navigation": {"cellSize": 0.001}})", "[1, 1, 1]"}};
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / "nav_tests" / "Big.scene.json";
  std::filesystem::create_directories(file.parent_path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file) << R"({"settings": )" << c.settings << R"(, "nodes": [
      {"name": "Floor", "scale": )"
                        << c.scale << R"(, "components": [{"type": "NavSurface"},
        {"type": "BoxCollider", "Size": [20, 1, 20]}]}]})";
    // A new capture for each case, made before the load, so the messages of the first can't
    // satisfy the checks of the second.
    engine::log::LogCapture capture;
    // The load itself succeeds; the refused geometry only leaves the scene without a mesh.
    ASSERT_TRUE(engine.LoadSceneFileNow(file, "Big"));
    EXPECT_FALSE(Navigation().HasMesh());
    EXPECT_TRUE(capture.Contains("navigation of scene 'Big': the walkable geometry spans"))
        << ::testing::PrintToString(capture.Lines());
    EXPECT_TRUE(capture.Contains("the scene has no navigation mesh"));
  }
}

// A scene's load takes its baked mesh when it was made from the same geometry, and bakes one
// (saying why) when it is missing, stale or damaged.
TEST(BakedNavigation, UsedWhenCurrentAndBakedAtLoadOtherwise) {
  const auto content = std::filesystem::temp_directory_path() / "nav_baked";
  // A bake left by an earlier run would be found by the first load, which expects none.
  std::filesystem::remove_all(content);
  std::filesystem::create_directories(content);
  auto level = [&](const std::string& extra) {
    std::string text = kLevel;
    text.replace(text.find("%EXTRA%"), 7, extra);
    std::ofstream(content / "Level.scene.json") << text;
  };
  struct Run {
    std::vector<std::string> log;
    std::vector<Vec3> path;
  };
  // Loads the level in an engine of its own and returns the reasons logged for baking, with a path
  // across the spot where the crate will stand. With writeBaked it also saves the mesh for the
  // loads that follow.
  auto load = [&](bool writeBaked) {
    Engine engine(EngineOptions{content});
    InstallPhysics(engine);
    InstallNavigation(engine);
    log::LogCapture capture;
    EXPECT_TRUE(engine.LoadSceneFileNow(content / "Level.scene.json", "Level"));
    NavigationSystem& navigation = engine.System<NavigationSystem>();
    if (writeBaked) {
      EXPECT_EQ(navigation.WriteBakedFile(), std::nullopt);
      EXPECT_TRUE(navigation.BakedFileIsCurrent());
    }
    Run run;
    // Only lines about baking at load are kept, so an empty log means that the baked file was
    // used.
    for (const std::string& line : capture.Lines())
      if (line.find("baking it at load") != std::string::npos) run.log.push_back(line);
    run.path = navigation.FindPath({-5, 0, -2}, {-5, 0, 2});
    return run;
  };
  const std::string crate = R"({"name": "Crate", "position": [-5, 0.5, 0],
      "components": [{"type": "NavObstacle", "Size": [6, 1, 1]}]},)";

  level("");
  Run first = load(true);
  ASSERT_EQ(first.log.size(), 1u);
  EXPECT_NE(first.log[0].find("no baked mesh"), std::string::npos) << first.log[0];
  Run baked = load(false);
  // The message is evaluated only when the check fails, and then log[0] exists.
  EXPECT_TRUE(baked.log.empty()) << baked.log[0];
  // The mesh read from the file must give exactly the path of the mesh it was baked from.
  EXPECT_EQ(baked.path, first.path);

  level(crate);  // the scene changed since its bake
  // Nothing is written here, so the outdated file stays in place until the next load(true)
  // replaces it.
  Run stale = load(false);
  ASSERT_EQ(stale.log.size(), 1u);
  EXPECT_NE(stale.log[0].find("stale"), std::string::npos) << stale.log[0];
  EXPECT_GE(stale.path.size(), 3u);  // it goes round the new crate

  // A bake of the new scene cut short after its header: the mesh itself is not there.
  load(true);
  std::filesystem::resize_file(content / "navmesh" / "Level.navmesh", 40);
  Run damaged = load(false);
  ASSERT_EQ(damaged.log.size(), 1u);
  EXPECT_NE(damaged.log[0].find("damaged"), std::string::npos) << damaged.log[0];
  // The scene is the same as in the stale run, so the mesh baked in place of the damaged file must
  // lead along the same path.
  EXPECT_EQ(damaged.path, stale.path);
  std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace engine::testing
