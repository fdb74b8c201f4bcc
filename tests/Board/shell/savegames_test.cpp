/*
 * Saves, lists, restores and deletes games through the dialog and checks the files on disk byte by
 * byte. A save takes a number from 0 to 99 and becomes BackgN.sav in the person's folder; the list
 * then offers those files that fit the person, the game and the room. Restoring reads the file
 * again, so it can still fail after the game was listed. Message boxes are answered from a script
 * that is set before each action, and their recorded texts tell one refusal from another. The
 * room's fill value marks the saved state, which shows whose data a file holds.
 */
#include "common/LittleEndian.h"
#include "shell/BitmapFeature.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokevent.h"
#include "win32/files.h"
#include "win32/handles.h"
#include "win32/msgbox.h"
#include "win32/writefaults.h"
#include "saveshell.h"
#include "twoprocesses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;
using namespace savedgame;

namespace {
class SavedGames : public ::testing::Test {
protected:
  void SetUp() override {
    SaveRoom::blobSize = 160;
    SaveRoom::hasSaveData = true;
    p = std::make_unique<SaveProgram>();
    p->AddPerson(0, "Ann", 0);
    p->SeatComputer(1, 13);
  }
  void TearDown() override {
    // Ends an injected write failure even when a test stopped before doing so itself.
    compat::InjectWriteFailure(ERROR_SUCCESS);
    p.reset();
  }
  SaveRestoreDialog *Open(bool save) {
    p->room().OpenSaveRestoreDialog(save);
    return gSaveRestoreDialog;
  }
  // Saves under that name with the answers given to the boxes; true when the dialog closed.
  bool Save(const char *name, std::vector<int> answers = {}) {
    // The result tells only whether the dialog closed by itself. A refused save leaves it open,
    // and it is then closed here so that the next call can open a new one.
    SaveRestoreDialog *dialog = Open(true);
    EXPECT_NE(dialog, nullptr);
    if (!dialog)
      return false;
    dialog->SetEditBoxText(0, name);
    // Setting the script also starts a new record of boxes, so Texts and Captions afterwards show
    // this save alone.
    compat::ScriptMessageBoxAnswers(std::move(answers));
    dialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    bool closed = gSaveRestoreDialog == nullptr;
    if (!closed)
      p->room().CloseSaveRestoreDialog();
    p->program.RunFrames(1);
    return closed;
  }
  std::vector<std::string> Listed() {
    SaveRestoreDialog *dialog = Open(false);
    std::vector<std::string> names;
    // With nothing to list no dialog opens, and the result is an empty list.
    for (int i = 0; dialog && i < dialog->GetList()->GetItemCount(); ++i)
      names.push_back(dialog->GetList()->GetItemTextAt(i));
    if (gSaveRestoreDialog)
      p->room().CloseSaveRestoreDialog();
    p->program.RunFrames(1);
    return names;
  }
  // Restores the entry of that name with the answers given to the boxes; `beforeOk` runs
  // while the dialog is open.
  bool Restore(const char *name, std::vector<int> answers = {}, const std::function<void()> &beforeOk = {}) {
    SaveRestoreDialog *dialog = Open(false);
    // False comes back here as well when no game is listed, so tests of a refusal also check the
    // box that was shown.
    if (!dialog)
      return false;
    int entry = dialog->FindEntry(name);
    EXPECT_GE(entry, 0) << name;
    dialog->GetList()->SetSelection(entry, true);
    // Runs after the list was read and the entry selected, so a file changed here is one the
    // dialog still offers.
    if (beforeOk)
      beforeOk();
    compat::ScriptMessageBoxAnswers(std::move(answers));
    bool ok = p->shell().GetGameSaver()->RestoreSelected();
    p->room().CloseSaveRestoreDialog();
    p->program.RunFrames(1);
    return ok;
  }
  std::vector<uint8_t> File(int number) { return p->Bytes("user0\\Backg" + std::to_string(number) + ".sav"); }
  bool Exists(int number) { return fs::exists(p->Host("user0\\Backg" + std::to_string(number) + ".sav")); }
  std::unique_ptr<SaveProgram> p;
};

void PutSeat(std::vector<uint8_t> &file, int seat, uint8_t kind, int32_t character, const char *name,
             const char *player) {
  // In a seat record the kind is at 0, the character at 4, the name at 8 and the player file at
  // 60. Zeroing the record first also terminates both texts, which are copied without their final
  // zero.
  uint8_t *record = file.data() + kHeaderBytes + seat * kSeatBytes;
  std::memset(record, 0, kSeatBytes);
  record[0] = kind;
  PutLE32(record + 4, static_cast<uint32_t>(character));
  std::memcpy(record + 8, name, std::strlen(name));
  std::memcpy(record + 60, player, std::strlen(player));
}
} // namespace

