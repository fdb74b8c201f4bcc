/*
 * Loads the library at PALMSETUP_LIBRARY for each test and calls its exports by name, checking
 * what they return and which message boxes they raise. Answers are scripted before a routine runs,
 * and the recorded boxes are read afterwards. Windows of chosen classes must exist before the
 * call, because the routines look up their box's owner by class.
 */
#include "win32/library.h"
#include "win32/msgbox.h"
#include "win32/window.h"
#include "wince/window.h"

#include <gtest/gtest.h>

namespace {
using Routine = HRESULT (*)();
constexpr HRESULT kTypeLibraryFailure = static_cast<HRESULT>(0x80040200);

LRESULT Quiet(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

class Palmsetup : public ::testing::Test {
protected:
  void SetUp() override {
    library = LoadLibraryA(PALMSETUP_LIBRARY);
    ASSERT_NE(library, nullptr);
  }
  void TearDown() override {
    // A window left behind could be found by a later test, and the one about a missing owner
    // requires that no WCELOAD window exists.
    for (HWND w : windows)
      DestroyWindow(w);
    // TearDown runs even after the assertion in SetUp has failed, so library can be null here.
    if (library)
      FreeLibrary(library);
  }
  Routine Find(const char *name) { return reinterpret_cast<Routine>(GetProcAddress(library, name)); }
  HWND MakeWindow(const char *className) {
    WNDCLASSA c{};
    c.lpfnWndProc = Quiet;
    c.lpszClassName = className;
    RegisterClassA(&c);
    HWND w = CreateWindowExA(0, className, "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    windows.push_back(w);
    return w;
  }
  HMODULE library = nullptr;
  std::vector<HWND> windows;
};
} // namespace

TEST_F(Palmsetup, EveryReasonIsAcceptedAtLoad) {
  auto dllMain = reinterpret_cast<BOOL (*)(HINSTANCE, DWORD, LPVOID)>(GetProcAddress(library, "DllMain"));
  ASSERT_NE(dllMain, nullptr);
  for (DWORD reason : {0u, 1u, 2u, 3u})
    EXPECT_EQ(dllMain(nullptr, reason, nullptr), TRUE);
}

TEST_F(Palmsetup, RoutinesAnswerTheUsersChoice) {
  struct Case {
    const char *routine, *text, *ownerClass;
  };
  const Case cases[] = {{"DllRegisterServer", "DllRegisterServer", "WCELOAD"},
                        {"DllUnregisterServer", "DllUnregisterServer", "CPL_Remove Programs"}};
  for (const Case &c : cases) {
    Routine routine = Find(c.routine);
    ASSERT_NE(routine, nullptr) << c.routine;
    HWND owner = MakeWindow(c.ownerClass);
    // One answer is used per box, in this order, so the three calls below must keep it.
    compat::ScriptMessageBoxAnswers({IDOK, IDCANCEL, 0});
    EXPECT_EQ(routine(), 0) << c.routine;                   // OK
    EXPECT_EQ(routine(), kTypeLibraryFailure) << c.routine; // Cancel
    EXPECT_EQ(routine(), kTypeLibraryFailure) << c.routine; // the box closed without a choice
    auto boxes = compat::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto &box : boxes) {
      EXPECT_EQ(box.text, c.text);
      EXPECT_EQ(box.caption, "Self-Registering DLL");
      // The mask leaves only the button set, so icon flags may differ.
      EXPECT_EQ(box.type & MB_TYPEMASK, MB_OKCANCEL);
      // In the second round the WCELOAD window still exists, so this also shows that each routine
      // looks for its own class.
      EXPECT_EQ(box.owner, owner);
    }
  }
}

TEST_F(Palmsetup, WithoutTheInstallersWindowTheBoxHasNoOwner) {
  MakeWindow("SomeOtherClass");
  const WCHAR installer[] = {'W', 'C', 'E', 'L', 'O', 'A', 'D', 0};
  ASSERT_EQ(FindWindowW(installer, nullptr), nullptr); // also links the call the library imports
  compat::ScriptMessageBoxAnswers({IDOK});
  EXPECT_EQ(Find("DllRegisterServer")(), 0);
  auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, nullptr);
}
