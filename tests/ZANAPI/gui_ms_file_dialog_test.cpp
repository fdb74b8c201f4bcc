// File dialogs on scripted answers: the structure handed to the platform, results with one
// and several files, cancelling, the OK caption and choosing a folder through the hook.
#include "ZANAPI/GUI/MSFileDialog.h"
#include "GuiWidgetTestUtil.h"

using namespace gui_test;

namespace {
// Checks what MSFileDialog passes to the platform's file dialog and how it reads the answer, with
// no window shown. Each test queues scripted answers; a DoDialog call takes the next one and
// leaves a record of the request, which Shown returns. An answer lists the folders reported to the
// hook, whether the dialog was confirmed, and the names placed in the buffer. The script is shared
// by all tests, so the fixture empties it at the end.
struct FileDialogFixture : ::testing::Test {
  ~FileDialogFixture() override { compat::ScriptFileDialogAnswers({}); }
  static std::vector<std::string> Files(const MSFileDialog &d) {
    std::vector<std::string> out;
    for (const GUIString &f : d.files)
      out.push_back(f.ToStdString());
    return out;
  }
  static compat::FileDialogRecord Shown() {
    auto shown = compat::ShownFileDialogs();
    // With nothing shown yet an empty record comes back, so a test fails on its expectations
    // instead of reading the end of an empty list.
    return shown.empty() ? compat::FileDialogRecord{} : shown.back();
  }
};
} // namespace

TEST_F(FileDialogFixture, OpenDialogsNeedAnExistingFileAndSaveDialogsDoNot) {
  // Answers are used in order: the first for the open dialog, the second for the save dialog.
  compat::ScriptFileDialogAnswers({{{}, true, {"C:\\a.exe"}}, {{}, true, {"C:\\b.exe"}}});
  SmartPtr<MSFileDialog> open = new MSFileDialog(false);
  open->SetTitle("Find the program");
  open->AddFilter("*.exe", "Programs");
  open->AddFilter("*.*", "All files");
  open->SetInitialDir("C:\\Games");
  ASSERT_TRUE(open->DoDialog(nullptr));
  EXPECT_EQ(open->GetFile().ToStdString(), "C:\\a.exe");
  compat::FileDialogRecord r = Shown();
  EXPECT_FALSE(r.save);
  // The exact comparison also shows that no hook and no multiple selection are requested by
  // default, and that keeping the current directory is.
  EXPECT_EQ(r.flags, DWORD(OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR));
  EXPECT_EQ(r.title, "Find the program");
  EXPECT_EQ(r.initialFolder, "C:\\Games");
  ASSERT_EQ(r.filters.size(), 2u);
  // AddFilter takes the pattern first and the description second; the record must not have them
  // swapped.
  EXPECT_EQ(r.filters[0].description, "Programs");
  EXPECT_EQ(r.filters[0].pattern, "*.exe");
  EXPECT_EQ(r.filters[1].pattern, "*.*");

  SmartPtr<MSFileDialog> save = new MSFileDialog(true);
  save->overwritePrompt = 1;
  // Takes away the one flag that both kinds of dialog would otherwise share besides OFN_EXPLORER.
  save->SetNoChangeDir(false);
  ASSERT_TRUE(save->DoDialog(nullptr));
  EXPECT_TRUE(Shown().save);
  EXPECT_EQ(Shown().flags, DWORD(OFN_EXPLORER | OFN_OVERWRITEPROMPT));
}

TEST_F(FileDialogFixture, SeveralFilesJoinTheFolderWithASlashAndOneIsItsFullPath) {
  // In the first answer the folder comes first and the names follow. In the second the only entry
  // is already a full path and must not be taken for a folder.
  compat::ScriptFileDialogAnswers({{{}, true, {"C:\\dir", "a", "b"}}, {{}, true, {"C:\\dir\\only.txt"}}});
  SmartPtr<MSFileDialog> d = new MSFileDialog(false);
  d->multipleSelection = 1;
  ASSERT_TRUE(d->DoDialog(nullptr));
  EXPECT_EQ(Files(*d), (std::vector<std::string>{"C:\\dir/a", "C:\\dir/b"}));
  EXPECT_EQ(Shown().flags & OFN_ALLOWMULTISELECT, DWORD(OFN_ALLOWMULTISELECT));
  ASSERT_TRUE(d->DoDialog(nullptr));
  // The same object ran twice, and nothing of the first result is left.
  EXPECT_EQ(Files(*d), (std::vector<std::string>{"C:\\dir\\only.txt"}));
}