TEST_F(SavedGames, ABackgammonSaveByteForByte) {
  p->SeatComputer(3, 7);
  uint8_t *block = p->shell().GetMainPlayer()->GetGameSettings(1);
  for (int i = 0; i < 44; ++i)
    block[i] = static_cast<uint8_t>(100 + i);
  SaveRestoreDialog *dialog = Open(true);
  ASSERT_NE(dialog, nullptr);
  // Copied now, because the OK press below closes the dialog that holds the picture.
  std::vector<uint8_t> picture(dialog->GetPicture()->GetPictureBytes(),
                               dialog->GetPicture()->GetPictureBytes() + kPictureBytes);
  dialog->SetEditBoxText(0, "Evening game");
  dialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  EXPECT_EQ(gSaveRestoreDialog, nullptr) << "a good save closes the dialog";
  p->program.RunFrames(1);

  std::vector<uint8_t> file = File(0);
  ASSERT_EQ(file.size(), 136370u);
  std::vector<uint8_t> expected(136370, 0);
  // Byte 0 is the game id, the name starts at 1 and the picture at 22. The picture takes 212 * 160
  // * 4 = 135680 bytes, so the seats start at 135702.
  expected[0] = 1;
  std::memcpy(&expected[1], "Evening game", 12);
  std::memcpy(&expected[22], picture.data(), picture.size());
  char name13[52] = {}, name7[52] = {};
  p->shell().CopyCharacterName(13, name13, sizeof name13);
  p->shell().CopyCharacterName(7, name7, sizeof name7);
  // Seat 2 is empty and gets no call here: its record must be all zeros. A person is written with
  // character -1, a computer with an empty player file.
  PutSeat(expected, 0, 2, -1, "Ann", "user0.log");
  PutSeat(expected, 1, 1, 13, name13, "");
  PutSeat(expected, 3, 1, 7, name7, "");
  // Four seats of 114 bytes make the 456. From there come 4 + 44 bytes of settings block and 4 +
  // 160 bytes of room state, which ends the file at 136370.
  size_t at = 135702 + 456;
  PutLE32(&expected[at], 44);
  for (int i = 0; i < 44; ++i)
    expected[at + 4 + i] = static_cast<uint8_t>(100 + i);
  PutLE32(&expected[at + 48], 160);
  // The state counts up from the room's fill value, here 1, so its last byte is 1 + 159 = 160.
  // Later tests tell saves apart by this.
  for (int i = 0; i < 160; ++i)
    expected[at + 52 + i] = static_cast<uint8_t>(1 + i);
  EXPECT_TRUE(file == expected);
  EXPECT_FALSE(fs::exists(p->Host("user0\\Backg0.sav.new")));
  EXPECT_EQ(Listed(), std::vector<std::string>{"Evening game"});
}

TEST_F(SavedGames, ANewNameTakesTheFirstNumberWithNoFile) {
  ASSERT_TRUE(Save("zero"));
  ASSERT_TRUE(Save("one"));
  ASSERT_TRUE(Save("two"));
  // Leaves a gap between 0 and 2, which the next new name must fill instead of going on with 3.
  fs::remove(p->Host("user0\\Backg1.sav"));
  ASSERT_TRUE(Save("again"));
  EXPECT_TRUE(Exists(1));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"again", "two", "zero"}));
}

TEST_F(SavedGames, ATakenNameAsksBeforeItOverwrites) {
  ASSERT_TRUE(Save("Match"));
  // Changes the state to be saved, so the last byte shows whether the file was overwritten: 160
  // before, 50 + 159 = 209 after.
  p->room().fill = 50;
  EXPECT_FALSE(Save("MATCH", {IDNO})) << "No keeps the dialog open";
  EXPECT_EQ(p->Captions(), std::vector<std::string>{"SID_SHELL_DUPLICATEGAMENAME"});
  EXPECT_FALSE(Exists(1));
  EXPECT_EQ(File(0).back(), 160) << "unchanged";
  // Names are compared without regard to case, so this goes to the existing number 0 and not to a
  // new file.
  EXPECT_TRUE(Save("match", {IDYES}));
  EXPECT_FALSE(Exists(1));
  EXPECT_EQ(File(0).back(), static_cast<uint8_t>(50 + 159)) << "overwritten";
  EXPECT_EQ(Listed(), std::vector<std::string>{"Match"}) << "the name as typed first";
}

