/*
 * Copies null, short, exactly fitting and overlong strings into a six-byte field and checks the
 * result.
 */
#include "common/CopyText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CopyText, CutsToTheFieldAndAlwaysTerminates) {
  const struct {
    const char *from;
    std::string expected;
  } cases[] = {{nullptr, ""}, {"", ""}, {"abc", "abc"}, {"abcde", "abcde"}, {"abcdef", "abcde"}, {"abcdefghij", "abcde"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.from ? c.from : "(null)");
    struct {
      char field[6];
      char guard;
    } box;
    // With every byte set to x, a missing terminator or a write into the guard shows; "abcdef"
    // keeps five characters and a NUL.
    std::memset(&box, 'x', sizeof box);
    CopyText(box.field, c.from);
    EXPECT_EQ(std::string(box.field), c.expected);
    EXPECT_EQ(box.guard, 'x');
  }
}
