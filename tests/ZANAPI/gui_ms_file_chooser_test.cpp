// The toolkit's own file chooser behind the file dialogs: listing by filter, folders and
// drives, names typed or picked, the checks before a choice, several files, and a folder
// chosen through the hook.
#include "ZANAPI/GUI/MSFileChooser.h"
#include "ZANAPI/GUI/MSFileDialog.h"
#include "ZANAPI/GUI/MSMessageBox.h"
#include "GuiImageTestUtil.h"
#include "GuiMSTestUtil.h"
#include "win32/files.h"
#include "win32/window.h"

using namespace gui_test;

namespace {
// Runs the toolkit's file chooser in a modal loop over a temporary folder that stands in for drive
// C. DoDialog does not return until the dialog ends, so each test queues steps beforehand and the
// window manager calls them one at a time while the dialog is up. A step works the chooser's
// controls as a user would, and one of them confirms or cancels. What was chosen is read from the
// MSFileDialog afterwards. Effects that arrive as events are checked in the step after the one
// that caused them.
struct ChooserFixture : ModalFixture {
  TempFolder disk{"chooser"};
  ChooserFixture() {
    std::filesystem::create_directories(disk.path / "sub");
    for (const char *name : {"a.txt", "b.txt", "c.exe", "sub/d.txt", "sub/e.txt"})
      WriteFile(disk / name, {'x'});
    // With a single drive in the table, the folder list ends in exactly one drive row.
    compat::SetDriveTable({{'C', disk.path.string(), DRIVE_FIXED}});
  }
  // The drive table is not part of the fixture and would otherwise still point at this test's
  // folder in the next one.
  ~ChooserFixture() override { compat::SetDriveTable({}); }
  // Runs the dialog; each step gets the chooser that is up at that moment.
  bool Run(MSFileDialog &d, std::vector<std::function<void(MSFileChooser &)>> steps) {
    for (auto &step : steps)
      manager->steps.push_back([this, step](MSWindow &) {
        // Looked up when the step runs, because the chooser does not exist yet when the steps are
        // queued.
        auto *chooser = dynamic_cast<MSFileChooser *>(manager->GetModalComponent());
        // Ends this step only, before a null chooser is used.
        ASSERT_TRUE(chooser);
        step(*chooser);
      });
    return d.DoDialog(parent.Get());
  }
  static std::vector<std::string> Names(std::initializer_list<const char *> names) { return {names.begin(), names.end()}; }
};

void Ok(MSFileChooser &c) { c.okButton->Activate(); }
// Replaces whatever the box held and confirms it, like typing a name and pressing OK.
void Name(MSFileChooser &c, const char *name) {
  c.nameBox->SetText(name, false);
  Ok(c);
}
void Press(MSWindow &w, int key) { ModalFixture::Key(w, key); }
} // namespace

TEST_F(ChooserFixture, TheFilterPicksTheFilesAndFoldersComeWithTheDrives) {
  SmartPtr<MSFileDialog> d = new MSFileDialog(false);
  d->AddFilter("*.txt", "Texts");
  d->AddFilter("*.exe", "Programs");
  d->SetInitialDir("C:\\");
  d->okText = "Pick";
  EXPECT_TRUE(Run(*d, {[](MSFileChooser &c) {
                  EXPECT_EQ(c.FolderRows(), Names({"sub", "C:\\"})); // no way up from a root
                  // The first filter added is the active one, so c.exe is left out.
                  EXPECT_EQ(c.FileRows(), Names({"a.txt", "b.txt"}));
                  EXPECT_EQ(c.okButton->label->GetText().ToStdString(), "Pick");
                  c.NextFilter();
                  EXPECT_EQ(c.FileRows(), Names({"c.exe"}));
                  EXPECT_EQ(c.filterButton->label->GetText().ToStdString(), "Programs");
                  c.OpenFolder("C:\\sub");
                  // Below the root the way up appears, and the drive stays listed.
                  EXPECT_EQ(c.FolderRows(), Names({"..", "C:\\"}));
                  c.OpenFolder("..");
                  EXPECT_EQ(c.GetFolder(), "C:\\");
                  // The name is taken relative to the open folder, so the steps above must have
                  // returned to the root, where c.exe lies.
                  Name(c, "c.exe");
                }}));
  EXPECT_EQ(d->GetFile().ToStdString(), "C:\\c.exe");
}

// The name box opens holding the initial name, selected: the name typed replaces it.
TEST_F(ChooserFixture, TheInitialNameIsSelectedSoTheNameTypedReplacesIt) {
  SmartPtr<MSFileDialog> d = new MSFileDialog(true);
  d->SetInitialDir("C:\\");
  d->initialFile = "a.txt";
  EXPECT_TRUE(Run(*d, {[](MSFileChooser &c) {
                  EXPECT_EQ(c.nameBox->GetText().ToStdString(), "a.txt");
                  EXPECT_TRUE(c.nameBox->HasFlag(Component::HasFocus));
                  EXPECT_EQ(c.nameBox->GetSelectionStart(), 0);
                  // The selection covers all five characters of "a.txt", so the injected text
                  // replaces the name instead of adding to it.
                  EXPECT_EQ(c.nameBox->GetSelectionEnd(), 5);
                  // The text goes through the window's input and shows up in the box only by the
                  // next step.
                  compat::InjectText(static_cast<MSWindow *>(c.GetWindow())->GetHandle(), "new.txt");
                },
                [](MSFileChooser &c) {
                  EXPECT_EQ(c.nameBox->GetText().ToStdString(), "new.txt");
                  Ok(c);
                }}));
  // No such file exists, which a save dialog accepts.
  EXPECT_EQ(d->GetFile().ToStdString(), "C:\\new.txt");
}