TEST_F(SavedGames, EmptyNameAndAHundredGamesAreRefused) {
  EXPECT_FALSE(Save(""));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_MUSTNAMEGAME"});
  ASSERT_TRUE(Save("g0"));
  std::vector<uint8_t> file = File(0);
  for (int n = 1; n < 100; ++n) {
    std::string name = "g" + std::to_string(n);
    // Copies the terminating zero too. Only the name differs between the hundred files, so all of
    // them are listed.
    std::memcpy(&file[1], name.c_str(), name.size() + 1);
    p->PutBytes("user0\\Backg" + std::to_string(n) + ".sav", file);
  }
  EXPECT_FALSE(Save("one more"));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_TOOMANYSAVEDGAMES"});
  EXPECT_EQ(p->Captions(), std::vector<std::string>{"SID_SHELL_SAVEGAME"});
}

TEST_F(SavedGames, AllNumbersTakenByUnlistedFilesOverwritesNone) {
  ASSERT_TRUE(Save("mine"));
  std::vector<uint8_t> theirs = File(0);
  // With Bob in seat 0 these files belong to somebody else and are not listed. The list is empty
  // although no number is free, so a limit based on the list alone would not stop the save.
  PutSeat(theirs, 0, 2, -1, "Bob", "user1.log");
  for (int n = 0; n < 100; ++n)
    p->PutBytes("user0\\Backg" + std::to_string(n) + ".sav", theirs);
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(Save("new"));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_TOOMANYSAVEDGAMES"});
  for (int n = 0; n < 100; ++n)
    EXPECT_TRUE(File(n) == theirs) << n;
}

TEST_F(SavedGames, TheListShowsOnlyThePersonsSoundGamesThatTheRoomAccepts) {
  ASSERT_TRUE(Save("good"));
  const std::vector<uint8_t> good = File(0);
  // Each case changes one seat of a good file. Cases for seat 0 test whose game it is, where the
  // name must match in case too, and cases for seat 2 test whether the record is sound.
  const struct {
    const char *what;
    uint8_t kind;
    int32_t character;
    const char *name, *file;
    int seat;
  } cases[] = {
      {"another person", 2, -1, "Bob", "user0.log", 0},
      {"a name in another case", 2, -1, "ann", "user0.log", 0},
      {"a computer first", 1, 13, "Ann", "", 0},
      {"kind 4", 4, 0, "x", "", 2},
      {"character 33", 1, 33, "x", "", 2},
      {"character -1", 1, -1, "x", "", 2},
      {"the guest's file", 2, -1, "Guest", "guest.bin", 2},
      {"user100.log", 2, -1, "Bo", "user100.log", 2},
      {"a path", 2, -1, "Bo", "..\\user1.log", 2},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> bad = good;
    PutSeat(bad, c.seat, c.kind, c.character, c.name, c.file);
    // Stored as number 5 beside the good number 0, so a wrongly accepted file would appear as a
    // second entry.
    p->PutBytes("user0\\Backg5.sav", bad);
    EXPECT_EQ(Listed(), std::vector<std::string>{"good"}) << c.what;
  }
  p->room().refusedFile = "Backg0";
  EXPECT_TRUE(Listed().empty()) << "the room refuses the path";
  p->room().refusedFile.clear();
  // One byte short of the 456 bytes of seats.
  p->PutBytes("user0\\Backg5.sav", std::vector<uint8_t>(good.begin(), good.begin() + kHeaderBytes + 455));
  EXPECT_EQ(Listed(), std::vector<std::string>{"good"}) << "a cut seat record";
}

