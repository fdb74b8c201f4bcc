// Mancala in Gamehall headless with the data set: a person sows by clicking a pit and the
// computer answers, Ctrl+Z steps back, R resigns to the score dialog, the options page
// stores its choices, a saved game resumes and a damaged one is refused, and a whole game
// runs to its end; a saved game whose sowings fit only another number of stones than its
// saved options give is refused before anything changes. Pictures go to build/test-pictures/.
#include "mancala/MancalaBoard.h"
#include "mancala/MancalaRoom.h"
#include "mancala/MancalaScoreDialog.h"
#include "mancala/MancalaTexts.h"
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/GameSaver.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/RevengeButton.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/savedgamefile.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokevent.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
const int kMancala = 11;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

class MancalaInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    compat::SetCalendarClock([] { return int64_t{1767000000}; });
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }
  void TearDown() override { compat::SetCalendarClock({}); }

  uint8_t *Block() { return program_.shell()->GetMainPlayerGameSettings(kMancala); }

  void Open() {
    program_.shell()->StartGame(kMancala, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kMancala);
    ASSERT_NE(gMancalaRoom, nullptr);
    gMancalaRoom->CloseGettingStarted();
    program_.RunFrames(2);
    ASSERT_NE(gMancalaRoom->GetGame(), nullptr);
  }
  MancalaGame &Game() { return *gMancalaRoom->GetGame(); }

  bool ScoreShown() { return gMancalaRoom->GetScoreDialog() && gMancalaRoom->GetScoreDialog()->IsShown(); }

  bool RunUntilPerson(int limit = 60000) {
    for (int i = 0; i < limit; ++i) {
      if (ScoreShown() || Game().GetHumanMayAct() == 1)
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  // A click in the middle of a pit, as a person makes it.
  void ClickPit(int pit) {
    const mancala::PitGeometry &g = mancala::Pit(pit);
    InjectClick(Handle(), g.x + mancala::kBoardX, (g.top + g.bottom) / 2 + mancala::kBoardY);
    program_.RunFrames(2);
  }

  int FirstPit() {
    for (int p = 0; p < 6; ++p)
      if (Game().CountInPit(p) > 0)
        return p;
    return -1;
  }

  void Key(int key) {
    vokEvent event;
    event.type = kEventKeyTyped;
    event.key = static_cast<uint8_t>(key);
    gMancalaRoom->GetBoard()->HandleEvent(&event);
    program_.RunFrames(2);
  }

  void Snap(const char *name) {
    program_.RunFrames(1);
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  int Total() {
    int t = 0;
    for (int p = 0; p < 14; ++p)
      t += Game().CountInPit(p);
    return t;
  }

  GamehallSandbox program_;
};

TEST_F(MancalaInGamehall, AClickSowsTheComputerAnswersAndCtrlZStepsBack) {
  Open();
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Total(), 48);
  EXPECT_TRUE(gMancalaRoom->IsGameOver()) << "a fresh game is not in progress";
  Snap("mancala-start");
  EXPECT_TRUE(gMancalaRoom->GetBoard()->IsShown());
  for (const std::string &line : program_.DebugLines())
    EXPECT_EQ(line.find("failed to load"), std::string::npos) << line;
  std::vector<int> before;
  for (int p = 0; p < 14; ++p)
    before.push_back(Game().CountInPit(p));
  ClickPit(0);
  EXPECT_EQ(Game().moveCount, 1);
  EXPECT_EQ(Game().GetHumanMayAct(), 0);
  program_.RunFrames(3);
  Snap("mancala-sowing");
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_GT(Game().moveCount, 1) << "the computer answered";
  EXPECT_FALSE(gMancalaRoom->IsGameOver());
  EXPECT_EQ(Total(), 48);
  // The counts on the board follow the pits.
  for (int p = 0; p < 14; ++p)
    EXPECT_EQ(std::string(gMancalaRoom->GetBoard()->CountLabel(p)->GetText()), std::to_string(Game().CountInPit(p)));
  Snap("mancala-after-computer");
  Key(26);
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Game().moveCount, 0);
  std::vector<int> after;
  for (int p = 0; p < 14; ++p)
    after.push_back(Game().CountInPit(p));
  EXPECT_EQ(after, before);
  Snap("mancala-undone");
}