TEST_F(ChooserFixture, AMissingFileIsReportedAndCancelGivesNothing) {
  SmartPtr<MSFileDialog> d = new MSFileDialog(false);
  d->SetInitialDir("C:\\");
  auto chooser = [this] { return dynamic_cast<MSFileChooser *>(manager->GetModalComponent()); };
  bool reported = false;
  // Set directly instead of through Run, which expects a chooser in every step; the second step
  // here meets a message box.
  manager->steps = {[&](MSWindow &) { Name(*chooser(), "nothere.txt"); },
                    [&](MSWindow &box) {
                      reported = dynamic_cast<MSMessageBox *>(manager->GetModalComponent()) != nullptr;
                      Press(box, VK_RETURN);
                    },
                    [&](MSWindow &) {
                      // Closing the report must bring the chooser back, not end the dialog.
                      ASSERT_TRUE(chooser());
                      chooser()->cancelButton->Activate();
                    }};
  EXPECT_FALSE(d->DoDialog(parent.Get()));
  EXPECT_TRUE(reported);
  EXPECT_TRUE(d->files.empty());
}

TEST_F(ChooserFixture, ReplacingAFileIsAskedFirst) {
  SmartPtr<MSFileDialog> d = new MSFileDialog(true);
  d->overwritePrompt = 1;
  d->SetInitialDir("C:\\");
  auto chooser = [this] { return dynamic_cast<MSFileChooser *>(manager->GetModalComponent()); };
  // Four steps in strict order: the name raises the question, No returns to the chooser, OK asks
  // again with the name still in the box, and Yes ends the dialog.
  manager->steps = {[&](MSWindow &) { Name(*chooser(), "a.txt"); },
                    [](MSWindow &box) { Press(box, VK_ESCAPE); }, // No
                    [&](MSWindow &) {
                      ASSERT_TRUE(chooser()) << "No keeps the chooser open";
                      Ok(*chooser());
                    },
                    [](MSWindow &box) { Press(box, VK_RETURN); }}; // Yes
  EXPECT_TRUE(d->DoDialog(parent.Get()));
  EXPECT_EQ(d->GetFile().ToStdString(), "C:\\a.txt");
}

TEST_F(ChooserFixture, SeveralSelectedFilesAreChosenTogether) {
  SmartPtr<MSFileDialog> d = new MSFileDialog(false);
  d->multipleSelection = 1;
  d->SetInitialDir("C:\\sub");
  EXPECT_TRUE(Run(*d, {[](MSFileChooser &c) {
                  MultiListArea &rows = *c.fileList->GetList();
                  for (int i = 0; i < 2; ++i) { // as a press with Control marks the rows
                    rows.ItemAt(i)->selected = 1;
                    // The row's flag alone would not tell the list; this call makes the change
                    // known and leads to the event that fills the name box.
                    rows.SetSelected(rows.ItemAt(i), true, true);
                  }
                },
                [](MSFileChooser &c) { // the selection's event has arrived
                  // Several names are each quoted and separated by a space, so the box can carry
                  // them all to the OK button.
                  EXPECT_EQ(c.nameBox->GetText().ToStdString(), "\"d.txt\" \"e.txt\"");
                  Ok(c);
                }}));
  ASSERT_EQ(d->files.size(), 2u);
  // With several files the folder and each name are joined by a slash, as with the platform's
  // dialog.
  EXPECT_EQ(d->files[0].ToStdString(), "C:\\sub/d.txt");
  EXPECT_EQ(d->files[1].ToStdString(), "C:\\sub/e.txt");
}

TEST_F(ChooserFixture, AFolderIsChosenByConfirmingItWithoutAName) {
  SmartPtr<MSFileDialog> d = new MSFileDialog(false);
  d->chooseFolder = 1;
  d->SetInitialDir("C:\\");
  EXPECT_TRUE(Run(*d, {[](MSFileChooser &c) {
                  c.OpenFolder("C:\\sub");
                  // Opening the folder reported it once and OK without a name reports it again.
                  // Two equal reports in a row are the sign that the folder is chosen.
                  Ok(c); // the same folder reported again: the hook takes it
                }}));
  EXPECT_EQ(d->GetFile().ToStdString(), "C:\\sub");
  // The two are the parent window and the chooser, which has already given its result.
  EXPECT_EQ(manager->GetOpenWindowCount(), 2) << "the chooser's window closes at the next processing";
  manager->ProcessEvents();
  EXPECT_EQ(manager->GetOpenWindowCount(), 1);
}