// Every restore that is refused says so with the damaged-game box and hands nothing back: a
// file that is gone or is another game's by the time OK is pressed (such a file is not
// listed), and a settings block the game refuses.
TEST_F(SavedGames, EveryRefusedRestoreIsTold) {
  ASSERT_TRUE(Save("mine"));
  const std::vector<uint8_t> mine = File(0);
  std::vector<uint8_t> checkers = mine;
  // Byte 0 is the game id. The rest of the file stays as it was.
  checkers[0] = SaveProgram::kCheckers;
  p->PutBytes("user0\\Backg0.sav", checkers);
  EXPECT_TRUE(Listed().empty()) << "another game's file";
  const struct {
    const char *what;
    std::function<void()> beforeOk;
  } cases[] = {
      {"another game's file", [&] { p->PutBytes("user0\\Backg0.sav", checkers); }},
      {"a file gone", [&] { fs::remove(p->Host("user0\\Backg0.sav")); }},
      {"a block the game refuses", [&] { p->shell().Game(1).refusesSettings = true; }},
  };
  // Each round puts the good file back first, or the entry could not be listed and selected. The
  // refusal set by the last case is not cleared, so a case added after it would run with that
  // refusal still in force.
  for (const auto &c : cases) {
    p->PutBytes("user0\\Backg0.sav", mine);
    EXPECT_FALSE(Restore("mine", {}, c.beforeOk)) << c.what;
    EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_SAVEDGAMEDAMAGED"}) << c.what;
  }
  EXPECT_TRUE(p->room().restored.empty());
  EXPECT_TRUE(p->shell().Game(1).applied.empty());
}

TEST_F(SavedGames, RestoreGivesBackTheSeatsTheOptionsAndTheState) {
  p->AddPerson(4, "Cleo", 2);
  p->room().fill = 9;
  ASSERT_TRUE(Save("three"));
  // Seats 1 and 2 are changed after the save, so the values checked below can only come from the
  // file.
  p->SeatComputer(1, 3);
  p->shell().GetSeatPlayer(2)->Reset(2, kEmptySeat);
  p->room().gameOver = true;
  ASSERT_TRUE(Restore("three"));
  EXPECT_TRUE(p->Captions().empty()) << "a finished game is given up without asking";
  ASSERT_EQ(p->room().restored.size(), 1u);
  EXPECT_EQ(p->room().restored[0][0], 9);
  EXPECT_EQ(p->room().restored[0][159], static_cast<uint8_t>(9 + 159));
  EXPECT_EQ(p->shell().GetSeatPlayer(1)->GetCharacterId(), 13);
  EXPECT_STREQ(p->shell().GetPlayerName(2), "Cleo");
  EXPECT_STREQ(p->shell().GetSeatPlayer(2)->GetFileName(), "user4.log");
  EXPECT_NE(p->shell().GetSeatPlayer(2)->GetCharacter(), nullptr);
  EXPECT_EQ(p->shell().GetGameSaver()->GetPlayerCount(), 3);
  EXPECT_EQ(p->shell().GetMainPlayer()->GetSettings()->playersWanted[1], 3);
  EXPECT_EQ(p->shell().Game(1).applied.size(), 1u);

  p->room().gameOver = false;
  // A game still in play is given up only after a question, and No must leave the state as it is.
  EXPECT_FALSE(Restore("three", {IDNO}));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_CONFIRMRESTORE"});
  EXPECT_EQ(p->room().restored.size(), 1u);
  EXPECT_TRUE(Restore("three", {IDYES}));
  EXPECT_EQ(p->room().restored.size(), 2u);
}

TEST_F(SavedGames, AChangedSizeIsRefusedAndChangesNothing) {
  ASSERT_TRUE(Save("old"));
  // The file holds 160 bytes of state but the room now expects 150.
  SaveRoom::blobSize = 150;
  EXPECT_FALSE(Restore("old"));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_RESTORECHANGESIZE"});
  SaveRoom::hasSaveData = false; // without save data any stored blob is taken
  EXPECT_TRUE(Restore("old"));
  SaveRoom::hasSaveData = true;
  SaveRoom::blobSize = 160;
  std::vector<uint8_t> file = File(0);
  PutLE32(&file[kHeaderBytes + 456], 40); // the block shrank: 4 bytes more come as the blob size
  // Dropping four bytes of the block makes the file agree with its new count of 40. It differs
  // from the game's 44 bytes, so the box speaks of a changed size and not of damage.
  file.erase(file.begin() + static_cast<long>(kHeaderBytes + 456 + 4), file.begin() + static_cast<long>(kHeaderBytes + 456 + 8));
  p->PutBytes("user0\\Backg0.sav", file);
  EXPECT_FALSE(Restore("old"));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_RESTORECHANGESIZE"});
  // The one restore and the one applied block come from the accepted attempt in the middle. Both
  // refusals added nothing.
  EXPECT_EQ(p->room().restored.size(), 1u);
  EXPECT_EQ(p->shell().Game(1).applied.size(), 1u);
}