TEST_F(MancalaInGamehall, PressingAPitShowsItsHighlightAndLandingLetter) {
  Open();
  ASSERT_TRUE(RunUntilPerson());
  const mancala::PitGeometry &g = mancala::Pit(2);
  vokEvent press;
  press.type = kEventMousePressed;
  press.modifiers = mancala::kModLeft;
  press.x = g.x + mancala::kBoardX;
  press.y = g.top + mancala::kBoardY + 5;
  gMancalaRoom->GetBoard()->HandleEvent(&press);
  program_.RunFrames(1);
  EXPECT_TRUE(gMancalaRoom->GetBoard()->PitHighlight()->IsShown());
  EXPECT_STREQ(gMancalaRoom->GetBoard()->LandingLabel()->GetText(), "B"); // 4 stones from pit 2: the store
  Snap("mancala-pressed");
  vokEvent release = press;
  release.type = kEventMouseReleased;
  release.x = mancala::Pit(3).x + mancala::kBoardX; // over another pit: cancelled
  gMancalaRoom->GetBoard()->HandleEvent(&release);
  program_.RunFrames(1);
  EXPECT_EQ(Game().moveCount, 0);
  EXPECT_EQ(Game().GetHumanMayAct(), 1);
}

TEST_F(MancalaInGamehall, RResignsToTheScoreDialogAndOkStartsANewGame) {
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ClickPit(0);
  ASSERT_TRUE(RunUntilPerson());
  compat::ScriptMessageBoxAnswers({IDYES});
  Key('R');
  for (int i = 0; i < 600 && !ScoreShown(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(ScoreShown());
  EXPECT_NE(std::string(gMancalaRoom->GetScoreDialog()->GetResultText()).find("resigns"), std::string::npos);
  EXPECT_STREQ(gMancalaRoom->GetScoreDialog()->GetNameText(0), "Ada");
  Snap("mancala-resigned");
  EXPECT_EQ(ReadMancalaSettings(Block()).played, 1);
  gMancalaRoom->GetScoreDialog()->ButtonPressed(0);
  program_.RunFrames(5);
  EXPECT_EQ(gMancalaRoom->GetScoreDialog(), nullptr);
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Game().moveCount, 0);
}

TEST_F(MancalaInGamehall, FormatsAreFilledOnlyWithTheirOwnConversions) {
  EXPECT_EQ(mancalatext::FormatName("SID_MANCALA_WINS_FORMAT", "Ada"), "Ada wins!");
  EXPECT_EQ(mancalatext::FormatOf("SID_MANCALA_OF_FORMAT", 21, 48), "(21 of 48 stones)");
  // A text without the conversions the call brings is never given to printf.
  EXPECT_EQ(mancalatext::FormatName("SID_MANCALA_OF_FORMAT", "Ada"), "Ada");
  EXPECT_EQ(mancalatext::FormatOf("SID_MANCALA_WINS_FORMAT", 21, 48), "21 / 48");
}

TEST_F(MancalaInGamehall, TheOptionsPageShowsAndStoresTheOptions) {
  uint8_t *block = Block();
  ASSERT_NE(block, nullptr);
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ClickPit(0);
  ASSERT_TRUE(RunUntilPerson());
  gMancalaRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(2), 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 0);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(4), 0);
  Snap("mancala-options");
  gSettingsDialog->SetRadioChoice(2, 2);
  gSettingsDialog->SetRadioChoice(3, 1);
  EXPECT_FALSE(gMancalaRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  gSettingsDialog->SetRadioChoice(1, 2);
  EXPECT_TRUE(gMancalaRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  gSettingsDialog->SetRadioChoice(1, 1);
  const int moves = Game().moveCount;
  // The sandbox's person has no player file, so the seats' copies come back from the dialog
  // without game blocks: the options are checked as the dialog applies them.
  gMancalaRoom->ApplySettings(gSettingsDialog, SettingsDialog::kFirstGameId);
  const MancalaSettings s = ReadMancalaSettings(block);
  EXPECT_EQ(s.skill, 3);
  EXPECT_EQ(s.showCounts, 0);
  EXPECT_FALSE(Game().counts[0].shown) << "the counts follow the option at once";
  compat::ScriptMessageBoxAnswers({IDYES});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  EXPECT_EQ(Game().moveCount, moves) << "skill and counts never restart";
  EXPECT_FALSE(gMancalaRoom->IsGameOver());
}

TEST_F(MancalaInGamehall, ASavedGameResumesAndADamagedOneIsRefused) {
  Block()[2] = 5;
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ClickPit(2); // 5 stones from pit 2: on past the store, the turn passes
  ASSERT_TRUE(RunUntilPerson());
  ClickPit(FirstPit());
  ASSERT_TRUE(RunUntilPerson());
  std::vector<uint8_t> blob(static_cast<size_t>(gMancalaRoom->GetSaveDataSize()));
  ASSERT_EQ(blob.size(), 2016u);
  gMancalaRoom->GetSaveData(blob.data());
  std::vector<int> counts;
  for (int p = 0; p < 14; ++p)
    counts.push_back(Game().CountInPit(p));
  const int moves = Game().moveCount;
  // Another game, then the saved one back.
  gMancalaRoom->NewGame(true);
  EXPECT_EQ(Game().GetHumanMayAct(), 0);
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_EQ(Game().moveCount, 0);
  ASSERT_TRUE(gMancalaRoom->CheckSaveData(blob.data()));
  gMancalaRoom->SetSaveData(blob.data());
  EXPECT_FALSE(gMancalaRoom->RefusedLastSave());
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Game().moveCount, moves);
  EXPECT_EQ(Game().stoneTotal, 60);
  std::vector<int> restored;
  for (int p = 0; p < 14; ++p)
    restored.push_back(Game().CountInPit(p));
  EXPECT_EQ(restored, counts);
  Snap("mancala-restored");

  std::vector<uint8_t> damaged = blob;
  damaged[10] = 0xE8; // n 1000
  damaged[11] = 0x03;
  EXPECT_FALSE(gMancalaRoom->CheckSaveData(damaged.data()));
  gMancalaRoom->SetSaveData(damaged.data());
  EXPECT_TRUE(gMancalaRoom->RefusedLastSave());
  EXPECT_EQ(Game().moveCount, moves) << "a refused blob leaves the game as it was";
  ASSERT_TRUE(RunUntilPerson());
}

