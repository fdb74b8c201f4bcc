// The start-up's package names for the computer characters.
#include "shell/Shell.h"
#include "platform/resman.h"
#include "shell/shellglobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class CharacterShell : public Shell {
public:
  CharacterShell() : Shell(640, 480) {}
  int GetNumAICharacters() override { return static_cast<int>(names.size()); }
  // Identifiers equal indexes, so GetCharacterName can use one directly as a place in names.
  int GetAICharacterId(int index) override { return index; }
  const char *GetCharacterName(int characterId) override { return names[static_cast<size_t>(characterId)]; }
  // Filled by the test after construction, so the shell has no characters while it is being made.
  std::vector<const char *> names;
  const char *GetShortAppName() override { return "Short"; }
  const char *GetDiscName() override { return "DISCNAME"; }
  const char *GetLogoMovieName() override { return "logo.avi"; }
  const char *GetMovieName() override { return "intro.avi"; }
  const char *GetMacHelpFileName() override { return "Mac Help"; }
  const char *GetResourceDirectoryName() override { return "Res"; }
};
} // namespace

TEST(ShellStartUp, EachComputerCharacterNamesThePackageOfItsLastName) {
  CharacterShell shell;
  // The package is named after the part behind the last space: "Anna Maria Bell" gives Bell.prf,
  // and a single word such as "Zed" is used whole.
  shell.names = {"Nadia Kovac", "Zed", "Anna Maria Bell", ""};
  // The list of names is global, so it is emptied before the call for an exact comparison and
  // again afterwards for later tests.
  ClearPrfFileNames();
  shell.RegisterCharacterPrfs();
  EXPECT_EQ(GetPrfFileNames(), (std::vector<std::string>{"Kovac.prf", "Zed.prf", "Bell.prf"}))
      << "a character without a name names no package";
  ClearPrfFileNames();
}

TEST(ShellStartUp, TheProductTextsAreCopiedIntoTheGlobals) {
  CharacterShell shell;
  shell.CopyProductStrings();
  const ShellGlobals &g = gShellGlobals;
  EXPECT_STREQ(g.shortAppName, "Short");
  EXPECT_STREQ(g.discFolderName, "DISCNAME\\") << "the disc folder ends in a backslash";
  EXPECT_STREQ(g.logoMovieName, "logo.avi");
  EXPECT_STREQ(g.movieName, "intro.avi");
  EXPECT_STREQ(g.macHelpFileName, "Mac Help");
  EXPECT_STREQ(g.resourceDirectoryName, "Res");
  // Puts the global texts back to their defaults, as later tests share them.
  gShellGlobals = ShellGlobals{};
}
