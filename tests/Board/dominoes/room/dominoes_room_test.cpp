// Dominoes in Gamehall headless with the data set: the room opens from the shell with one to
// three computers, the person picks by clicks and plays by move records through whole
// hands to the score dialog in every variation, saves resume and damaged saves are
// refused. Pictures of the deal, a spinner layout and the score dialog go to
// build/test-pictures/.
#include "dominoes/DScoreDialog.h"
#include "dominoes/DominoesDisplay.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/DominoesRoomInterface.h"
#include "shell/shelltypes.h"
#include "dominoes/DominoesTexts.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/Board/dominoes/room/frame_checks.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/Board/boardshell/page_checks.h"
#include "tests/testshell/png.h"
#include "voklib/vokrect.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
const int kDominoes = 7;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

class DominoesInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    // The pile's generator is seeded from the calendar clock: fixed, by the run's seed.
    const char *seed = std::getenv("VOK_TEST_SEED");
    const int64_t offset = seed ? std::atoll(seed) : 0;
    compat::SetCalendarClock([offset] { return int64_t{1767000000} + offset; });
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  void Configure(int variation, int players, int skill, int bones = 7) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kDominoes);
    ASSERT_NE(block, nullptr);
    DominoesSettings s = ReadDominoesSettings(block);
    s.variation = static_cast<int16_t>(variation);
    s.branchCount = variation >= dom::kSebastopol ? 4 : 2;
    s.skill = skill;
    s.bonesInHand = static_cast<int16_t>(bones);
    s.startWithHighest = variation == dom::kSebastopol;
    WriteDominoesSettings(s, block);
    program_.shell()->GetMainPlayer()->GetSettings()->playersWanted[kDominoes] = static_cast<uint8_t>(players);
  }

  void Open() {
    program_.shell()->StartGame(kDominoes, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kDominoes);
    ASSERT_NE(roomDom, nullptr);
    // The getting-started page may be up: closed, so the frames run the game.
    roomDom->CloseGettingStarted();
    program_.RunFrames(2);
    ASSERT_NE(roomDom->theTable, nullptr);
  }

  DominoesTable &Table() { return *roomDom->theTable; }

  // Frames until the person may act or the score dialog is up.
  bool RunUntilPerson(int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
      if (roomDom->GetScoreDialog() && roomDom->GetScoreDialog()->IsShown())
        return true;
      if (Table().IsHumanMayAct() && !roomDom->GetDisplay()->IsFlying())
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  // The person's move as a record: pick, open, play the first bone that fits, draw, pass.
  void PersonActs() {
    DominoesTable &t = Table();
    DomPlayer *hand = t.GetCurrentHand();
    if (!t.IsDealComplete()) {
      t.PostMove(dom::GMD_PICK, t.Pile().At(0)->GetNumber(), -1);
      return;
    }
    if (t.IsFirstPlay()) {
      Bone *lead = t.GetStartWithHighest() ? hand->HighestDoublet() : hand->BoneAt(0);
      t.PostMove(dom::GMD_PLAY, lead->GetNumber(), -1);
      return;
    }
    for (Bone *bone : hand->List())
      for (int b = 0; b < 4; ++b)
        if (t.Layout().Branch(b).Accepts(*bone, false)) {
          t.PostMove(dom::GMD_PLAY, bone->GetNumber(), b);
          return;
        }
    if (t.CanDraw()) {
      t.PostMove(dom::GMD_DRAW, t.Boneyard().front()->GetNumber(), -1);
      return;
    }
    roomDom->HandleMenuCommand(dom::kPassMenuItem, 0);
  }

  void Snap(const char *name) {
    program_.RunFrames(1);
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // Plays hands until the first score dialog; false when the table stops waiting for anyone.
  bool PlayToScoreDialog(const char *dealPicture = nullptr, const char *layoutPicture = nullptr) {
    bool dealt = false;
    for (int actions = 0; actions < 3000; ++actions) {
      if (!RunUntilPerson())
        return false;
      if (roomDom->GetScoreDialog() && roomDom->GetScoreDialog()->IsShown())
        return true;
      if (dealPicture && !dealt && Table().IsDealComplete()) {
        Snap(dealPicture);
        dealt = true;
      }
      if (layoutPicture && Table().GetSpinner() >= 0 && Table().Layout().Size() >= 4) {
        Snap(layoutPicture);
        layoutPicture = nullptr;
      }
      PersonActs();
    }
    return false;
  }

  void TearDown() override { compat::SetCalendarClock({}); }

  GamehallSandbox program_;
};
} // namespace

