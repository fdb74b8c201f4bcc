/*
 * Opens the save and restore dialog in a running program and checks what it shows: the small
 * picture of the table, the date, the list of names and the help texts. The room opens the dialog,
 * and gSaveRestoreDialog points to it while it is open. Entries come from files on disk, so a test
 * that needs some saves them through the dialog first. Expected pixels and dates come from
 * ImageMagick and the date command, not from the program's own code.
 */
#include "platform/FrameBuffer.h"
#include "shell/BitmapFeature.h"
#include "shell/GameSaver.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "voklib/vokbutton.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokevent.h"
#include "voklib/voklistboxtext.h"
#include "win32/filetime.h"
#include "win32/msgbox.h"
#include "saveshell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace savedgame;

namespace {
class SaveDialog : public ::testing::Test {
protected:
  void SetUp() override {
    // These two are static and outlive a test, so each test sets them again before it builds a
    // program.
    SaveRoom::blobSize = 160;
    SaveRoom::hasSaveData = true;
    p = std::make_unique<SaveProgram>();
    p->AddPerson(0, "Ann", 0);
    p->SeatComputer(1, 13);
  }
  void TearDown() override { p.reset(); }
  SaveRestoreDialog *Open(bool save) {
    p->room().OpenSaveRestoreDialog(save);
    return gSaveRestoreDialog;
  }
  // A good save has already closed the dialog, hence the check. The frame is run in both cases.
  void Close() {
    if (gSaveRestoreDialog)
      p->room().CloseSaveRestoreDialog();
    p->program.RunFrames(1);
  }
  void Save(const char *name) {
    SaveRestoreDialog *dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    dialog->SetEditBoxText(0, name);
    dialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    Close();
  }
  // Sends the key straight to the edit box, so that each character has the effect of typing.
  // SetEditBoxText puts in a whole name at once.
  void Type(SaveRestoreDialog &dialog, uint8_t key) {
    vokEvent event;
    event.type = kEventKeyTyped;
    event.key = key;
    dialog.GetEditBox(0)->OnKey(&event);
  }
  std::vector<std::string> Entries(SaveRestoreDialog &dialog) {
    std::vector<std::string> names;
    for (int i = 0; i < dialog.GetList()->GetItemCount(); ++i)
      names.push_back(dialog.GetList()->GetItemTextAt(i));
    return names;
  }
  std::string Text(SaveRestoreDialog &dialog, int id) { return dialog.GetText(id)->GetText(); }
  std::unique_ptr<SaveProgram> p;
};

// Returns the output without its line end, so that it can be compared with a text of the dialog.
// If the command cannot be started the result is empty.
std::string CommandOutput(const std::string &command) {
  std::string out;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
    out.pop_back();
  return out;
}

// Aims at the middle of the rectangle, so a test needs no coordinates of its own for a control.
vokEvent MoveOver(const vokFeature *feature) {
  vokEvent event;
  event.type = kEventMouseMoved;
  event.x = (feature->GetRect().left + feature->GetRect().right) / 2;
  event.y = (feature->GetRect().top + feature->GetRect().bottom) / 2;
  return event;
}
} // namespace

