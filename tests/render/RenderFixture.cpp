#include "tests/render/RenderFixture.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/InstallUi.h"

// The X and OpenGL libraries keep a few allocations for the life of the process (D-Bus, the
// driver); they are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:swrast_dri.so\nleak:libGLX_mesa.so\n"
         "leak:libLLVM\nleak:libgallium\nleak:libSDL2\n";
}

namespace engine::testing {
namespace {

// Keeps SDL's video part (and with it the display and driver libraries) loaded from the first
// test to the end of the program, so the leak checker can still name them at exit.
class KeepVideoLoaded : public ::testing::Environment {
 public:
  void SetUp() override { SDL_InitSubSystem(SDL_INIT_VIDEO); }
};
[[maybe_unused]] auto* const kKeepVideo = ::testing::AddGlobalTestEnvironment(new KeepVideoLoaded);

}  // namespace

RenderTest::RenderTest() : engine(EngineOptions{"tests/data/render"}) {
  InstallUi(engine);
  render = &InstallRender(engine);
}

void RenderTest::SetUp() {
  DesktopOptions options;
  options.hidden = true;
  options.rememberSize = false;
  options.vsync = false;
  options.targetFrameRate = 0.0;
  options.defaultSize = {kWidth, kHeight};
  try {
    platform = std::make_unique<DesktopPlatform>(engine, options);
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << "no OpenGL context: " << error.what();
  }
  ASSERT_EQ(platform->ScreenSize(), Vec2(kWidth, kHeight));
}

Camera& RenderTest::MakeCamera(const std::string& name, float depth, Vec3 position) {
  SceneNode& node = engine.CreateNode(name);
  node.SetPosition(position);
  Camera* camera = node.Add<Camera>();
  camera->depth = depth;
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color::Black();
  return *camera;
}

MeshRenderer& RenderTest::MakeBox(const std::string& name, Vec3 position, Color color, bool lit) {
  SceneNode& node = engine.CreateNode(name);
  node.SetPosition(position);
  MeshRenderer* renderer = node.Add<MeshRenderer>();
  auto material = std::make_shared<Material>();
  material->color = color;
  material->lit = lit;
  renderer->SetSharedMaterial(material);
  return *renderer;
}

::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance) {
  float worst = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                          std::abs(actual.b - expected.b)});
  if (worst <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace engine::testing
