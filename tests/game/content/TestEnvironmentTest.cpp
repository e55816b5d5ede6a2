#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// ctest hands every test the source and the build directory; the content tests read the
// pack from the first and the built models from the second. Run by hand, neither is set and
// the built-in paths stand in.
TEST(TestEnvironment, CtestHandsEveryTestBothTheSourceAndTheBuildDirectory) {
  const char* source = std::getenv("RR_SOURCE_DIR");
  const char* binary = std::getenv("RR_BINARY_DIR");
  if (!source && !binary) GTEST_SKIP() << "not run by ctest: neither directory is set";
  ASSERT_NE(source, nullptr) << "RR_BINARY_DIR arrived without RR_SOURCE_DIR";
  ASSERT_NE(binary, nullptr) << "RR_SOURCE_DIR arrived without RR_BINARY_DIR";
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(source) / "data" / "content" / "pieces.json")) << source;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(binary) / "CTestTestfile.cmake")) << binary;
}

}  // namespace