TEST_F(DominoesInGamehall, APersonPicksByClickingThePile) {
  Configure(dom::kDraw, 2, 2);
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_FALSE(Table().IsDealComplete());
  DomPlayer *person = Table().Hand(0);
  const int before = person->Size();
  // The topmost bone of the heap under its centre.
  Bone *top = nullptr;
  for (Bone *b : Table().Pile().List())
    if (!top || b->GetPriority() > top->GetPriority())
      top = b;
  ASSERT_NE(top, nullptr);
  const int cx = (top->GetCornerX(0) + top->GetCornerX(2)) / 2, cy = (top->GetCornerY(0) + top->GetCornerY(2)) / 2;
  ASSERT_EQ(roomDom->GetDisplay()->BoneAt(cx, cy), top);
  InjectClick(Handle(), cx, cy);
  program_.RunFrames(2);
  EXPECT_EQ(person->Size(), before + 1);
  EXPECT_FALSE(Table().IsGameUntouched()) << "a picked bone starts the game";
}

TEST_F(DominoesInGamehall, FivesHandToTheScoreDialogWithPictures) {
  Configure(dom::kFives, 2, 3);
  Open();
  ASSERT_TRUE(PlayToScoreDialog("dominoes-fives-deal", "dominoes-fives-spinner"));
  DScoreDialog *dialog = roomDom->GetScoreDialog();
  EXPECT_NE(std::string(dialog->GetTitleText()), "");
  EXPECT_EQ(dialog->GetRowY(0), 81);
  EXPECT_EQ(dialog->GetRowY(1), 156);
  // The etched separator: its shadow at priority 5 over its light at 4; the winner's
  // picture at 4.
  std::vector<std::pair<int, int>> separators;
  for (int i = 0; i < dialog->GetCastSize(); ++i)
    if (auto *rect = dynamic_cast<vokRect *>(dialog->GetCastMember(i)); rect && rect->GetHeight() == 1)
      separators.emplace_back(rect->GetTop(), rect->GetPriority());
  std::sort(separators.begin(), separators.end());
  EXPECT_EQ(separators, (std::vector<std::pair<int, int>>{{232, 5}, {233, 4}}));
  ASSERT_NE(dialog->GetWinnerPicture(), nullptr);
  EXPECT_EQ(dialog->GetWinnerPicture()->GetPriority(), 4);
  Snap("dominoes-score-dialog");
  // OK goes on to the next hand (or the next match).
  vokButton *ok = nullptr;
  for (int i = 0; i < 3 && !ok; ++i)
    ok = dialog->GetButton(-1);
  ASSERT_NE(ok, nullptr);
  ok->DoClick();
  program_.RunFrames(3);
  EXPECT_EQ(roomDom->GetScoreDialog(), nullptr);
}

