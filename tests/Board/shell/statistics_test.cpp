/*
 * Tests the statistics dialog against real person files: it shows, clears and lays out numbers
 * while the tests read the files back. Each test calls Start first, since it builds the program,
 * the people and their wins. Won and Option read a fresh Player from the file, so they see what
 * was written, while Text sees what the dialog shows. Clearing only marks a game; button 0 writes
 * the marks and button 1 drops them.
 */
#include "shell/Player.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"
#include "saveshell.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const int kBackgammon = 1, kCheckers = 3;

class Statistics : public ::testing::Test {
protected:
  void Start(int room) {
    p = std::make_unique<SaveProgram>(room);
    // Only Ann gets a seat, number 0; with -1 Bob and cleo exist just as files.
    p->AddPerson(0, "Ann", 0);
    p->AddPerson(1, "Bob", -1);
    p->AddPerson(2, "cleo", -1);
    SetWon(0, kBackgammon, 5);
    SetWon(1, kBackgammon, 7);
    SetWon(1, kCheckers, 9);
    SetWon(0, kCheckers, 3);
  }
  void TearDown() override {
    // The dialog has to close while the program and its room still exist, so this comes before the
    // reset.
    if (gCurrentShellRoom)
      gCurrentShellRoom->CloseStatistics();
    p.reset();
  }
  // The first statistics byte of a person's block, in the file (and the seat when seated).
  void SetWon(int number, int game, uint8_t won) {
    Player player;
    std::string file = "user" + std::to_string(number) + ".log";
    ASSERT_TRUE(player.Read(file.c_str()));
    // A game's block has its options in the first half and its statistics in the second. For
    // Backgammon the first statistics byte is number 22.
    player.GetGameSettings(game)[p->shell().GetSettingsSize(game) / 2] = won;
    ASSERT_TRUE(player.Write());
    // Ann's seat holds its own copy of the block and would keep the old number without this second
    // read.
    if (number == 0)
      p->shell().GetMainPlayer()->Read(file.c_str());
  }
  int Won(int number, int game) {
    Player player;
    std::string file = "user" + std::to_string(number) + ".log";
    // -1 marks a file that can't be read, which no stored byte can equal.
    return player.Read(file.c_str()) ? player.GetGameSettings(game)[p->shell().GetSettingsSize(game) / 2] : -1;
  }
  int Option(int number, int game) {
    Player player;
    std::string file = "user" + std::to_string(number) + ".log";
    return player.Read(file.c_str()) ? player.GetGameSettings(game)[0] : -1;
  }
  StatisticsDialog *Open() {
    p->room().OpenStatistics();
    return gStatisticsDialog;
  }
  // A name that isn't in the list leaves the selection as it was.
  void Select(StatisticsDialog &dialog, const char *name) {
    for (int i = 0; i < dialog.GetList()->GetItemCount(); ++i)
      if (std::string(dialog.GetList()->GetItemTextAt(i)) == name)
        dialog.GetList()->SetSelection(i, true);
  }
  void Clear(StatisticsDialog &dialog) {
    // The answer must be waiting before the press, because the question is asked inside
    // ButtonPressed.
    compat::ScriptMessageBoxAnswers({IDYES});
    dialog.ButtonPressed(2);
  }
  // Row n has its label at id 2n + 1 and its value at 2n + 2, so id 2 is the value of row 0, the
  // number that SetWon stores.
  std::string Text(StatisticsDialog &dialog, int id) {
    vokText *text = dialog.GetText(id);
    return text ? text->GetText() : "(none)";
  }
  std::unique_ptr<SaveProgram> p;
};
} // namespace

TEST_F(Statistics, OpenedFromAGameItShowsThatGameForTheSignedInPerson) {
  Start(kCheckers);
  StatisticsDialog *dialog = Open();
  ASSERT_NE(dialog, nullptr);
  std::vector<std::string> names;
  for (int i = 0; i < dialog->GetList()->GetItemCount(); ++i)
    names.push_back(dialog->GetList()->GetItemTextAt(i));
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "cleo"})) << "sorted ignoring case";
  EXPECT_EQ(dialog->GetShownGame(), kCheckers);
  EXPECT_STREQ(dialog->GetSelectedItem()->GetText(), "Ann");
  EXPECT_EQ(dialog->GetDropListButton(StatisticsDialog::kGameList)->GetSelectedIndex(), 2) << "games 1 to 3";
  EXPECT_EQ(Text(*dialog, 2), "3");
  Select(*dialog, "Bob");
  EXPECT_EQ(Text(*dialog, 2), "9");
}

TEST_F(Statistics, OpenedElsewhereItShowsTheFirstListedGame) {
  Start(1000);
  // Room 1000 has no game to show, so the test makes the dialog itself; it must then also dispose
  // of it and clear the global.
  auto *dialog = new StatisticsDialog;
  gStatisticsDialog = dialog;
  dialog->CreateControls();
  EXPECT_EQ(dialog->GetShownGame(), kBackgammon);
  EXPECT_EQ(Text(*dialog, 2), "5");
  // The list reports a choice by the string resource of the game, not by its number or its place
  // in the list.
  dialog->DropListChanged(p->shell().Game(kCheckers).GetStringResource(), StatisticsDialog::kGameList);
  EXPECT_EQ(dialog->GetShownGame(), kCheckers);
  dialog->ShowGame(99); // out of range: the page stays
  EXPECT_EQ(dialog->GetShownGame(), kCheckers);
  dialog->Dispose();
  gStatisticsDialog = nullptr;
}

