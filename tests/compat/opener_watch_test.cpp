// The desktop opener's watch: an opener that leaves a viewer running with its output is
// reaped, and its failure reported, when it ends, not when the viewer lets go of the pipe.
#include "fake_opener.h"
#include "temp_folder.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {
void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&msg);
}

TEST(OpenerWatch, AnOpenerWhoseViewerHoldsItsOutputIsReapedAndReportedAtItsEnd) {
  TempDrives drives;
  drives.Write("c/readme.txt", "read me");
  for (int exitCode : {3, 0}) {
    SCOPED_TRACE(exitCode);
    std::future<void> waited; // ends after the opener, whose end stops the viewers
    FakeOpener opener(drives.root / ("bin" + std::to_string(exitCode)), exitCode, true);
    compat::ScriptMessageBoxAnswers({});
    EXPECT_GT(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", "C:\\readme.txt", nullptr, nullptr,
                                                       SW_SHOWNORMAL)),
              32);
    // The viewer lives for a minute; the opener's end must not wait for it.
    waited = std::async(std::launch::async, compat::WaitForOpeners);
    const bool ended = waited.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the opener's watch waited for its viewer";
    EXPECT_TRUE(opener.ViewersRun());
    EXPECT_TRUE(opener.AllReaped()) << "the opener stayed a zombie";
    PumpMessages();
    const auto shown = compat::ShownMessageBoxes();
    if (exitCode == 0) {
      EXPECT_TRUE(shown.empty());
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, "The document C:\\readme.txt could not be opened: no program on this computer opened "
                               "it.");
    }
  }
}
} // namespace