TEST_F(DominoesInGamehall, EveryVariationPlaysAHandWithOneToThreeComputers) {
  struct Case {
    int variation, players, skill, bones;
  };
  for (const Case c : {Case{dom::kBlock, 3, 1, 5}, Case{dom::kDraw, 4, 2, 5}, Case{dom::kSebastopol, 4, 3, 7},
                       Case{dom::kFives, 2, 1, 7}}) {
    Configure(c.variation, c.players, c.skill, c.bones);
    Open();
    EXPECT_EQ(Table().GetNumPlayers(), c.players) << "variation " << c.variation;
    ASSERT_TRUE(PlayToScoreDialog()) << "variation " << c.variation;
    int bones = 0;
    for (int s = 0; s < 4; ++s)
      bones += Table().Hand(s)->Size();
    EXPECT_EQ(bones + Table().Layout().Size() + Table().Boneyard().size() + Table().Pile().Size(), 28u);
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(roomDom, nullptr);
  }
}

TEST_F(DominoesInGamehall, ASavedGameResumesAndADamagedOneIsRefused) {
  Configure(dom::kDraw, 2, 2);
  Open();
  // Into the play: the deal and a few moves.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(RunUntilPerson());
    PersonActs();
  }
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_TRUE(Table().IsDealComplete());
  std::vector<uint8_t> blob(static_cast<size_t>(roomDom->GetSaveDataSize()));
  ASSERT_EQ(blob.size(), 1292u);
  roomDom->GetSaveData(blob.data());
  std::vector<int> hand;
  for (Bone *b : Table().Hand(0)->List())
    hand.push_back(b->GetNumber());
  const int layout = Table().Layout().Size();

  roomDom->SetSaveData(blob.data());
  EXPECT_FALSE(roomDom->RefusedLastSave());
  std::vector<int> restored;
  for (Bone *b : Table().Hand(0)->List())
    restored.insert(restored.begin(), b->GetNumber());
  EXPECT_EQ(restored, hand) << "the hand comes back reversed";
  EXPECT_EQ(Table().Layout().Size(), layout);
  ASSERT_TRUE(RunUntilPerson());

  std::vector<uint8_t> damaged = blob;
  damaged[52] = 29; // seat 0's count beyond 28
  std::vector<int> now;
  for (Bone *b : Table().Hand(0)->List())
    now.push_back(b->GetNumber());
  roomDom->SetSaveData(damaged.data());
  EXPECT_TRUE(roomDom->RefusedLastSave());
  std::vector<int> after;
  for (Bone *b : Table().Hand(0)->List())
    after.push_back(b->GetNumber());
  EXPECT_EQ(after, now) << "a refused record leaves the game as it was";
  ASSERT_TRUE(RunUntilPerson());
}

// The right-hand seats (536) stand nearer the window's edge than a plate is wide: every
// seat's plate lies inside the window, under its character, its name whole.
TEST_F(DominoesInGamehall, EveryPlateStandsInsideTheWindow) {
  Configure(dom::kDraw, 4, 2, 5);
  Open();
  program_.RunFrames(5);
  for (int seat = 0; seat < 4; ++seat) {
    Character *character = program_.shell()->GetCharacter(seat);
    ASSERT_NE(character, nullptr) << seat;
    const Plaque *plate = character->GetPlaque();
    ASSERT_FALSE(plate->IsHidden()) << seat;
    EXPECT_GE(plate->GetLeft(), 0) << seat;
    EXPECT_LE(plate->GetLeft() + plate->GetWidth(), 640) << seat;
    EXPECT_EQ(plate->GetTop(), character->GetY() + Character::kHeight) << seat;
    ExpectPlateNameClear(*program_.shell(), seat);
  }
}

