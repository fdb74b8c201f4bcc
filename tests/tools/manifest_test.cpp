#include "manifest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

TEST(DiscBuilder, ManifestLinesBecomeSteps) {
  auto steps = discbuilder::ParseManifest("# comment\n\nfolder cd\ncopy a/b.ini  x/b.ini # note\n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].command, "copy");
  EXPECT_EQ(steps[1].arguments, (std::vector<std::string>{"a/b.ini", "x/b.ini"}));
}

TEST(DiscBuilder, PathsStayInTheirFolders) {
  EXPECT_EQ(discbuilder::Inside("/out", "cd/x"), fs::path("/out/cd/x"));
  EXPECT_TRUE(discbuilder::Inside("/out", "../x").empty());
  EXPECT_TRUE(discbuilder::Inside("/out", "a/../../x").empty());
  EXPECT_TRUE(discbuilder::Inside("/out", "/etc/passwd").empty());
  EXPECT_TRUE(discbuilder::Inside("/out", "").empty());
}

TEST(DiscBuilder, BuildsTheLayoutAndReportsBadSteps) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-disc-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(root / "data" / "Gamehall");
  std::ofstream(root / "data" / "Gamehall" / "Board.ini") << "[Settings]\n";
  auto steps = discbuilder::ParseManifest("folder cd\nmarker cd/GAME.ID\ncopy Gamehall/Board.ini Gamehall/Board.ini\n");
  EXPECT_EQ(discbuilder::RunSteps(steps, root / "data", root / "out"), "");
  EXPECT_TRUE(fs::exists(root / "out" / "cd" / "GAME.ID"));
  EXPECT_TRUE(fs::exists(root / "out" / "Gamehall" / "Board.ini"));
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("copy ../x y\n"), root / "data", root / "out"),
            "manifest line 1: path outside its folder: ../x -> y");
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("bake x\n"), root / "data", root / "out"),
            "manifest line 1: unknown command bake");
  EXPECT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest("copy Gamehall/Missing.ini x\n"), root / "data",
                                  root / "out").rfind("manifest line 1: cannot copy", 0),
            0u);
  fs::remove_all(root);
}
