// The start-up's package names for the computer characters.
#include "shell/Shell.h"
#include "platform/resman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class CharacterShell : public Shell {
public:
  CharacterShell() : Shell(640, 480) {}
  int GetNumAICharacters() override { return static_cast<int>(names.size()); }
  int GetAICharacterId(int index) override { return index; }
  const char *GetCharacterName(int characterId) override { return names[static_cast<size_t>(characterId)]; }
  std::vector<const char *> names;
};
} // namespace

TEST(ShellStartUp, EachComputerCharacterNamesThePackageOfItsLastName) {
  CharacterShell shell;
  shell.names = {"Nadia Kovac", "Zed", "Anna Maria Bell", ""};
  ClearPrfFileNames();
  shell.RegisterCharacterPrfs();
  EXPECT_EQ(GetPrfFileNames(), (std::vector<std::string>{"Kovac.prf", "Zed.prf", "Bell.prf"}))
      << "a character without a name names no package";
  ClearPrfFileNames();
}
