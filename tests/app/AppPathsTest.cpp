#include <gtest/gtest.h>

#include "app/AppPaths.h"

namespace app {
namespace {

// The test binary lives in build/<name>/tests/app/ and runs from the repository root, so the
// content folder found from the executable is the one under the working directory.
TEST(AppPaths, ContentIsFoundNextToTheBuildFolder) {
  std::filesystem::path found = DefaultContentRoot();
  ASSERT_TRUE(std::filesystem::is_directory(found)) << found;
  EXPECT_TRUE(std::filesystem::equivalent(found, std::filesystem::current_path() / "content"))
      << found;
}

}  // namespace
}  // namespace app