TEST_F(SavedGames, AGonePersonIsReplacedOrTheSaveDeleted) {
  p->AddPerson(4, "Cleo", 2);
  ASSERT_TRUE(Save("with Cleo"));
  // Cleo's player file is gone while the save still names it. The room accepts a substitute here,
  // so a computer takes seat 2 and the save stays.
  fs::remove(p->Host("user4.log"));
  ASSERT_TRUE(Restore("with Cleo"));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_REPLACINGDELETEDPLAYER"});
  EXPECT_EQ(p->KindAt(2), kComputerPlayer);
  EXPECT_GE(p->shell().GetSeatPlayer(2)->GetCharacterId(), 0);
  EXPECT_TRUE(Exists(0));

  // From here on the room takes no substitute, so a missing person makes the restore fail.
  p->room().refusesSubstitute = true;
  // A folder under that name makes reading fail without the file being missing. Only a person who
  // is really gone may cost the save, so this error must keep it.
  fs::create_directory(p->Host("user4.log")); // there, but no file that can be read
  EXPECT_FALSE(Restore("with Cleo"));
  ASSERT_EQ(p->Texts().size(), 1u);
  EXPECT_NE(p->Texts()[0].find("user4.log"), std::string::npos) << p->Texts()[0];
  EXPECT_TRUE(Exists(0)) << "kept while the file cannot be read";
  EXPECT_EQ(p->room().restored.size(), 1u);
  fs::remove(p->Host("user4.log"));

  // Now the file is truly missing and nobody may step in, so the save can no longer be played and
  // is deleted.
  EXPECT_FALSE(Restore("with Cleo"));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_RESTOREDELETEDPLAYER"});
  EXPECT_EQ(p->Captions(), std::vector<std::string>{"SID_SHELL_PLAYERDELETED"});
  EXPECT_FALSE(Exists(0));
  EXPECT_EQ(p->room().restored.size(), 1u);
}

TEST_F(SavedGames, ARenamedPersonCountsAsGone) {
  p->AddPerson(4, "Cleo", 2);
  ASSERT_TRUE(Save("renamed"));
  // Writes the same user4.log under another name. The file is there, but the name in the save no
  // longer matches it.
  p->AddPerson(4, "Clea", -1);
  ASSERT_TRUE(Restore("renamed"));
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_REPLACINGDELETEDPLAYER"});
  EXPECT_EQ(p->KindAt(2), kComputerPlayer);
}

TEST_F(SavedGames, EveryCutOfTheFileIsRefusedWithoutAChange) {
  ASSERT_TRUE(Save("whole"));
  const std::vector<uint8_t> whole = File(0);
  const size_t seats = kHeaderBytes + 456;
  // The cuts fall at the end of the seats, inside the block's size, before and inside its 44
  // bytes, before and inside the blob's size, and one byte before the end. The seats stay whole,
  // so the game is still listed and it is the restore that must refuse.
  for (size_t cut : {seats, seats + 3, seats + 4, seats + 47, seats + 48, seats + 51, whole.size() - 1}) {
    p->PutBytes("user0\\Backg0.sav", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(cut)));
    EXPECT_FALSE(Restore("whole")) << cut;
    EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_SAVEDGAMEDAMAGED"}) << cut;
  }
  std::vector<uint8_t> huge = whole;
  PutLE32(&huge[seats + 48], 0xFFFFFFF0u);
  p->PutBytes("user0\\Backg0.sav", huge);
  // Without save data the room does not compare sizes, so only the check against the end of the
  // file can refuse this one.
  SaveRoom::hasSaveData = false;
  EXPECT_FALSE(Restore("whole")) << "a blob size past the end";
  EXPECT_TRUE(p->room().restored.empty());
  EXPECT_TRUE(p->shell().Game(1).applied.empty());
}