TEST_F(DominoesInGamehall, AWholeMatchEndsAtTheWinningScoreAndCountsTheGame) {
  Configure(dom::kDraw, 4, 2, 5);
  Open();
  int hands = 0;
  while (ReadDominoesSettings(program_.shell()->GetMainPlayerGameSettings(kDominoes)).played == 0) {
    ASSERT_TRUE(PlayToScoreDialog()) << "hand " << hands;
    ASSERT_LT(++hands, 60);
    DScoreDialog *dialog = roomDom->GetScoreDialog();
    int top = 0;
    for (int s = 0; s < 4; ++s)
      top = std::max(top, Table().Hand(s)->GetScore());
    if (top >= 100) {
      EXPECT_NE(std::string(dialog->GetTitleText()), domtext::Text("SID_DOMINOES_SCORES"));
    }
    dialog->GetButton(-1)->DoClick();
    program_.RunFrames(3);
  }
  EXPECT_GT(hands, 0);
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(Table().Hand(s)->GetScore(), 0) << "a new match starts from nothing";
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// State 14 after a hand: a person who has won the game gets the win animation, a computer's
// win and a person's win with animations off go straight on to the score dialog.
TEST_F(DominoesInGamehall, AWinningPersonGetsTheWinAnimation) {
  struct Case {
    int winner;
    bool animations, expected;
  } cases[] = {{0, true, true}, {1, true, false}, {0, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.winner) + (c.animations ? " animations" : " no animations"));
    Configure(dom::kDraw, 2, 2);
    program_.shell()->GetMainPlayer()->GetSettings()->animationsOn = c.animations;
    Open();
    ASSERT_TRUE(RunUntilPerson());
    Table().Hand(c.winner)->SetScore(Table().GetWinningScore() + 10, 1);
    roomDom->GetScript()->SetNextState(dom::kStateAfterHand);
    roomDom->GetScript()->SetTicks(0);
    program_.RunFrames(3);
    EXPECT_EQ(roomDom->GetWinAnimation() != nullptr, c.expected);
    if (c.expected) {
      EXPECT_EQ(roomDom->GetScoreDialog(), nullptr) << "the score dialog waits for the animation";
      roomDom->StopWinAnimation(true);
      program_.RunFrames(3);
    }
    ASSERT_NE(roomDom->GetScoreDialog(), nullptr) << "then the hand's score dialog";
    EXPECT_TRUE(roomDom->GetScoreDialog()->IsShown());
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// The same through a whole hand: a person a few points short of the winning score plays
// the hand out; when the hand makes the person the game's winner, the animation runs
// before the score dialog.
TEST_F(DominoesInGamehall, AHandThatWinsThePersonTheGameEndsInTheWinAnimation) {
  bool animated = false, personWon = false;
  for (int attempt = 0; attempt < 8 && !personWon; ++attempt) {
    Configure(dom::kBlock, 2, 1);
    program_.shell()->GetMainPlayer()->GetSettings()->animationsOn = 1;
    Open();
    Table().Hand(0)->SetScore(Table().GetWinningScore() - 1, 3);
    for (int i = 0; i < 20000 && !roomDom->GetScoreDialog(); ++i) {
      animated = animated || roomDom->GetWinAnimation() != nullptr;
      if (Table().IsHumanMayAct() && !roomDom->GetDisplay()->IsFlying())
        PersonActs();
      program_.RunFrames(1);
    }
    ASSERT_NE(roomDom->GetScoreDialog(), nullptr);
    personWon = Table().GetGameWinner() == Table().Hand(0);
    EXPECT_EQ(animated, personWon) << "attempt " << attempt;
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    animated = false;
  }
  EXPECT_TRUE(personWon) << "no hand of eight went to the person";
}

// The options page: the variations' frame is a two-row frame (78 to 146), so its line
// stays off the General heading on the line at 158; the sprout rule's box stands at
// (117, 142) on the variations' bottom edge, as the page's table puts it; every other control
// lies inside its frame, the frames end above the dialog's help line, and the left column
// stands where the page's table puts it.
TEST_F(DominoesInGamehall, TheOptionsPageKeepsEveryControlInsideItsFrame) {
  Open();
  roomDom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  SettingsDialog &page = *gSettingsDialog;
  vokCheckBox *sprout = page.GetCheckBox(SettingsDialog::ControlIdOf(2, -1));
  ASSERT_NE(sprout, nullptr);
  ASSERT_FALSE(sprout->IsHidden());
  EXPECT_EQ(sprout->GetLeft(), 117);
  EXPECT_EQ(sprout->GetTop(), 142);
  const vokGroupBox *variations = page.GetGroupBox(SettingsDialog::ControlIdOf(1, -1));
  const vokGroupBox *general = page.GetGroupBox(SettingsDialog::ControlIdOf(3, -1));
  ASSERT_NE(variations, nullptr);
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(variations->GetTop() + variations->GetHeight(), 146);
  ASSERT_NE(general->GetTitleText(), nullptr);
  EXPECT_LE(variations->GetTop() + variations->GetHeight(), general->GetTitleText()->GetTop())
      << "the variations' line runs above the General heading";
  sprout->Hide(); // the one control the table puts on a frame's edge
  EXPECT_EQ(ExpectControlsInsideFrames(page, "Dominoes options"), 0);
  sprout->Show();
  EXPECT_EQ(page.GetGroupBox(SettingsDialog::ControlIdOf(3, -1))->GetTop(), 158);
  EXPECT_EQ(page.GetCheckBox(SettingsDialog::ControlIdOf(4, -1))->GetTop(), 173);
  EXPECT_EQ(page.GetCheckBox(SettingsDialog::ControlIdOf(5, -1))->GetTop(), 198);
  EXPECT_EQ(page.GetCheckBox(SettingsDialog::ControlIdOf(6, -1))->GetTop(), 223);
  EXPECT_EQ(page.GetGroupBox(SettingsDialog::ControlIdOf(7, -1))->GetTop(), 268);
  for (int group : {1, 3, 7, 8, 9, 100}) {
    const vokGroupBox *frame = page.GetGroupBox(SettingsDialog::ControlIdOf(group, -1));
    ASSERT_NE(frame, nullptr) << group;
    EXPECT_LE(frame->GetTop() + frame->GetHeight(), page.GetHelpLine()->GetTop()) << "frame of group " << group;
  }
  Snap("dominoes-options-page");
  page.ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
}

TEST_F(DominoesInGamehall, TheDescriptorsPlayerCountsDefaultsAndSavedOptions) {
  auto *game = dynamic_cast<DominoesRoomInterface *>(program_.shell()->GetRoomInterface(kDominoes));
  ASSERT_NE(game, nullptr);
  GameSettings *mine = program_.shell()->GetMainPlayer()->GetSettings();
  PlayerCounts counts{};
  mine->playersWanted[kDominoes] = 2;
  ASSERT_TRUE(game->GetPlayerCounts(&counts, -1));
  EXPECT_EQ(counts.maxComputers, 1);
  EXPECT_EQ(counts.minHumans, 1);
  EXPECT_EQ(counts.maxHumans, 1);
  for (uint8_t wanted : {3, 4}) {
    mine->playersWanted[kDominoes] = wanted;
    game->GetPlayerCounts(&counts, -1);
    EXPECT_EQ(counts.maxComputers, 3);
  }
  EXPECT_FALSE(game->GetPlayerCounts(nullptr, -1));

  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kDominoes);
  const DominoesSettings fresh = ReadDominoesSettings(block);
  EXPECT_EQ(fresh.skill, 2);
  EXPECT_EQ(fresh.bonesInHand, 7);
  EXPECT_EQ(fresh.winningScore, 100);
  EXPECT_EQ(fresh.variation, dom::kFives);
  EXPECT_EQ(fresh.branchCount, 4);
  EXPECT_TRUE(fresh.mustPlay);
  EXPECT_TRUE(fresh.sproutRule);
  EXPECT_FALSE(fresh.startWithHighest);
  EXPECT_FALSE(fresh.leaveTwo);

  DominoesSettings mineNow = fresh;
  mineNow.played = 9;
  mineNow.wins = 4;
  WriteDominoesSettings(mineNow, block);
  block[15] = 0x5A;
  uint8_t saved[28] = {};
  DominoesSettings other;
  other.variation = dom::kBlock;
  other.branchCount = 2;
  other.skill = 3;
  other.played = 100;
  WriteDominoesSettings(other, saved);
  saved[15] = 0x11;
  ASSERT_TRUE(game->ApplySavedSettings(saved));
  const DominoesSettings after = ReadDominoesSettings(block);
  EXPECT_EQ(after.variation, dom::kBlock);
  EXPECT_EQ(after.skill, 3);
  EXPECT_EQ(after.played, 9) << "statistics stay";
  EXPECT_EQ(after.wins, 4);
  EXPECT_EQ(block[15], 0x5A) << "offset 15 stays";
  EXPECT_FALSE(game->ApplySavedSettings(nullptr));
  EXPECT_TRUE(game->ClearStatistics(block));
  EXPECT_EQ(ReadDominoesSettings(block).played, 0);
  EXPECT_EQ(ReadDominoesSettings(block).skill, 3);
}

TEST(DominoesSettingsFile, DomNoCheckTurnsTheFitTestOff) {
  GamehallSandbox program;
  program.WriteSetting("DomNoCheck", "1");
  program.Start();
  program.SignInMainPlayer("Bea");
  gDomNoCheck = false;
  program.shell()->StartGame(kDominoes, -1);
  program.RunFrames(5);
  EXPECT_TRUE(gDomNoCheck);
  program.shell()->NewRoom(1000);
  program.RunFrames(3);
  EXPECT_TRUE(gDomNoCheck) << "for the rest of the run";
  gDomNoCheck = false;
}

TEST_F(DominoesInGamehall, APersonDragsARightClicksAndADropThatFitsNowhereGoesBack) {
  Configure(dom::kDraw, 2, 2);
  Open();
  // Through the deal and the opening to a turn of the person's with a bone that fits.
  Bone *fitting = nullptr, *stranger = nullptr;
  int branch = -1;
  for (int i = 0; i < 400 && !fitting; ++i) {
    ASSERT_TRUE(RunUntilPerson());
    DominoesTable &t = Table();
    if (t.IsDealComplete() && !t.IsFirstPlay() && !roomDom->GetScoreDialog()) {
      for (Bone *b : t.GetCurrentHand()->List()) {
        int fits = -1;
        for (int br = 0; br < 4; ++br)
          if (t.Layout().Branch(br).Accepts(*b, false) && fits < 0)
            fits = br;
        if (fits >= 0 && !fitting) {
          fitting = b;
          branch = fits;
        } else if (fits < 0 && !stranger) {
          stranger = b;
        }
      }
      if (fitting && stranger)
        break;
      fitting = stranger = nullptr;
    }
    PersonActs();
  }
  ASSERT_NE(fitting, nullptr);
  ASSERT_NE(stranger, nullptr);
  DominoesTable &t = Table();
  // A drop that fits nowhere: the bone goes back where it was.
  const int sx = stranger->GetLeft(), sy = stranger->GetTop();
  const DomRect box = t.Layout().Branch(branch).GetTargetBox();
  compat::InjectMouseMove(Handle(), sx + 10, sy + 10);
  compat::InjectMouseButton(Handle(), sx + 10, sy + 10, 0, true);
  program_.RunFrames(1);
  compat::InjectMouseMove(Handle(), box.left + 10, box.top + 10);
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), box.left + 10, box.top + 10, 0, false);
  program_.RunFrames(2);
  EXPECT_EQ(stranger->GetLeft(), sx);
  EXPECT_EQ(stranger->GetTop(), sy);
  EXPECT_GE(dom::IndexOf(t.GetCurrentHand()->List(), stranger), 0);
  // The fitting bone dragged onto its branch's marker is played there.
  const int fx = fitting->GetLeft(), fy = fitting->GetTop();
  compat::InjectMouseMove(Handle(), fx + 10, fy + 10);
  compat::InjectMouseButton(Handle(), fx + 10, fy + 10, 0, true);
  program_.RunFrames(1);
  compat::InjectMouseMove(Handle(), box.left + 10, box.top + 10);
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), box.left + 10, box.top + 10, 0, false);
  program_.RunFrames(2);
  EXPECT_GE(dom::IndexOf(t.Layout().List(), fitting), 0) << "dragged onto the layout";
  // A right click plays a bone where it fits best, on the person's next turn.
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(RunUntilPerson());
    if (roomDom->GetScoreDialog())
      return;
    if (t.GetCurrentHand()->IsHuman() && !t.CannotPlay())
      break;
    PersonActs();
  }
  Bone *best = nullptr;
  for (Bone *b : t.GetCurrentHand()->List())
    if (!best && t.CanPlayBone(*b))
      best = b;
  ASSERT_NE(best, nullptr);
  const int bx = best->GetLeft() + 10, by = best->GetTop() + 10;
  compat::InjectMouseMove(Handle(), bx, by);
  compat::InjectMouseButton(Handle(), bx, by, 1, true);
  compat::InjectMouseButton(Handle(), bx, by, 1, false);
  program_.RunFrames(2);
  EXPECT_GE(dom::IndexOf(t.Layout().List(), best), 0) << "right-clicked onto the layout";
}