TEST_F(FileDialogFixture, ACancelledOrImpossibleDialogGivesNothing) {
  compat::ScriptFileDialogAnswers({{{}, true, {"C:\\x"}}, {{}, false, {}}});
  SmartPtr<MSFileDialog> d = new MSFileDialog(false);
  ASSERT_TRUE(d->DoDialog(nullptr));
  EXPECT_FALSE(d->DoDialog(nullptr)); // each run starts by clearing the last result
  EXPECT_TRUE(d->files.empty());
  EXPECT_EQ(d->GetFile().ToStdString(), "");
  // A cancel and a failure both return false; an error code of 0 is what marks the cancel.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_FALSE(d->DoDialog(nullptr)); // no answer and no chooser: the platform call fails
  EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_DIALOGFAILURE));
}

TEST_F(FileDialogFixture, AnInitialNameIsCutToTheBufferAndAChoiceTooLongFails) {
  compat::ScriptFileDialogAnswers({{{}, true, {std::string(9000, 'n')}}});
  SmartPtr<MSFileDialog> d = new MSFileDialog(true);
  d->initialFile = std::string(9000, 'i');
  EXPECT_FALSE(d->DoDialog(nullptr));
  // 0x1FFF is 8191, one less than 8192, which leaves room for the terminating null.
  EXPECT_EQ(Shown().initialName.size(), 0x1FFFu);
  // The scripted choice of 9000 characters does not fit either, but it is refused rather than cut,
  // since a shortened path would name another file.
  EXPECT_EQ(CommDlgExtendedError(), DWORD(FNERR_BUFFERTOOSMALL));
}

TEST_F(FileDialogFixture, TheHookCaptionsTheOkButtonOnlyWhenAsked) {
  compat::ScriptFileDialogAnswers({{{}, true, {"C:\\a"}}, {{}, true, {"C:\\a"}}});
  SmartPtr<MSFileDialog> d = new MSFileDialog(false);
  d->okText = "Use";
  ASSERT_TRUE(d->DoDialog(nullptr));
  EXPECT_EQ(Shown().okText, "Use");
  EXPECT_TRUE(Shown().flags & OFN_ENABLEHOOK);
  // The flags are worked out anew for each run, so the hook of the previous run does not stay on.
  d->okText = "";
  ASSERT_TRUE(d->DoDialog(nullptr));
  EXPECT_FALSE(Shown().flags & OFN_ENABLEHOOK);
}

TEST_F(FileDialogFixture, ChoosingAFolder) {
  struct Case {
    const char *what;
    compat::FileDialogAnswer answer;
    bool result;
    std::string file;
  };
  // A folder is chosen either by being reported twice in a row, which ignores the names and keeps
  // the backslashes, or by confirming a file, whose folder is returned with forward slashes. So
  // C:\Games\Old\run.exe gives C:/Games/Old. The overlong folders are equal too, yet must not
  // count as a repeat.
  const Case cases[] = {
      {"the same folder reported twice ends the dialog with it",
       {{"C:\\Games", "C:\\Games\\Old", "C:\\Games\\Old"}, true, {"C:\\ignored"}}, true, "C:\\Games\\Old"},
      {"OK on a file gives its folder", {{"C:\\Games"}, true, {"C:\\Games\\Old\\run.exe"}}, true, "C:/Games/Old"},
      {"folders too long to read are no reports, not a second click",
       {{"C:\\Games", std::string(300, 'x'), std::string(300, 'x')}, true, {"C:\\Games\\run.exe"}}, true, "C:/Games"},
      {"a cancel after moving about gives nothing", {{"C:\\Games", "C:\\"}, false, {}}, false, ""},
  };
  for (const Case &c : cases) {
    // Each case replaces the script and uses a new dialog, so no folder reported earlier can pass
    // for a repeat.
    compat::ScriptFileDialogAnswers({c.answer});
    SmartPtr<MSFileDialog> d = new MSFileDialog(false);
    d->chooseFolder = 1;
    d->multipleSelection = 1; // the folder alone, whatever else the buffer held
    EXPECT_EQ(d->DoDialog(nullptr), c.result) << c.what;
    EXPECT_EQ(d->GetFile().ToStdString(), c.file) << c.what;
    EXPECT_LE(d->files.size(), 1u) << c.what;
  }
}