TEST_F(MancalaInGamehall, AWholeGameAgainstTheExpertEndsWithTheScoreDialog) {
  Block()[4] = 3;
  Block()[2] = 3;
  Open();
  int sowings = 0;
  while (sowings < 400) {
    ASSERT_TRUE(RunUntilPerson());
    if (ScoreShown())
      break;
    ClickPit(FirstPit());
    ++sowings;
  }
  ASSERT_TRUE(ScoreShown());
  EXPECT_EQ(Game().GetScore(0) + Game().GetScore(1), 36);
  Snap("mancala-score");
  const MancalaSettings s = ReadMancalaSettings(Block());
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.highScoreTotal, 36);
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}
} // namespace

namespace {
namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool Told(Shell &shell, const char *key) {
  for (const auto &box : compat::ShownMessageBoxes())
    if (box.text == shell.GetString(key))
      return true;
  return false;
}
} // namespace

// The stones per pit a restore lays out come from the saved options; the blob's own copy of
// the option is not read back. The check before the restore must use the same number: with
// sowings legal only for 6 stones and saved options of 3, nothing may change (not the
// options, the seats or the board) and the damaged-save box shows.
TEST_F(MancalaInGamehall, TheSowingsAreCheckedWithTheStonesTheSavedOptionsLayOut) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ClickPit(FirstPit());
  ASSERT_TRUE(RunUntilPerson());
  gMancalaRoom->OpenSaveRestoreDialog(true);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Split");
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program_.RunFrames(2);
  const fs::path file = program_.ProgramFolder() / "user0" / "manc0.sav";
  const int seats = program_.shell()->GetNumSeats();
  SavedGame saved;
  const std::vector<uint8_t> bytes = ReadBytes(file);
  ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), seats, saved));
  ASSERT_EQ(saved.blob.size(), 2016u);

  // Pit 0's six stones end in the store, so the bottom row sows again, from pit 1; with three
  // stones the turn passes after pit 0 and pit 1 is not the mover's.
  MancalaSaveBlock sixes = ReadMancalaSaveBlock(saved.blob.data());
  sixes.fresh = 0;
  sixes.humanMayAct = 0;
  sixes.count = 2;
  sixes.moves[0] = 0, sixes.moves[1] = 1, sixes.moves[2] = 0;
  const struct {
    const char *what;
    int blobStones, optionStones;
    bool restores;
  } cases[] = {
      {"the blob says 6, the saved options 3", 6, 3, false},
      {"the blob says 3, the saved options 6", 3, 6, true},
  };
  for (const auto &c : cases) {
    SavedGame file1 = saved;
    MancalaSaveBlock b = sixes;
    b.stonesPerPit = static_cast<int16_t>(c.blobStones);
    WriteMancalaSaveBlock(b, file1.blob.data());
    file1.block[2] = static_cast<uint8_t>(c.optionStones);
    if (file1.seats[1].kind == 1) // another computer: a restore that went ahead shows
      file1.seats[1].characterId = file1.seats[1].characterId % 30 + 1;
    const std::vector<uint8_t> encoded = EncodeSavedGame(file1);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(encoded.data()), static_cast<std::streamsize>(encoded.size()));

    const std::vector<uint8_t> blockBefore(Block(), Block() + 36);
    const int movesBefore = Game().moveCount, stonesBefore = Game().stoneTotal;
    std::vector<int> pitsBefore;
    for (int p = 0; p < 14; ++p)
      pitsBefore.push_back(Game().CountInPit(p));
    const int characterBefore = program_.shell()->GetSeatPlayer(1)->GetCharacterId();
    gMancalaRoom->OpenSaveRestoreDialog(false);
    ASSERT_TRUE(gSaveRestoreDialog && gSaveRestoreDialog->GetSelectedEntry()) << c.what;
    compat::ScriptMessageBoxAnswers({IDYES});
    const bool restored = program_.shell()->GetGameSaver()->RestoreSelected();
    gMancalaRoom->CloseSaveRestoreDialog();
    EXPECT_EQ(restored, c.restores) << c.what;
    EXPECT_EQ(Told(*program_.shell(), "SID_SHELL_SAVEDGAMEDAMAGED"), !c.restores) << c.what;
    if (c.restores) {
      EXPECT_EQ(Game().stoneTotal, 72) << c.what;
      EXPECT_EQ(Block()[2], 6) << c.what;
      continue;
    }
    EXPECT_EQ(std::vector<uint8_t>(Block(), Block() + 36), blockBefore) << c.what;
    EXPECT_EQ(program_.shell()->GetSeatPlayer(1)->GetCharacterId(), characterBefore) << c.what;
    EXPECT_EQ(Game().moveCount, movesBefore) << c.what;
    EXPECT_EQ(Game().stoneTotal, stonesBefore) << c.what;
    std::vector<int> pitsAfter;
    for (int p = 0; p < 14; ++p)
      pitsAfter.push_back(Game().CountInPit(p));
    EXPECT_EQ(pitsAfter, pitsBefore) << c.what;
  }
}

