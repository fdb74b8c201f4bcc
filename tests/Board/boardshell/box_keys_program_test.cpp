// A key whose release went elsewhere under a box: Return went down and its key-up never
// came, then the quit question opens while the host keeps repeating the held key. The box
// takes only what is pressed while it stands: it answers a click on No, and a key (N).
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "platform/hostcalls.h"
#include "voklib/vokbutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }
} // namespace

TEST(GamehallBoxKeys, ABoxOpenedUnderAHeldKeyAnswersAClickAndAKey) {
  const int kRepeatsAtMost = 300; // 12 s of a host's autorepeat
  for (bool byClick : {true, false}) {
    SCOPED_TRACE(byClick ? "a click on No" : "the key N");
    GamehallSandbox program;
    program.StartAtMainScreen("Ann");
    const HWND window = Handle();
    compat::InjectKey(window, VK_RETURN, true); // its release went to another window
    program.RunFrames(1);
    int repeats = 0;
    bool answered = false;
    compat::SetHostInputSource([&] {
      if (repeats < kRepeatsAtMost) {
        compat::InjectKeyRepeat(window, VK_RETURN);
        ++repeats;
      }
      vokPlane *box = gShell ? gShell->GetModalPlane() : nullptr;
      vokButton *no = box ? box->GetButton(1) : nullptr;
      if (answered || !no)
        return;
      answered = true;
      if (byClick)
        InjectClick(window, box->GetLeft() + no->GetX() + no->GetWidth() / 2,
                    box->GetTop() + no->GetY() + no->GetHeight() / 2);
      else
        InjectTypedCharacter(window, 'n');
    });
    compat::ScriptMessageBoxAnswers({IDYES}); // what an unanswered box would take
    const int answer = ShowMessageBox("Do you really want to quit Board Games?", "Leaving the Game", MB_YESNO);
    compat::SetHostInputSource(nullptr);
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, IDNO);
    EXPECT_LT(repeats, 10) << "answered at once, while the key still repeats";
  }
}