// Flights move as the framework's motions: 25 pixels a step, one step every GetBoneSpeed
// ticks (the speed value 6 gives 3). A picked bone flies hidden and shows on landing; a
// played one is seen all the way. A right release in the middle of a drag drops nothing.
TEST_F(DominoesInGamehall, FlightsStepTwentyFivePixelsAtTheBoneSpeed) {
  Configure(dom::kDraw, 2, 2);
  GameSettings *settings = program_.shell()->GetMainPlayer()->GetSettings();
  settings->speed = 6;
  settings->animationsOn = 1;
  Open();
  ASSERT_EQ(Table().GetBoneSpeed(), 3);
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_FALSE(Table().IsDealComplete());
  Bone *top = nullptr;
  for (Bone *b : Table().Pile().List())
    if (!top || b->GetPriority() > top->GetPriority())
      top = b;
  ASSERT_NE(top, nullptr);
  vokView *view = roomDom->GetDisplay()->ViewOf(top);
  const int fromX = view->GetX(), fromY = view->GetY();
  InjectClick(Handle(), (top->GetCornerX(0) + top->GetCornerX(2)) / 2, (top->GetCornerY(0) + top->GetCornerY(2)) / 2);
  program_.RunFrames(1);
  ASSERT_GE(dom::IndexOf(Table().Hand(0)->List(), top), 0) << "picked";
  const int far = std::max(std::abs(top->GetLeft() - fromX), std::abs(top->GetTop() - fromY));
  const int steps = std::max(1, (far + 12) / 25);
  int ticks = 1;
  while (roomDom->GetDisplay()->IsFlying() && ticks < 1000) {
    program_.RunFrames(1);
    ++ticks;
    if (roomDom->GetDisplay()->IsFlying()) {
      EXPECT_FALSE(view->IsShown()) << "hidden in flight, tick " << ticks;
    }
  }
  EXPECT_NEAR(ticks, steps * 3, 1) << steps << " steps of 25 pixels over " << far;
  program_.RunFrames(2);
  EXPECT_TRUE(view->IsShown()) << "shown on landing";

  // On to a person's turn with a bone that fits, which is dragged: a right release on the
  // way leaves it dragged; the left release plays it, and it flies in view.
  Bone *fitting = nullptr;
  int branch = -1;
  for (int i = 0; i < 400 && !fitting; ++i) {
    ASSERT_TRUE(RunUntilPerson());
    DominoesTable &t = Table();
    if (t.IsDealComplete() && !t.IsFirstPlay() && !roomDom->GetScoreDialog())
      for (Bone *b : t.GetCurrentHand()->List())
        for (int br = 0; br < 4 && !fitting; ++br)
          if (t.Layout().Branch(br).Accepts(*b, false))
            fitting = b, branch = br;
    if (!fitting)
      PersonActs();
  }
  ASSERT_NE(fitting, nullptr);
  const DomRect box = Table().Layout().Branch(branch).GetTargetBox();
  const int fx = fitting->GetLeft() + 10, fy = fitting->GetTop() + 10;
  compat::InjectMouseMove(Handle(), fx, fy);
  compat::InjectMouseButton(Handle(), fx, fy, 0, true);
  program_.RunFrames(1);
  compat::InjectMouseMove(Handle(), box.left + 10, box.top + 10);
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), box.left + 10, box.top + 10, 1, true);
  compat::InjectMouseButton(Handle(), box.left + 10, box.top + 10, 1, false);
  program_.RunFrames(1);
  ASSERT_GE(dom::IndexOf(Table().GetCurrentHand()->List(), fitting), 0) << "a right release drops nothing";
  compat::InjectMouseMove(Handle(), box.left + 12, box.top + 12);
  compat::InjectMouseButton(Handle(), box.left + 12, box.top + 12, 0, false);
  program_.RunFrames(1);
  ASSERT_GE(dom::IndexOf(Table().Layout().List(), fitting), 0) << "the left release plays it";
  vokView *played = roomDom->GetDisplay()->ViewOf(fitting);
  int lastX = played->GetX(), lastY = played->GetY(), since = 0, moves = 0;
  for (int tick = 0; tick < 1000 && roomDom->GetDisplay()->IsFlying(); ++tick) {
    program_.RunFrames(1);
    ++since;
    EXPECT_TRUE(played->IsShown());
    if (played->GetX() != lastX || played->GetY() != lastY) {
      EXPECT_LE(std::max(std::abs(played->GetX() - lastX), std::abs(played->GetY() - lastY)), 26);
      if (moves > 0 && roomDom->GetDisplay()->IsFlying()) {
        EXPECT_EQ(since, 3) << "a step every 3 ticks";
      }
      ++moves;
      since = 0;
      lastX = played->GetX(), lastY = played->GetY();
    }
  }
  EXPECT_GE(moves, 1);
}