TEST_F(Statistics, RowsArePlacedByTheirNumber) {
  Start(kBackgammon);
  StatisticsDialog *dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->AddNumberRow(3, "Seven", 7);
  dialog->AddDecimalRow(4, "Average", 2.5, 100);
  dialog->AddNumberRowAt(5, "Wide", -3, 150);
  dialog->AddRow(6, nullptr, "x");
  dialog->AddRow(7, "label", nullptr);
  dialog->AddNumberRow(8, "Top", UINT32_MAX); // an unsigned count past the top of an int
  dialog->AddNumberRowAt(9, "Bottom", INT32_MIN, 150);
  // A row at a label width: the label at x 260 that wide, the value right after it and on to
  // 4 pixels short of the dialog's right edge.
  const int edge = dialog->GetWidth() - 4;
  // Rows are 20 pixels apart from y 100, so row 3 is at 160 and row 9 at 280. "Wide" has a label
  // width of 150: the label starts at 260 and the value at 260 + 150 = 410.
  const struct {
    int id;
    const char *text;
    int x, y, width;
  } cases[] = {{7, "Seven", 275, 160, 145},          {8, "7", 420, 160, 120},
               {9, "Average", 260, 180, 100},        {10, "2.50", 360, 180, edge - 360},
               {11, "Wide", 260, 200, 150},          {12, "-3", 410, 200, edge - 410},
               {18, "4294967295", 420, 260, 120},    {20, "-2147483648", 410, 280, edge - 410}};
  for (const auto &c : cases) {
    vokText *text = dialog->GetText(c.id);
    ASSERT_NE(text, nullptr) << c.id;
    EXPECT_STREQ(text->GetText(), c.text);
    EXPECT_EQ(text->GetLeft(), c.x) << c.id;
    EXPECT_EQ(text->GetTop(), c.y) << c.id;
    EXPECT_EQ(text->GetRect().right - text->GetRect().left, c.width) << c.id;
  }
  for (int id : {13, 14, 15, 16})
    EXPECT_EQ(dialog->GetText(id), nullptr) << "a row without a label or value adds nothing: " << id;
}

TEST_F(Statistics, ClearingWaitsForOkAndCancelForgetsIt) {
  Start(kBackgammon);
  StatisticsDialog *dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Select(*dialog, "Bob");
  Clear(*dialog);
  EXPECT_EQ(p->Captions(), std::vector<std::string>{"SID_SHELL_CLEARSTATS"});
  EXPECT_EQ(Text(*dialog, 2), "0") << "shown as cleared";
  EXPECT_EQ(Won(1, kBackgammon), 7) << "nothing written yet";
  // Button 1 cancels; the frame after it lets the dialog finish before the file is read.
  dialog->ButtonPressed(1);
  p->program.RunFrames(1);
  EXPECT_EQ(Won(1, kBackgammon), 7);

  // A new dialog starts without marks, so the cancelled one can't affect what is written below.
  dialog = Open();
  Select(*dialog, "Bob");
  Clear(*dialog);
  dialog->DropListChanged(p->shell().Game(kCheckers).GetStringResource(), StatisticsDialog::kGameList);
  EXPECT_EQ(Text(*dialog, 2), "9") << "Checkers is not marked";
  // Marks Checkers for Bob as well, so one OK has two of his games to write.
  Clear(*dialog);
  // The game shown stays Checkers when the person changes, so the refused question is about Ann's
  // Checkers.
  Select(*dialog, "Ann");
  compat::ScriptMessageBoxAnswers({IDNO});
  dialog->ButtonPressed(2);
  EXPECT_EQ(Text(*dialog, 2), "3") << "No marks nothing";
  Select(*dialog, "Bob");
  EXPECT_EQ(Text(*dialog, 2), "0") << "a marked game shows cleared again";
  dialog->ButtonPressed(0);
  p->program.RunFrames(1);
  EXPECT_EQ(Won(1, kBackgammon), 0);
  EXPECT_EQ(Won(1, kCheckers), 0);
  EXPECT_EQ(Option(1, kBackgammon), kBackgammon + 1) << "the options stay";
  EXPECT_EQ(Won(0, kCheckers), 3);
}

TEST_F(Statistics, ASeatedPersonsOwnPlayerIsCleared) {
  Start(kBackgammon);
  StatisticsDialog *dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Changed in the seat alone, so the value can reach the file only if the seat's own player is
  // saved. A copy read from the file would lose it.
  p->shell().GetMainPlayer()->GetGameSettings(kBackgammon)[0] = 42; // not yet in the file
  Clear(*dialog);
  dialog->ButtonPressed(0);
  p->program.RunFrames(1);
  // Byte 22 begins the statistics half, so the clearing has reached the seated player too and not
  // just the file.
  EXPECT_EQ(p->shell().GetMainPlayer()->GetGameSettings(kBackgammon)[22], 0);
  EXPECT_EQ(Won(0, kBackgammon), 0);
  EXPECT_EQ(Option(0, kBackgammon), 42) << "the seat's player was the one written";
}
