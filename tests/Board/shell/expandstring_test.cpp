/*
 * Checks how a shell replaces the placeholders and the marks ^, | and ~ in a text, how long a
 * result stays valid, and that texts looked up by key get the same treatment.
 */
#include "fakegames.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class NamedShell : public FakeGameShell {
public:
  const char *GetApplicationName() override { return "Game Hall"; }
  const char *GetShortAppName() override { return "GH"; }
};
} // namespace

TEST(ExpandString, Table) {
  NamedShell shell;
  shell.SetCurrentRoomNum(5); // a game room; its descriptor's name is "Fake"
  // An unknown placeholder such as %d stays as it is, while the ^ beside it still becomes a space.
  const struct {
    const char *text, *expanded;
  } cases[] = {
      {"Play %g now|^x", "Play Fake now\n x"},
      {"100%", "100%"},
      {"~", ""},
      {"plain text", "plain text"},
      {"%P and %p", "Game Hall and GH"},
      {"%k%r%t", "\xA9\xAE\xAA"},
      {"%d points^%s", "%d points %s"}, // printf placeholders survive
      {"a|b", "a\nb"},
  };
  for (const auto &c : cases)
    EXPECT_STREQ(shell.ExpandString(c.text), c.expanded) << c.text;
  EXPECT_EQ(shell.ExpandString(nullptr), nullptr);

  const char *unchanged = "50% off";
  // Compares the pointers, not the characters.
  EXPECT_EQ(shell.ExpandString(unchanged), unchanged); // nothing replaced: the text itself

  shell.SetCurrentRoomNum(1000); // a shell screen has no game name
  EXPECT_STREQ(shell.ExpandString("[%g]^"), "[] ");
}

TEST(ExpandString, ThreeBuffersRotateAndLongTextsAreCut) {
  NamedShell shell;
  const char *first = shell.ExpandString("a^");
  const char *second = shell.ExpandString("b^");
  const char *third = shell.ExpandString("c^");
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_STREQ(first, "a ");
  // The fourth call reuses the first buffer, so a result lasts for two further expansions and then
  // changes under its holder.
  EXPECT_EQ(shell.ExpandString("d^"), first);
  EXPECT_STREQ(first, "d ");

  std::string longText(5000, '^');
  // 2047 characters remain, which makes 2048 bytes with the terminator.
  EXPECT_EQ(std::string(shell.ExpandString(longText.c_str())), std::string(2047, ' '));
}

TEST(ExpandString, TextsByKeyAreExpanded) {
  class KeyShell : public NamedShell {
  public:
    // Returns the key itself when there is no text for it.
    const char *LookUpString(const char *key) override { return std::string(key) == "SID_X" ? "%p^rules" : key; }
  } shell;
  EXPECT_STREQ(shell.GetString("SID_X"), "GH rules");
  EXPECT_STREQ(shell.GetString("SID_MISSING"), "SID_MISSING");
}
