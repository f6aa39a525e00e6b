// Per-class tick order: a class registered with a lower order runs its per-frame hooks first.
#include <gtest/gtest.h>

#include "TestScripts.h"
#include "TestWorld.h"
#include "engine/core/ClassBuilder.h"

namespace engine::testing {

// Sets a tick order of -10, below that of Late, which describes no order and keeps the default.
class Early : public GameScript {
 public:
  void OnTick() override { Journal().push_back("Early"); }
  static void Describe(ClassBuilder<Early>& c) { c.TickOrder(-10); }
};
class Late : public GameScript {
 public:
  void OnTick() override { Journal().push_back("Late"); }
};

}  // namespace engine::testing

using engine::testing::Early;
using engine::testing::Late;
// Registration happens at global scope with unqualified names, which the using-declarations above
// make visible. Those same names are what the scene JSON gives as component types.
REGISTER_CLASS(Early)
REGISTER_CLASS(Late)

namespace engine::testing {
namespace {

// On A, Late is attached before Early, yet Early must tick first because its order is lower. The
// two Late scripts share an order, so they follow scene order, but the journal can't tell them
// apart.
TEST(Registry, TickOrderThenAttachmentOrder) {
  TestWorld world;
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [
    {"name": "A", "components": [{"type": "Late"}, {"type": "Early"}]},
    {"name": "B", "components": [{"type": "Late"}]}]})"));
  world.Frames(1);
  Journal().clear();
  world.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Early", "Late", "Late"}));
}

// No frame runs after Add, so both hooks must come from the call itself.
TEST(Registry, ComponentsAddedAtRunTimeAreCreatedAtOnce) {
  TestWorld world;
  ASSERT_TRUE(world.LoadScene("Menu", R"({"nodes": [{"name": "A"}]})"));
  Journal().clear();
  auto* recorder = world.Find("/A")->Add<Recorder>();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"R.OnCreate", "R.OnActivated"}));
  EXPECT_EQ(&recorder->Class(), ClassRegistry::Global().Find("Recorder"));
  EXPECT_NE(world.Find("/A")->AddByClassName("FieldHolder"), nullptr);
  EXPECT_NE(world.Find("/A")->Get<FieldHolder>(), nullptr);
}

}  // namespace
}  // namespace engine::testing