// New Game asks whenever it is not told to skip the question, also before anyone has
// picked a bone; No leaves the table as it is.
TEST_F(DominoesInGamehall, NewGameAsksEvenBeforeTheFirstPick) {
  Configure(dom::kDraw, 2, 2);
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_TRUE(roomDom->IsGameOver()) << "nothing picked yet";
  const int pile = Table().Pile().Size();
  compat::ScriptMessageBoxAnswers({IDNO});
  roomDom->NewGame(false);
  program_.RunFrames(2);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, domtext::Text("SID_GENERIC_CONFIRMRESTART"));
  EXPECT_EQ(Table().Pile().Size(), pile) << "No leaves the deal alone";
  compat::ScriptMessageBoxAnswers({});
  roomDom->NewGame(true);
  program_.RunFrames(2);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "told to skip, it asks nothing";
}

TEST(DominoesTexts, FormatsAreUsedOnlyWithTheConversionsTheyMustHold) {
  struct Case {
    const char *format, *expected;
    bool ok;
  };
  const Case cases[] = {{"%s wins!", "s", true},        {"%s%%", "s", true},     {"%s %s", "s", false},
                        {"%d wins", "s", false},        {"%s  %s", "ss", true},  {"%s %n", "ss", false},
                        {"Score: %d", "d", true},       {"Score: %s", "d", false}, {"none", "d", false},
                        {"%d%d", "d", false}};
  for (const Case &c : cases)
    EXPECT_EQ(domtext::HasConversions(c.format, c.expected), c.ok) << c.format;
  EXPECT_FALSE(domtext::HasConversions(nullptr, "s"));
}