// The top seat's revenge button stands at (seat x - 26, seat y + 79), below the face; it and
// the plate (beside the face) leave every count label clear.
TEST_F(MancalaInGamehall, TheTopSeatsButtonStandsAtItsPlaceAndTheCountsStayClear) {
  Open();
  Character *top = program_.shell()->GetCharacter(1);
  ASSERT_NE(top, nullptr);
  const RevengeButton *button = top->GetRevengeButton();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsShown());
  EXPECT_EQ(button->GetX(), 61 - 26);
  EXPECT_EQ(button->GetY(), 0 + 79);
  const auto overlaps = [](const vokFeature *a, const vokFeature *b) {
    return a->GetLeft() < b->GetLeft() + b->GetWidth() && b->GetLeft() < a->GetLeft() + a->GetWidth() &&
           a->GetTop() < b->GetTop() + b->GetHeight() && b->GetTop() < a->GetTop() + a->GetHeight();
  };
  for (int pit = 0; pit < 14; ++pit) {
    const vokText *label = gMancalaRoom->GetBoard()->CountLabel(pit);
    if (!label || label->IsHidden())
      continue;
    EXPECT_FALSE(overlaps(button, label)) << "the button covers count " << pit;
    EXPECT_FALSE(overlaps(top->GetPlaque(), label)) << "the plate covers count " << pit;
  }
}