// The picture is the table a third of its size, point-sampled from each 3 x 3 block's
// top-left pixel (ImageMagick's sampling point 10 % into the block); the dialog is not in it.
TEST_F(SaveDialog, ThePictureIsTheTableAtAThirdWithoutTheDialog) {
  p->program.RunFrames(2);
  // The reference has to be taken before the dialog opens, because afterwards the dialog covers
  // part of the table.
  const std::string table = p->program.SavePicture("save-dialog-table");
  SaveRestoreDialog *dialog = Open(true);
  ASSERT_NE(dialog, nullptr);
  const std::string sampled = table + ".rgb";
  ASSERT_EQ(std::system(("convert '" + table + "' -crop 636x480+0+0 +repage -define sample:offset=10 -sample 212x160! rgb:'" +
                         sampled + "'")
                            .c_str()),
            0);
  std::ifstream in(sampled, std::ios::binary);
  std::vector<uint8_t> rgb((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(rgb.size(), 212u * 160u * 3u);
  const uint8_t *picture = dialog->GetPicture()->GetPictureBytes();
  // Counts differing pixels instead of checking each one, so a mismatch gives one number and not
  // up to 33920 messages. The picture stores blue, green, red and a fourth byte that is not
  // compared, while the sampled file stores red, green, blue.
  int differing = 0;
  for (size_t i = 0; i < 212u * 160u; ++i)
    differing += picture[i * 4] != rgb[i * 3 + 2] || picture[i * 4 + 1] != rgb[i * 3 + 1] ||
                 picture[i * 4 + 2] != rgb[i * 3];
  EXPECT_EQ(differing, 0);
  p->program.RunFrames(2);
  p->program.SavePicture("save-dialog");
  FrameBuffer *frame = p->program.frameBuffer();
  // The dialog shows the picture at (334, 62) of itself.
  const int x = dialog->GetLeft() + 334 + 100, y = dialog->GetTop() + 62 + 50;
  const uint32_t shown = frame->GetPixel(x, y);
  // Pixel (100, 50) of the picture: 50 whole rows down, then 100 pixels of 4 bytes each.
  const uint8_t *at = picture + 50 * kPictureRowBytes + 100 * 4;
  EXPECT_EQ(shown & 0xFFFFFF, static_cast<uint32_t>(at[0] | at[1] << 8 | at[2] << 16));
  Close();
}

TEST_F(SaveDialog, TheDateIsTheFilesLastWriteInLocalTime) {
  Save("dated");
  // The first time is 17:13 on November 14, 2023 in winter time. The second is just after noon,
  // which must read 12 and PM. The third is the last second of 2023 in UTC but already 05:29 on
  // January 1, 2024 at 5:30 ahead.
  const struct {
    const char *zone;
    int64_t seconds;
  } cases[] = {{"EST5EDT,M3.2.0,M11.1.0", 1700000000}, {"UTC0", 1688212800 + 45}, {"IST-5:30", 1704067199}};
  for (const auto &c : cases) {
    setenv("TZ", c.zone, 1);
    // A FILETIME counts steps of 100 nanoseconds from 1601. The added constant is the distance
    // from there to 1970, and the sum is then split into two 32-bit halves.
    int64_t ticks = c.seconds * 10000000 + 116444736000000000ll;
    FILETIME time{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    ASSERT_TRUE(compat::SetFileLastWriteTime("C:\\Program\\user0\\Backg0.sav", time));
    SaveRestoreDialog *dialog = Open(false);
    ASSERT_NE(dialog, nullptr);
    const std::string expected = CommandOutput(std::string("LC_ALL=C TZ='") + c.zone + "' date -d @" +
                                     std::to_string(c.seconds) + " +'%a %b %d, %Y, %I:%M%p'");
    EXPECT_EQ(Text(*dialog, SaveRestoreDialog::kDateText), expected) << c.zone;
    EXPECT_EQ(Text(*dialog, SaveRestoreDialog::kSavedOnText), "SID_SHELL_SAVEDON_COLON");
    EXPECT_EQ(Text(*dialog, SaveRestoreDialog::kNameText), "dated");
    Close();
  }
  // TZ applies to the whole process and would otherwise carry over into later tests.
  unsetenv("TZ");
}

TEST_F(SaveDialog, TypingANameSelectsItsEntryAndClickingCopiesIt) {
  for (const char *name : {"Gamma", "beta", "Alpha"})
    Save(name);
  SaveRestoreDialog *dialog = Open(true);
  ASSERT_NE(dialog, nullptr);
  // A plain byte order would put the lower-case beta behind Gamma.
  EXPECT_EQ(Entries(*dialog), (std::vector<std::string>{"Alpha", "beta", "Gamma"})) << "by name, not number";
  EXPECT_EQ(dialog->GetSelectedEntry(), nullptr);
  for (uint8_t key : {'B', 'E', 'T'})
    Type(*dialog, key);
  EXPECT_EQ(dialog->GetSelectedEntry(), nullptr);
  // The typed BETA now equals a whole entry when case is ignored. The shorter BET selected
  // nothing, so a mere beginning does not count.
  Type(*dialog, 'A');
  ASSERT_NE(dialog->GetSelectedEntry(), nullptr);
  EXPECT_STREQ(dialog->GetSelectedEntry()->GetText(), "beta");
  EXPECT_NE(Text(*dialog, SaveRestoreDialog::kDateText), "");
  EXPECT_EQ(Text(*dialog, SaveRestoreDialog::kSavedOnText), "SID_SHELL_SAVEDON_COLON");
  EXPECT_EQ(Text(*dialog, SaveRestoreDialog::kNameText), "beta");
  EXPECT_STREQ(dialog->GetTypedName(), "beta") << "the selected entry's name";
  // BETAX matches no entry, so the selection goes and the three texts that describe it must be
  // emptied with it.
  Type(*dialog, 'X');
  EXPECT_EQ(dialog->GetSelectedEntry(), nullptr);
  for (int id : {SaveRestoreDialog::kDateText, SaveRestoreDialog::kSavedOnText, SaveRestoreDialog::kNameText})
    EXPECT_EQ(Text(*dialog, id), "") << id;
  dialog->GetList()->SetSelection(2, true);
  EXPECT_STREQ(dialog->GetTypedName(), "Gamma");
  Close();
}

TEST_F(SaveDialog, RolloverHelpByMode) {
  // Restoring needs at least one game to open the dialog, and the list needs a row to point at.
  Save("one");
  for (bool save : {true, false}) {
    SaveRestoreDialog *dialog = Open(save);
    ASSERT_NE(dialog, nullptr);
    // Save mode uses the texts 1 to 5 and restore mode 6 to 10, in the same order of controls. The
    // fifth control is the edit box when saving and the Delete button when restoring.
    const struct {
      const vokFeature *control;
      const char *key;
    } cases[] = {
        {dialog->GetButton(0), save ? "SID_SHELL_SAVEGAME_ROLLOVER1" : "SID_SHELL_SAVEGAME_ROLLOVER6"},
        {dialog->GetButton(1), save ? "SID_SHELL_SAVEGAME_ROLLOVER2" : "SID_SHELL_SAVEGAME_ROLLOVER7"},
        {dialog->GetList()->GetRow(0), save ? "SID_SHELL_SAVEGAME_ROLLOVER3" : "SID_SHELL_SAVEGAME_ROLLOVER8"},
        {dialog->GetPicture(), save ? "SID_SHELL_SAVEGAME_ROLLOVER4" : "SID_SHELL_SAVEGAME_ROLLOVER9"},
        {save ? static_cast<vokFeature *>(dialog->GetEditBox(0)) : dialog->GetButton(2),
         save ? "SID_SHELL_SAVEGAME_ROLLOVER5" : "SID_SHELL_SAVEGAME_ROLLOVER10"},
    };
    for (const auto &c : cases) {
      ASSERT_NE(c.control, nullptr) << c.key;
      vokEvent event = MoveOver(c.control);
      dialog->GetHelpBox()->HandleEvent(&event);
      EXPECT_STREQ(dialog->GetHelpBox()->GetHelpText()->GetText(), c.key);
    }
    // A point away from the controls must clear the text that the last control left behind.
    vokEvent nowhere;
    nowhere.type = kEventMouseMoved;
    nowhere.x = 600;
    nowhere.y = 5;
    dialog->GetHelpBox()->HandleEvent(&nowhere);
    EXPECT_STREQ(dialog->GetHelpBox()->GetHelpText()->GetText(), "");
    EXPECT_EQ(dialog->GetButton(2) != nullptr, !save) << "Delete only to restore";
    Close();
  }
}
