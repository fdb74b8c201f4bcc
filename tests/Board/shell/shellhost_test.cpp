// The shell's framework host: registered by the shell factory and by every shell made,
// it answers the framework from the shell.
#include "platform/FrameworkHost.h"
#include "shell/Shell.h"
#include "platform/hostcalls.h"
#include "shell/shellglobals.h"
#include "shell/startphases.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {
class TextShell : public Shell {
public:
  TextShell() : Shell(640, 480) {}
  // Only keys that begin with S are replaced; another key comes back unchanged, so the fixed
  // answer proves that the shell was asked.
  const char *GetString(const char *key) override { return key[0] == 'S' ? "from the shell" : key; }
};
} // namespace

TEST(ShellHost, TheFactoryAndEveryShellMadeRegisterIt) {
  const struct {
    const char *how;
    void (*registers)();
  } cases[] = {
      {"naming the shell factory", [] { SetShellFactory(nullptr); }},
      {"making a shell", [] { TextShell shell; }},
  };
  for (const auto &c : cases) {
    // Without a host the title is empty although the globals already hold "Product", so the second
    // check passes only if the call registered a host.
    SetFrameworkHost(nullptr);
    std::snprintf(gShellGlobals.productTitle, sizeof gShellGlobals.productTitle, "Product");
    EXPECT_STREQ(GetFrameworkHost().GetProductTitle(), "") << "stand-alone before " << c.how;
    c.registers();
    // The shell of the second case is destroyed by now, so the registration has to outlast it.
    EXPECT_STREQ(GetFrameworkHost().GetProductTitle(), "Product") << c.how;
  }
  // The globals outlive the test, so the title must not reach the next one.
  gShellGlobals = ShellGlobals{};
}

TEST(ShellHost, TheFrameworkTextsComeFromTheShell) {
  SetFrameworkHost(nullptr);
  TextShell shell;
  EXPECT_STREQ(GetShellString("SID_SHELL_QUITTING"), "from the shell");
  EXPECT_STREQ(GetDiscEjectedTitle(), "from the shell");
  char buffer[32] = "";
  EXPECT_STREQ(CopyShellString("SID_SHELL_QUITTING", buffer, sizeof buffer), "from the shell");
}