TEST_F(SavedGames, AFailedWriteSaysSoAndKeepsTheOldFile) {
  ASSERT_TRUE(Save("kept"));
  const std::vector<uint8_t> old = File(0);
  // Makes the new state differ from the old, so an overwritten file could not pass for the kept
  // one.
  p->room().fill = 77;
  compat::InjectWriteFailure(ERROR_DISK_FULL);
  EXPECT_FALSE(Save("kept", {IDYES}));
  compat::InjectWriteFailure(ERROR_SUCCESS);
  EXPECT_TRUE(File(0) == old);
  EXPECT_FALSE(fs::exists(p->Host("user0\\Backg0.sav.new")));
  // The first box is the question about overwriting, the second reports the failure and names the
  // file.
  ASSERT_EQ(p->Texts().size(), 2u);
  EXPECT_NE(p->Texts()[1].find("Backg0.sav"), std::string::npos) << p->Texts()[1];
}

// Two copies of the program signed in as one person, saving into one folder at once: no
// save replaces another and each copy is told only of its own result.
TEST_F(SavedGames, TwoCopiesSavingAtOnceEachKeepEveryGame) {
  // Twice 50 games take exactly the hundred numbers there are, so a larger value would make saves
  // fail for lack of a number.
  const int kEach = 50;
  const int failures = RunInTwoProcesses([&](int copy) {
    int failed = 0;
    for (int k = 0; k < kEach; ++k) {
      // Copy 0 saves the games 0 to 49 and copy 1 the games 50 to 99, so no name is used twice and
      // no save should ask about overwriting.
      const int game = copy * kEach + k;
      p->room().fill = static_cast<uint8_t>(1 + game);
      const bool saved = Save(("Game " + std::to_string(game)).c_str());
      failed += saved && p->Texts().empty() ? 0 : 1;
    }
    return failed;
  });
  ASSERT_EQ(failures, 0) << "every save of both copies succeeded without a box";
  int files = 0;
  for (const fs::directory_entry &entry : fs::directory_iterator(p->Host("user0"))) {
    EXPECT_EQ(entry.path().extension(), ".sav") << "no temporary file is left: " << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 2 * kEach);
  ASSERT_EQ(Listed().size(), static_cast<size_t>(2 * kEach));
  // The first byte of each state is the game's number plus one. A file that one copy had
  // overwritten with the other's data would show here.
  for (int game = 0; game < 2 * kEach; ++game) {
    SCOPED_TRACE(game);
    ASSERT_TRUE(Restore(("Game " + std::to_string(game)).c_str()));
    EXPECT_EQ(p->room().restored.back()[0], static_cast<uint8_t>(1 + game)) << "its own state";
  }
}

TEST_F(SavedGames, DeletingTheSelectedGame) {
  // Saved in this order b gets number 0 and a number 1, while the list shows a first. The Exists
  // calls below follow the numbers.
  ASSERT_TRUE(Save("b"));
  ASSERT_TRUE(Save("a"));
  SaveRestoreDialog *dialog = Open(false);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->GetSelectedEntry()->GetText(), "a") << "the first entry is selected";
  compat::ScriptMessageBoxAnswers({IDNO});
  dialog->ButtonPressed(SaveRestoreDialog::kDeleteButton);
  EXPECT_TRUE(Exists(1));
  compat::ScriptMessageBoxAnswers({IDYES});
  dialog->ButtonPressed(SaveRestoreDialog::kDeleteButton);
  EXPECT_FALSE(Exists(1));
  EXPECT_EQ(p->Captions(), std::vector<std::string>{"SID_GENERIC_DELETE"});
  // The dialog stays open while a game is left, and the selection moves on to that game.
  ASSERT_EQ(gSaveRestoreDialog, dialog);
  EXPECT_STREQ(dialog->GetSelectedEntry()->GetText(), "b");
  compat::ScriptMessageBoxAnswers({IDYES});
  dialog->ButtonPressed(SaveRestoreDialog::kDeleteButton);
  EXPECT_FALSE(Exists(0));
  EXPECT_EQ(gSaveRestoreDialog, nullptr) << "the last one closes the dialog";
  p->program.RunFrames(1);
  // Starts a new record of boxes, so the text below comes from the attempt to open the dialog with
  // no games left.
  compat::ScriptMessageBoxAnswers({});
  EXPECT_EQ(Open(false), nullptr);
  EXPECT_EQ(p->Texts(), std::vector<std::string>{"SID_SHELL_NOSAVEDGAMES"});
}
