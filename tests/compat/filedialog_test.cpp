// The file dialogs' stand-in: patterns, folder listings, the hook's messages and the
// answer written into the caller's buffer.
#include "temp_folder.h"
#include "win32/filedialog.h"

#include <gtest/gtest.h>

#include <cstring>

// A pattern list is split at semicolons, blanks after one are skipped, and case does not count.
// "*.*" also takes names without a dot, while an empty pattern matches nothing. The long run of
// a's has no c at its end, so a matcher that tries each way to share the letters among the stars
// has many to go through before it fails.
TEST(FileDialogPatterns, MatchLikeTheDialogsDo) {
  struct Case {
    const char *name, *pattern;
    bool matches;
  };
  const Case cases[] = {
      {"Setup.EXE", "*.exe", true},  {"setup.exe.txt", "*.exe", false}, {"readme", "*.*", true},
      {"a.txt", "*.exe;*.txt", true}, {"a.txt", "*.exe; *.txt", true},  {"abc.log", "a?c.*", true},
      {"ac.log", "a?c.*", false},     {"x", "", false},                 {"aaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*c", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(compat::MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FileDialogFolders, FoldersComeFirstEachByNameWithoutCase) {
  TempDrives drives;
  drives.Write("c/list/b.txt", "x");
  drives.Write("c/list/A.txt", "x");
  drives.Write("c/list/zed/inside.txt", "x");
  std::filesystem::create_directories(drives.root / "c/list/Mid");
  std::string order;
  // The folder was made as "list" and is asked for as "LIST", so the lookup must ignore case. The
  // file inside zed must not appear, as only one level is listed.
  for (const compat::FolderEntry &e : compat::ListFolder("C:\\LIST"))
    order += (e.folder ? "[" + e.name + "]" : e.name) + " ";
  EXPECT_EQ(order, "[Mid] [zed] A.txt b.txt ");
  // A missing folder and a drive that is not in the table both give an empty list, not an error.
  EXPECT_TRUE(compat::ListFolder("C:\\missing").empty());
  EXPECT_TRUE(compat::ListFolder("Q:\\").empty());
}

namespace {
std::vector<std::string> hookLog;
// The hook receives a child of the dialog box, so the CDM messages and the cancel command go to
// its parent.
UINT_PTR Hook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  HWND box = GetParent(dialog);
  if (message == WM_INITDIALOG) {
    SendMessageA(box, CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>("Take"));
    hookLog.push_back("init");
  } else if (message == WM_NOTIFY && reinterpret_cast<OFNOTIFYA *>(lParam)->hdr.code == CDN_FOLDERCHANGE) {
    char folder[16] = {};
    // The buffer holds 16 bytes: "C:\stop" fits, but the scripted path of 40 letters does not, and
    // the result that is then not positive is logged as "unreadable".
    LRESULT n = SendMessageA(box, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
    hookLog.push_back(n > 0 ? folder : "unreadable");
    if (std::strcmp(folder, "C:\\stop") == 0)
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  }
  return 0;
}
} // namespace

TEST(FileDialogAnswers, TheHookHearsTheFoldersAndMayEndTheDialog) {
  hookLog.clear();
  // Each answer lists the folders to visit, whether the dialog is accepted, and the chosen paths.
  // The first would be accepted with a file, but the hook cancels at "C:\stop", so the call fails
  // and "C:\never" is not reported.
  compat::ScriptFileDialogAnswers({{{"C:\\a", std::string(40, 'x'), "C:\\stop", "C:\\never"}, true, {"C:\\a\\f"}},
                                   {{"C:\\a"}, true, {"C:\\a", "f", "g"}}});
  char file[32] = "start.txt";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.Flags = OFN_ENABLEHOOK | OFN_ALLOWMULTISELECT;
  ofn.lpfnHook = &Hook;
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(hookLog, (std::vector<std::string>{"init", "C:\\a", "unreadable", "C:\\stop"}));
  // Zero tells a cancelled dialog from one that failed.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  ASSERT_TRUE(GetSaveFileNameA(&ofn));
  // Several files come back as the folder, then each name, with a NUL after each and one more at
  // the end: 10 bytes here. The length is given because a plain literal would stop at the first
  // NUL.
  EXPECT_EQ(std::string(file, 12), std::string("C:\\a\0f\0g\0\0", 10) + std::string(2, '\0'));
  auto shown = compat::ShownFileDialogs();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].okText, "Take");
  EXPECT_EQ(shown[0].initialName, "start.txt");
  EXPECT_FALSE(shown[0].save);
  EXPECT_TRUE(shown[1].save);
  compat::ScriptFileDialogAnswers({});
}

TEST(FileDialogAnswers, AStructureTooSmallOrNoAnswerFails) {
  OPENFILENAMEA ofn{};
  ofn.lStructSize = 20;
  // An answer is waiting, so the failure comes from the structure size; the second half turns this
  // round, with a proper size and no answer.
  compat::ScriptFileDialogAnswers({{{}, true, {"C:\\x"}}});
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_DIALOGFAILURE));
  compat::ScriptFileDialogAnswers({});
  ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_DIALOGFAILURE));
}
