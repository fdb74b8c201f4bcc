/*
 * Drives the shell's link and document opening with a recording opener in place of the system's,
 * so that no browser starts. Each test compares both the returned result and the recorded targets,
 * since a refused address must never reach the opener. The number added after "#" comes from the
 * ident file, or is 2000 when that gives none.
 */
#include "fakegames.h"
#include "platform/globals.h"
#include "win32/process.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
class WebLinkTest : public ::testing::Test {
protected:
  WorkingFolder folder;
  FakeGameShell shell;
  std::vector<std::string> opened;

  // The opener keeps the target alone. Its result, 42, is above 32, which is success by
  // ShellExecute's convention.
  void SetUp() override {
    std::snprintf(gFramework.programFolder, sizeof gFramework.programFolder, "C:\\");
    compat::SetShellOpener([this](const std::string &, const std::string &target) {
      opened.push_back(target);
      return intptr_t{42};
    });
  }
  // The opener captures this fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override {
    compat::SetShellOpener(nullptr);
    gFramework.programFolder[0] = '\0';
  }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // shell reads it. Opening it truncates it, so no case sees the lines of the one before.
  void WriteIdent(const char *lines) { std::ofstream(folder / "lundar.inf") << "[Ident]\n" << lines; }
};
} // namespace

TEST_F(WebLinkTest, OnlyWebAddressesAreOpened) {
  const struct {
    const char *address;
    const char *opened; // null: refused
  } cases[] = {
      {"http://games.example/play", "http://games.example/play#2000"},
      {"HTTPS://games.example/", "HTTPS://games.example/#2000"},
      {"https://games.example/a?b=c", "https://games.example/a?b=c#2000"},
      {"http://", nullptr},
      {"file:///etc/passwd", nullptr},
      {"C:\\Program\\setup.exe", nullptr},
      {"mailto:someone@example.com", nullptr},
      {"javascript:alert(1)", nullptr},
      {"-http://games.example/", nullptr},
      {"http://games.example/ --flag", nullptr},
      {"http://games.example/\nrm", nullptr},
      {"", nullptr},
  };
  for (const auto &c : cases) {
    // The list grows with every opened link; without clearing it, a refused case would still see
    // the previous target.
    opened.clear();
    EXPECT_EQ(shell.OpenWebLink(c.address), c.opened != nullptr) << c.address;
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << c.address;
  }
  EXPECT_FALSE(shell.OpenWebLink(nullptr));
  EXPECT_TRUE(opened.empty());
}

TEST_F(WebLinkTest, ProductIdFromTheIdentFile) {
  // A filled SubProductID wins over ProductID, an empty one falls back to it, and with both empty
  // or absent the number is 2000.
  const struct {
    const char *ident;
    const char *opened;
  } cases[] = {
      {"SubProductID=\nProductID=1234\n", "http://x.example/#1234"},
      {"SubProductID=77\nProductID=1234\n", "http://x.example/#77"},
      {"ProductID=\n", "http://x.example/#2000"},
  };
  for (const auto &c : cases) {
    WriteIdent(c.ident);
    opened.clear();
    shell.OpenWebLink("http://x.example/");
    EXPECT_EQ(opened, std::vector<std::string>{c.opened}) << c.ident;
  }
}

TEST_F(WebLinkTest, DocumentsOpenUnchanged) {
  EXPECT_TRUE(shell.OpenDocument("C:\\Program\\readme.txt"));
  EXPECT_FALSE(shell.OpenDocument(""));
  EXPECT_FALSE(shell.OpenDocument(nullptr));
  // The single entry shows that the empty and null names never reached the opener, and that
  // documents get no "#" number.
  EXPECT_EQ(opened, std::vector<std::string>{"C:\\Program\\readme.txt"});
}
