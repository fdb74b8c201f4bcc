// The framework's host: the stand-alone answers, and a registered host that the free
// functions reach.
#include "platform/FrameworkHost.h"
#include "platform/hostcalls.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// Answers every question with what it was asked.
class EchoHost : public FrameworkHost {
public:
  // Writes down all four arguments and answers IDRETRY, which is 4. The tests can so check both
  // what arrived and that the host's answer came back.
  int ShowMessageBox(const char *text, const char *caption, unsigned int style, int extra) override {
    last = std::string("box ") + text + " " + caption + " " + std::to_string(style) + " " + std::to_string(extra);
    return IDRETRY;
  }
  // The pointer given out is into last, so it holds only until the next recorded call. Callers
  // that need the text longer must copy it.
  const char *GetShellString(const char *key) override { return Note("text", key); }
  const char *GetPlatformShellString(const char *key) override { return Note("platform text", key); }
  char *CopyShellString(const char *key, char *buffer, int size) override {
    // The text is cut to size with its closing zero, so a short buffer is not overrun.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", Note("copy", key));
    return buffer;
  }
  const char *GetDiscEjectedMessage() override { return Note("ejected", "message"); }
  const char *GetDiscEjectedTitle() override { return Note("ejected", "title"); }
  // Records nothing, unlike its neighbours, and so its row in the table below expects an empty
  // record.
  int RandomNumber(int n) override { return n - 1; }
  void DropFile(const char *path) override { Note("drop", path); }
  // The comparison is always true. It lets one expression record the call and answer yes.
  bool IsModalDialogOpen() override { return Note("modal", "") != nullptr; }
  void ConfirmQuit() override { Note("quit", ""); }
  bool CanToggleFullScreen() override { return Note("full screen", "") != nullptr; }
  std::string last;

private:
  // Overwrites the record of the call before, so last describes the latest recorded call alone.
  const char *Note(const char *call, const char *argument) {
    last = std::string(call) + " " + argument;
    return last.c_str();
  }
};
} // namespace

TEST(FrameworkHost, WithoutAHostTheFrameworkStandsAlone) {
  // Null selects the built-in host. It is set here so that the result does not depend on a host
  // that an earlier test registered.
  SetFrameworkHost(nullptr);
  // The answer is queued before the box is shown, so the call returns without waiting for a user.
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_EQ(ShowMessageBox("Go on?", "Question", MB_YESNO), IDNO);
  auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u) << "the system's box";
  EXPECT_EQ(boxes[0].text, "Go on?");
  EXPECT_EQ(boxes[0].caption, "Question");
  compat::ScriptMessageBoxAnswers({});

  EXPECT_STREQ(GetShellString("SID_SHELL_QUITTING"), "SID_SHELL_QUITTING") << "a text is its key";
  EXPECT_STREQ(GetDiscEjectedTitle(), "SID_SHELL_CDEJECTED");
  // The first contents show whether the buffer was written to: the stand-alone copy hands back the
  // buffer but leaves its text as it was.
  char buffer[8] = "kept";
  EXPECT_EQ(CopyShellString("SID_SHELL_QUITTING", buffer, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(RandomNumber(6), 0);
  EXPECT_FALSE(IsModalDialogOpen());
  EXPECT_FALSE(CanToggleFullScreen());
  EXPECT_STREQ(GetFrameworkHost().GetProductTitle(), "");
  EXPECT_FALSE(GetFrameworkHost().CreateApplicationAndShell()) << "WinMain stops at its first shell step";
  EXPECT_FALSE(GetFrameworkHost().ShutDownShell()) << "no memory report";
}

TEST(FrameworkHost, TheFreeFunctionsReachTheRegisteredHostUntilItIsCleared) {
  EchoHost host;
  SetFrameworkHost(&host);
  char buffer[32];
  // Each row holds a call, the answer as text and what the host should have noted. Calls without a
  // result use the comma operator to give an empty string. The plain message box passes -1 as the
  // extra value, while the other two pass on what they are given.
  const struct {
    std::function<std::string()> call;
    std::string answer, asked;
  } cases[] = {
      {[] { return std::to_string(ShowMessageBox("Go on?", "Question", MB_YESNO)); }, "4", "box Go on? Question 4 -1"},
      {[] { return std::to_string(ShowMessageBoxEx("Go on?", "Question", MB_OK, 3)); }, "4", "box Go on? Question 0 3"},
      {[] { return std::to_string(ShowMessageBoxWithIcon("Stop", "Error", MB_OK, 5)); }, "4", "box Stop Error 0 5"},
      {[] { return std::string(GetShellString("SID_A")); }, "text SID_A", "text SID_A"},
      {[] { return std::string(GetPlatformShellString("SID_B")); }, "platform text SID_B", "platform text SID_B"},
      {[&] { return std::string(CopyShellString("SID_C", buffer, sizeof buffer)); }, "copy SID_C", "copy SID_C"},
      {[] { return std::string(GetDiscEjectedMessage()); }, "ejected message", "ejected message"},
      {[] { return std::string(GetDiscEjectedTitle()); }, "ejected title", "ejected title"},
      {[] { return std::to_string(RandomNumber(6)); }, "5", ""},
      {[] { return DropFileOnShell("C:\\a.sav"), std::string(); }, "", "drop C:\\a.sav"},
      {[] { return std::to_string(IsModalDialogOpen()); }, "1", "modal "},
      {[] { return ConfirmQuit(), std::string(); }, "", "quit "},
      {[] { return std::to_string(CanToggleFullScreen()); }, "1", "full screen "},
  };
  for (const auto &c : cases) {
    // Without this, a call that never reached the host could pass on the record left by the row
    // before, and the row for RandomNumber would find old text.
    host.last.clear();
    EXPECT_EQ(c.call(), c.answer) << c.asked;
    EXPECT_EQ(host.last, c.asked);
  }
  // The host is a local variable, so it has to be unregistered before the test returns, or the
  // framework would keep a pointer to a dead object.
  SetFrameworkHost(nullptr);
  EXPECT_NE(&GetFrameworkHost(), &host);
  EXPECT_STREQ(GetShellString("SID_A"), "SID_A") << "the stand-alone answers again";
}
