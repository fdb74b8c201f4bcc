/*
 * Runs the core in a temporary folder, first with a version file there and then without one, and
 * checks what is left on disk.
 */
#include "ZANAPI/ZANAPICore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// The core rewrites the version file only when it exists, once per process.
TEST(VersionFile, RewrittenOnlyWhenPresent) {
  fs::path dir = fs::temp_directory_path() / ("zanapi-version-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  fs::path old = fs::current_path();
  // The core is given no path, so the working directory decides which file it finds.
  fs::current_path(dir);
  { std::ofstream(dir / "_zanapiversion.txt") << "stale text that is longer\n"; }
  { ZANAPI::ZANAPICore core; }
  std::ifstream in(dir / "_zanapiversion.txt");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The stale text has 26 characters and the new one 13, so a rewrite that did not truncate would
  // leave a tail here.
  EXPECT_EQ(content, "zanapi121401\n");

  fs::remove(dir / "_zanapiversion.txt");
  { ZANAPI::ZANAPICore core; }
  EXPECT_FALSE(fs::exists(dir / "_zanapiversion.txt"));
  fs::current_path(old);
  fs::remove_all(dir);
}
