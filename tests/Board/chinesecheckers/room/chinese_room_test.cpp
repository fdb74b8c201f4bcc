// Chinese Checkers in Gamehall headless with the data set: a person plays computers with
// two, three, four and six seats by drags to the standings and the next game, a wrong drop
// puts the checker back, saves resume in a think delay and mid move, damaged saves are
// refused, the colours and the five-player refusal on the players page, the options page
// and the statistics. Pictures go to build/test-pictures/.
#include "chinesecheckers/ChineseBoardDisplay.h"
#include "chinesecheckers/ChineseCheckerDisplay.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseMoveScript.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChinesePlayerDisplay.h"
#include "chinesecheckers/ChineseRoom.h"
#include "shell/Character.h"
#include "shell/CharacterPart.h"
#include "chinesecheckers/ChineseStandingsDialog.h"
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseRecords.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/StatisticsDialog.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/Board/boardshell/page_checks.h"
#include "tests/testshell/png.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The messages the tests post go to this handle. The cast holds because the running application's
// window is the platform's Window, which owns the native handle.
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// The screen point at the centre of a board point's checker.
void PointCentre(int point, int &x, int &y) {
  // PointToScreen gives the top left corner of a checker's 32 x 20 cell, so 16 across and 9 down
  // is near its middle. A point drawn at (100, 200) is pressed at (116, 209).
  const ChineseScreenPoint at = ChineseDisplay::PointToScreen(point);
  x = at.x + 16;
  y = at.y + 9;
}

// The fixture starts the program with one signed-in person and plays through it by posted mouse
// messages. Frames have to run before a posted message has an effect, so the helpers pair the two.
// A test seats the players, sets the skill if it needs one, opens the room and then takes turns
// between waiting for the person's turn and dragging.
class ChineseInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    // The tests run at speed 0, except the save test, which raises the value because it has to
    // catch a computer's think delay.
    program_.shell()->GetMainPlayer()->GetSettings()->speed = 0;
  }

  // Seats 0..players-1 seated: seat 0 the signed-in person, the next `people - 1` people,
  // the rest computer characters.
  void SeatPlayers(int players, int people = 1) {
    // Seat 0 is left as SetUp made it and the loop sets each of the other five, so seats from an
    // earlier round cannot linger. SeatPlayers(3) puts computers on seats 1 and 2 and empties 3, 4
    // and 5.
    Shell *shell = program_.shell();
    for (int seat = 1; seat < 6; ++seat) {
      Player *player = shell->GetSeatPlayer(seat);
      ASSERT_NE(player, nullptr);
      if (seat >= players) {
        player->Reset(seat, kEmptySeat);
      } else if (seat < people) {
        player->Reset(seat, kPerson);
      } else {
        player->Reset(seat, kComputerPlayer);
        // Seats 1 to 5 get characters 3 to 7, so no two computers share one.
        player->SetCharacter(seat + 2, nullptr, true, true);
      }
    }
    // The wanted number in the settings has to agree with the seats just filled, since the room
    // works with both. It is kept per game, as one byte.
    shell->GetMainPlayer()->GetSettings()->playersWanted[kChineseGameId] = static_cast<uint8_t>(players);
  }

  // Reads the whole block, changes the skill and writes it back, so the statistics in the same
  // block survive. The tests use 1 to 3, where 3 is the expert.
  void SetSkill(int skill) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kChineseGameId);
    ASSERT_NE(block, nullptr);
    ChineseSettings s = ReadChineseSettings(block);
    s.skill = static_cast<uint32_t>(skill);
    WriteChineseSettings(s, block);
  }

  // A failed ASSERT leaves only this helper, not the test that called it. The state pointer is
  // checked last because the tests go on to read through gChineseState.
  void OpenChinese() {
    program_.shell()->StartGame(kChineseGameId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kChineseGameId);
    ASSERT_NE(gChineseState, nullptr);
  }

  // The room's state goes away with the room, so a pointer to it taken earlier must not be used
  // after this call.
  void CloseRoom() {
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(gChineseState, nullptr);
  }

  // True only when a drag could be accepted now. A seat without a legal move does not count,
  // because its turn passes without the person; waiting for a drag there would stall the test.
  bool PersonToMove() {
    ChineseState *state = gChineseState;
    // The state is tested first, so the call also works with no room open. A move count of -1 in
    // seat 0 marks a new game that is still being set up, as NewGame leaves it.
    if (!state || gChineseRoom->IsScriptBusy() || state->current.seats[0].moves == -1 || state->AreAllFinished())
      return false;
    // No seat may be to move, which gives -1; that is ruled out before the number is used to look
    // up a player.
    const int seat = state->GetPlayerToMove();
    return seat != -1 && program_.shell()->IsPlayerHuman(seat) && state->HasLegalMove(seat);
  }

  bool StandingsShown() { return gChineseDisplay && gChineseDisplay->GetStandings(); }

  // Runs until a person is to move or the standings show.
  bool RunUntilPersonOrStandings(int limit = 20000) {
    // The condition is looked at before a frame runs, so a turn that is already there costs no
    // frames. The limit turns a game that hangs into a false result and not an endless test.
    for (int i = 0; i < limit; ++i) {
      if (PersonToMove() || StandingsShown())
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  // Goes through the real mouse path: point, press, move halfway, move to the goal, release. The
  // frames in between let the press pick the checker up before the pointer travels on. One frame
  // runs after the release, so the caller sees the drop taken, but not yet the end of the move's
  // animation.
  void Drag(int from, int to) {
    int ax, ay, bx, by;
    PointCentre(from, ax, ay);
    PointCentre(to, bx, by);
    // Puts the pointer on the checker with no button down, so that the press which follows finds
    // it there.
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(ax, ay));
    PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((ax + bx) / 2, (ay + by) / 2));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bx, by));
    PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(bx, by));
    program_.RunFrames(1);
  }

  // The person's move: the expert's choice, dragged.
  void PersonMoves() {
    // Asks the game's own move chooser at level 3, whatever skill the computers play at, so the
    // person makes progress and the game comes to an end. It needs a person to move with a legal
    // move, hence the calls after RunUntilPersonOrStandings.
    const int seat = gChineseState->GetPlayerToMove();
    const ChineseMove move = gChineseAI->ChooseMove(seat, 3);
    ASSERT_NE(move.start, -1);
    // The count goes up when the animation ends and not at the drop, so it tells when the move has
    // been made. With 4 before, the loop runs until it leaves 4 or 2000 frames have passed, and
    // then 5 is required; a refused drop would leave it at 4.
    const int32_t before = gChineseState->current.seats[seat].moves;
    Drag(move.start, move.end);
    for (int i = 0; i < 2000 && gChineseState->current.seats[seat].moves == before; ++i)
      program_.RunFrames(1);
    ASSERT_EQ(gChineseState->current.seats[seat].moves, before + 1) << move.start << "->" << move.end;
  }

  void PressStandingsOk() {
    ChineseStandingsDialog *dialog = gChineseDisplay->GetStandings();
    ASSERT_NE(dialog, nullptr);
    // The click is reckoned from the dialog's present corner, 145 to the right and 236 down, so it
    // follows the dialog wherever it stands.
    InjectClick(Handle(), dialog->GetLeft() + 125 + 20, dialog->GetTop() + 226 + 10);
    program_.RunFrames(3);
  }

  void Snap(const std::string &name) {
    // Draws the whole window first, so the picture shows the present state and not what the last
    // frame happened to repaint.
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // GoogleTest builds a new fixture for each test, so each starts from its own program and player.
  GamehallSandbox program_;
};
} // namespace

// The four rounds run in one program, so the statistics add up from round to round while the
// seats, skill and room are set up anew each time.
TEST_F(ChineseInGamehall, APersonPlaysComputersToTheEndWithTwoThreeFourAndSixSeats) {
  const int seatCounts[] = {2, 3, 4, 6};
  for (int round = 0; round < 4; ++round) {
    const int players = seatCounts[round];
    SeatPlayers(players);
    // The rounds play at skills 1, 2, 3 and 3, so each level is met at least once.
    SetSkill(round < 3 ? round + 1 : 3);
    OpenChinese();
    for (int s = 0; s < 6; ++s)
      EXPECT_EQ(gChineseState->TakesPart(s), s < players) << players << " seats, seat " << s;
    int personMoves = 0;
    while (!StandingsShown()) {
      ASSERT_TRUE(RunUntilPersonOrStandings()) << players << " seats";
      // The wait ends for either of two reasons. Once the person's checkers are home the computers
      // may play on to the standings, and then there is no move to choose.
      if (StandingsShown())
        break;
      PersonMoves();
      if (++personMoves == 6)
        Snap("chinese-" + std::to_string(players) + "-seats");
      // Bounds a game that makes moves but gets nowhere, which the frame limit of a single wait
      // would not catch.
      ASSERT_LT(personMoves, 400);
    }
    EXPECT_TRUE(gChineseState->AreAllFinished());
    ChineseStandingsDialog *dialog = gChineseDisplay->GetStandings();
    Snap("chinese-standings-" + std::to_string(players) + "-seats");
    // A row without a player has an empty name, so each comparison adds 1 for a row in use. With
    // three seats the sum is 3 and the other three rows are blank.
    int shownRows = 0;
    for (int row = 0; row < 6; ++row)
      shownRows += *dialog->GetRowName(row) != 0;
    EXPECT_EQ(shownRows, players);
    EXPECT_TRUE(dialog->IsMarkShown());
    const int winner = gChineseState->GetWinner();
    EXPECT_EQ(std::string(dialog->GetRowName(0)), program_.shell()->GetPlayerName(winner));
    EXPECT_NE(std::string(dialog->GetTitleText()).find(program_.shell()->GetPlayerName(winner)), std::string::npos);
    // Has to be read before OK is pressed, because the next game overwrites it.
    const int firstPlayer = gChineseState->current.firstPlayer;
    PressStandingsOk();
    program_.RunFrames(3);
    EXPECT_FALSE(StandingsShown());
    EXPECT_FALSE(gChineseState->AreAllFinished()) << "the next game was set up";
    // The start passes to the next seat that takes part: with two seats, a game begun by seat 0 is
    // followed by one begun by seat 1.
    EXPECT_EQ(gChineseState->current.firstPlayer, gChineseState->GetNextPlayer(firstPlayer));
    const ChineseSettings s = ReadChineseSettings(program_.shell()->GetMainPlayerGameSettings(kChineseGameId));
    EXPECT_EQ(s.played, static_cast<uint32_t>(round + 1));
    EXPECT_GT(s.fewestMoves, 0u);
    // The room is closed before the next round changes the number of players, so each round opens
    // it with its own seats.
    CloseRoom();
  }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// Only the left button drags: a right press picks nothing up, and a right release in the
// middle of a left drag drops nothing.
TEST_F(ChineseInGamehall, OnlyTheLeftButtonDrags) {
  SeatPlayers(2);
  OpenChinese();
  ASSERT_TRUE(RunUntilPersonOrStandings());
  const int start = gChineseState->current.seats[0].checkers[9];
  // The actor is looked up by the point it stands on, so this has to happen while the checker is
  // still at its start.
  ChineseCheckerDisplay *checker = gChineseDisplay->GetPanel(0)->GetCheckerActor(start);
  ASSERT_NE(checker, nullptr);
  int ax, ay;
  PointCentre(start, ax, ay);
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(ax, ay));
  PostMessageA(Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(ax, ay));
  program_.RunFrames(1);
  EXPECT_FALSE(checker->IsDragging()) << "a right press";
  PostMessageA(Handle(), WM_RBUTTONUP, 0, MAKELPARAM(ax, ay));
  program_.RunFrames(90); // past the double-click time
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
  program_.RunFrames(1);
  ASSERT_TRUE(checker->IsDragging());
  PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ax + 40, ay - 40));
  PostMessageA(Handle(), WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(ax + 40, ay - 40));
  // The flags name the buttons still held after the event, so the right release carries the left
  // one. That is the case under test: a release arrives while the drag is still going on.
  PostMessageA(Handle(), WM_RBUTTONUP, MK_LBUTTON, MAKELPARAM(ax + 40, ay - 40));
  program_.RunFrames(1);
  EXPECT_TRUE(checker->IsDragging()) << "a right release drops nothing";
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(ax + 40, ay - 40));
  program_.RunFrames(3);
  EXPECT_FALSE(checker->IsDragging());
}

TEST_F(ChineseInGamehall, AWrongDropPutsTheCheckerBackAndLeavesThePersonToMove) {
  SeatPlayers(2);
  OpenChinese();
  ASSERT_TRUE(RunUntilPersonOrStandings());
  ChineseState *state = gChineseState;
  const int start = state->current.seats[0].checkers[9]; // 111, the base of the south triangle
  ChineseCheckerDisplay *checker = gChineseDisplay->GetPanel(0)->GetCheckerActor(start);
  ASSERT_NE(checker, nullptr);
  // The place before any drag is the measure for each return below.
  const int left = checker->GetLeft(), top = checker->GetTop();
  const int occupied = state->current.seats[0].checkers[8], farAway = 60;
  // Three ways to be refused: the checker's own point, a point held by another checker of the same
  // seat, and an empty-handed try at a point out of reach.
  for (int to : {start, occupied, farAway}) {
    Drag(start, to);
    program_.RunFrames(3);
    // The refused drop must neither count as a move nor end the turn, so the same checker can be
    // tried again in the next pass.
    EXPECT_EQ(state->current.seats[0].moves, 0) << to;
    EXPECT_EQ(checker->GetLeft(), left) << to;
    EXPECT_EQ(checker->GetTop(), top) << to;
    EXPECT_TRUE(PersonToMove());
  }
  // Off the board.
  int ax, ay;
  PointCentre(start, ax, ay);
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
  program_.RunFrames(1);
  PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(620, 470));
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(620, 470));
  program_.RunFrames(3);
  EXPECT_EQ(checker->GetLeft(), left);
  EXPECT_TRUE(state->NoHumanHasMoved());
  EXPECT_TRUE(gChineseRoom->IsGameOver()) << "no confirmation before a person has moved";
  // A jump chain animates hop by hop and is made at the end.
  const int end = ChineseBoard::GetNeighbour(start, 3);
  Drag(start, end);
  // The move script is already running one frame after the release, while the move count still
  // stands at 0.
  EXPECT_TRUE(gChineseRoom->IsScriptBusy());
  program_.RunFrames(120);
  EXPECT_EQ(state->current.seats[0].moves, 1);
  EXPECT_FALSE(gChineseRoom->IsGameOver()) << "a game is in progress once a person has moved";
  // A new game now asks first; No keeps the game.
  compat::ScriptMessageBoxAnswers({IDNO});
  // The answer is scripted before the call because the box is answered while NewGame runs. Exactly
  // one box may be shown, and No must leave the person's one move in place.
  gChineseRoom->NewGame(false);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(state->current.seats[0].moves, 1);
  compat::ScriptMessageBoxAnswers({IDYES});
  gChineseRoom->NewGame(false);
  // Read before a further frame runs, when the fresh game still carries the -1 that PersonToMove
  // takes as not ready.
  EXPECT_EQ(state->current.seats[0].moves, -1) << "a new game is set up";
}

TEST_F(ChineseInGamehall, SavesResumeInAThinkDelayAndMidMoveAndDamagedOnesAreRefused) {
  SeatPlayers(3);
  program_.shell()->GetMainPlayer()->GetSettings()->speed = 5;
  OpenChinese();
  ChineseState *state = gChineseState;
  ASSERT_TRUE(RunUntilPersonOrStandings());
  PersonMoves();
  // The next seat is a computer: catch its think delay.
  for (int i = 0; i < 500 && !state->current.computerWaited; ++i)
    program_.RunFrames(1);
  ASSERT_EQ(state->current.computerWaited, 1);
  // The saved record is the turn's start: the delay begins again on resuming.
  uint8_t thinking[kChineseBlobSize];
  // The size is required to match before the room writes into the fixed array, since GetSaveData
  // is given no length.
  ASSERT_EQ(gChineseRoom->GetSaveDataSize(), static_cast<int32_t>(sizeof thinking));
  gChineseRoom->GetSaveData(thinking);
  // Mid move: the animation runs, the saved record is the turn's start.
  for (int i = 0; i < 500 && !gChineseRoom->IsScriptBusy(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(gChineseRoom->IsScriptBusy());
  // While the animation runs the mover is still the seat to move and its count is unchanged, so
  // both values describe the turn's start that the blob holds.
  const int mover = state->GetPlayerToMove();
  const int32_t movesBefore = state->current.seats[mover].moves;
  uint8_t midMove[kChineseBlobSize];
  gChineseRoom->GetSaveData(midMove);
  EXPECT_EQ(midMove[2], 1) << "saved after the think delay: the move is chosen again at once";
  // Lets the game go on past the saved turn. The lower count found after the restore then shows
  // that the blob was taken over and the live state was not simply left alone.
  program_.RunFrames(2000);
  // Resume mid move: the move is made again from the turn's start.
  gChineseRoom->SetSaveData(midMove);
  EXPECT_FALSE(gChineseRoom->RefusedLastSave());
  EXPECT_FALSE(gChineseRoom->IsScriptBusy()) << "the running move script stopped";
  EXPECT_EQ(state->current.seats[mover].moves, movesBefore);
  for (int i = 0; i < 2000 && state->current.seats[mover].moves == movesBefore; ++i)
    program_.RunFrames(1);
  EXPECT_EQ(state->current.seats[mover].moves, movesBefore + 1);
  // Resume in the think delay: the computer's move follows.
  gChineseRoom->SetSaveData(thinking);
  EXPECT_FALSE(gChineseRoom->RefusedLastSave());
  EXPECT_EQ(state->current.seats[mover].moves, movesBefore);
  for (int i = 0; i < 2000 && state->current.seats[mover].moves == movesBefore; ++i)
    program_.RunFrames(1);
  EXPECT_EQ(state->current.seats[mover].moves, movesBefore + 1);
  // Damaged blobs change nothing.
  const ChineseStateRecord kept = state->current;
  // The blob has 8 bytes in front, then 20 bytes for each seat with the checkers from the ninth
  // on. The offsets are thus two bytes at the front, one in seat 0, seat 1's first checker (36)
  // and the first byte of seat 2 (48).
  for (int at : {0, 2, 8 + 1, 8 + 20 + 8, 8 + 40}) {
    uint8_t damaged[kChineseBlobSize];
    std::memcpy(damaged, thinking, sizeof damaged);
    // Seat 1's first checker gets the point of seat 0's first one (byte 16), a valid number by
    // itself but held twice. The other places get 0x7F, which is 127.
    damaged[at] = at == 8 + 20 + 8 ? damaged[8 + 8] : 0x7F;
    gChineseRoom->SetSaveData(damaged);
    EXPECT_TRUE(gChineseRoom->RefusedLastSave()) << at;
    EXPECT_EQ(0, std::memcmp(&kept, &state->current, sizeof kept)) << at;
  }
  // A blob whose seats in the game are not the seated players is refused too.
  uint8_t moreSeats[kChineseBlobSize];
  std::memcpy(moreSeats, thinking, sizeof moreSeats);
  // Seat 3's record begins at 8 + 60 = 68. It is given a value at byte 69 and ten different
  // points, 0 to 9, at bytes 76 to 85, although only seats 0 to 2 are filled in the shell.
  moreSeats[8 + 60 + 1] = 3;
  for (int i = 0; i < 10; ++i)
    moreSeats[8 + 60 + 8 + i] = static_cast<uint8_t>(i);
  gChineseRoom->SetSaveData(moreSeats);
  EXPECT_TRUE(gChineseRoom->RefusedLastSave());
}

TEST_F(ChineseInGamehall, PlayersPageColoursAndTheFivePlayerRefusal) {
  SeatPlayers(6);
  OpenChinese();
  ChineseState *state = gChineseState;
  int before[6];
  for (int s = 0; s < 6; ++s)
    before[s] = state->current.seats[s].color;
  gChineseRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(2);
  ASSERT_NE(gSettingsDialog, nullptr);
  // Each seat's colour list has its own id, counted up from this base by the seat number; seat 2's
  // is base + 2.
  const int base = SettingsDialog::kFirstGameId + 1000;
  ASSERT_NE(gSettingsDialog->GetDropListButton(base + 2), nullptr);
  // Seat 2 takes seat 0's colour; seat 0 takes seat 2's former one.
  gChineseRoom->SettingsDropListChanged(gSettingsDialog, SettingsDialog::kFirstGameId, 100098 + before[0], base + 2);
  // The page holds these choices by itself. The game's state takes them over when OK is pressed,
  // as the checks after the press show.
  EXPECT_EQ(gChineseRoom->GetColourChoice(2), before[0]);
  EXPECT_EQ(gChineseRoom->GetColourChoice(0), before[2]);
  Snap("chinese-players-page");
  compat::ScriptMessageBoxAnswers({IDYES});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  EXPECT_EQ(state->current.seats[2].color, before[0]);
  EXPECT_EQ(state->current.seats[0].color, before[2]);
  EXPECT_EQ(state->current.seats[0].moves == -1 || state->NoHumanHasMoved(), true);
  const int checkerView = gChineseDisplay->GetPanel(2)->GetChecker(0)->GetView();
  // The plain checker pictures are numbered by colour, so colour 4 would be view 3403014.
  EXPECT_EQ(checkerView, 3403010 + before[0]) << "the checkers take the new colour at once";

  // Clearing one of six seats on the players page leaves five: the fifth seated is cleared.
  gChineseRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(2);
  ASSERT_NE(gSettingsDialog, nullptr);
  gSettingsDialog->ClearSeat(1);
  gSettingsDialog->BuildPlayersPage();
  EXPECT_EQ(gSettingsDialog->CountSeated(), 5);
  // The answers are used up in the order the boxes appear, so this list depends on the order of
  // the questions asked after OK.
  compat::ScriptMessageBoxAnswers({IDOK, IDYES, IDYES});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(5);
  EXPECT_EQ(program_.shell()->CountSeatedPlayers(), 4);
  // Seat 1 was cleared by hand and one more by the rule, yet seats 0 to 3 are filled: players
  // taken off on this page leave no gap. In the next test, where the seat is emptied directly, the
  // gap stays.
  for (int s = 0; s < 4; ++s)
    EXPECT_FALSE(program_.shell()->IsPlayerEmpty(s)) << s;
  EXPECT_EQ(gChineseState->GetNumPlayers(), 4);
  int taking = 0;
  for (int s = 0; s < 6; ++s)
    taking += gChineseState->TakesPart(s);
  EXPECT_EQ(taking, 4);
}

TEST_F(ChineseInGamehall, ARemovalFromTheSeatsThatLeavesFiveEmptiesTheFifthSeated) {
  SeatPlayers(6);
  OpenChinese();
  Shell *shell = program_.shell();
  // Empties the seat behind the room's back. The room first finds out in Resume, which is where
  // the count of five is dealt with.
  shell->GetSeatPlayer(2)->Reset(2, kEmptySeat);
  compat::ScriptMessageBoxAnswers({IDOK, IDYES});
  // Seats 0, 1, 3, 4 and 5 are left, so the fifth seated is seat 5. Emptying it leaves 0, 1, 3 and
  // 4.
  gChineseRoom->Resume(true, 0);
  program_.RunFrames(3);
  EXPECT_EQ(shell->CountSeatedPlayers(), 4);
  EXPECT_TRUE(shell->IsPlayerEmpty(5)) << "seat 5 was the fifth seated";
  EXPECT_FALSE(shell->IsPlayerEmpty(4));
  EXPECT_EQ(shell->GetMainPlayer()->GetSettings()->playersWanted[kChineseGameId], 4);
  EXPECT_FALSE(gChineseState->TakesPart(2));
  EXPECT_FALSE(gChineseState->TakesPart(5));
  EXPECT_TRUE(gChineseState->TakesPart(4));
  // The two triangles nobody plays from take the two colours no seat has.
  std::vector<int> views;
  for (int slot = 0; slot < 6; ++slot)
    views.push_back(gChineseDisplay->GetBoard()->GetTriangle(slot)->GetView());
  // std::unique drops only equal neighbours, so the views are sorted first. If it returns the end,
  // all six triangles have different pictures.
  std::sort(views.begin(), views.end());
  EXPECT_EQ(std::unique(views.begin(), views.end()), views.end());
  ASSERT_TRUE(RunUntilPersonOrStandings());
  Snap("chinese-four-seats-after-removal");
}

TEST_F(ChineseInGamehall, TheOptionsPageSetsTheSkillAndTheStatisticsShowTheGames) {
  SeatPlayers(2);
  OpenChinese();
  gChineseRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(2);
  ASSERT_NE(gSettingsDialog, nullptr);
  // The radio choice counts from 0 and the skill from 1: choice 1 is skill 2, and choice 2, set
  // next, is skill 3.
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 1) << "intermediate by default";
  gSettingsDialog->SetRadioChoice(1, 2);
  Snap("chinese-options-page");
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(2);
  EXPECT_EQ(gChineseState->GetSkillLevel(), 3);
  // The sandbox's person has no player file, so the seat's copy comes back without game
  // blocks; the skill reaches the rules all the same.
  if (const uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kChineseGameId)) {
    EXPECT_EQ(ReadChineseSettings(block).skill, 3u);
  }
}

TEST_F(ChineseInGamehall, TheDescriptorsBlockMenusAndStatisticsPage) {
  RoomInterface *descriptor = program_.shell()->GetRoomInterface(kChineseGameId);
  ASSERT_NE(descriptor, nullptr);
  EXPECT_EQ(descriptor->GetSettingsSize(), 24);
  EXPECT_STREQ(descriptor->GetShortName(), "cchck");
  uint8_t block[24] = {};
  // Fills the 16 statistics bytes with a pattern, so that defaults written too far would show.
  // Four such bytes read back as 0x22222222.
  std::memset(block + 8, 0x22, 16);
  ASSERT_TRUE(descriptor->SetDefaultSettings(block));
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[1], 0xFF);
  EXPECT_EQ(block[2], 1);
  EXPECT_EQ(ReadChineseSettings(block).skill, 2u);
  EXPECT_EQ(ReadChineseSettings(block).played, 0x22222222u) << "the statistics are untouched";
  ASSERT_TRUE(descriptor->ClearStatistics(block));
  EXPECT_EQ(ReadChineseSettings(block).played, 0u);
  EXPECT_FALSE(descriptor->SetDefaultSettings(nullptr));
  EXPECT_FALSE(descriptor->GetPlayerCounts(nullptr, 0));
  PlayerCounts counts{};
  ASSERT_TRUE(descriptor->GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.minPlayers, 2);
  EXPECT_EQ(counts.maxPlayers, 6);
  EXPECT_EQ(counts.maxComputers, 5);
  int menus = 0;
  // The menu table ends with an entry whose id is -1, which is not counted.
  for (const MenuDefinition *m = descriptor->GetMenuDefinitions(); m->menuId != -1; ++m, ++menus)
    EXPECT_EQ(m->commands[5], 100103);
  EXPECT_EQ(menus, 6);

  // A restore copies the options, not the statistics, into the signed-in player's block.
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(kChineseGameId);
  ASSERT_NE(mine, nullptr);
  ChineseSettings stats = ReadChineseSettings(mine);
  // One game won in 40 moves and one lost in 50. These give the figures on the statistics page
  // below: 2 played, 1 won, 40 as the fewest, and (40 + 50) / 2 = 45.00 on average.
  AddChineseGame(stats, 40, true);
  AddChineseGame(stats, 50, false);
  WriteChineseSettings(stats, mine);
  ChineseSettings saved;
  saved.skill = 3;
  WriteChineseSettings(saved, block);
  // The block passed in has skill 3 and none of the games counted above, so a plain copy of all 24
  // bytes would lose the 2 games.
  ASSERT_TRUE(descriptor->ApplySavedSettings(block));
  EXPECT_EQ(ReadChineseSettings(mine).skill, 3u);
  EXPECT_EQ(ReadChineseSettings(mine).played, 2u);

  // Either games menu starts the game.
  EXPECT_FALSE(descriptor->HandleMenuCommand(3004000, 12345));
  SeatPlayers(2);
  EXPECT_TRUE(descriptor->HandleMenuCommand(3004000, 100029));
  program_.RunFrames(10);
  ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kChineseGameId);

  // The statistics page lists the people with player files.
  Player &me = *program_.shell()->GetMainPlayer();
  // The file name has to be set before Write, and both before the page opens, because the page
  // draws on player files.
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  gChineseRoom->OpenStatistics();
  program_.RunFrames(2);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), kChineseGameId);
  // A text that is missing comes back as an empty string, so the comparison fails with a message
  // and the test does not crash.
  auto text = [](int id) {
    vokText *t = gStatisticsDialog->GetText(id);
    return std::string(t ? t->GetText() : "");
  };
  EXPECT_EQ(text(2), "2");
  EXPECT_EQ(text(4), "1");
  EXPECT_EQ(text(6), "40");
  EXPECT_EQ(text(8), "45.00");
  Snap("chinese-statistics");
}

TEST_F(ChineseInGamehall, AJumpChainHopsAndTheFirstEntryPlaysTheEffect) {
  SeatPlayers(2);
  OpenChinese();
  ASSERT_TRUE(RunUntilPersonOrStandings());
  ChineseState *state = gChineseState;
  // Seat 0 (south) with a checker on 60 before seat 1's on 61 and 71: 60 -> 62 -> 81, and
  // a checker on 16 one step from the north triangle, its target.
  const int8_t mine[10] = {60, 16, 119, 118, 117, 116, 115, 114, 113, 112};
  const int8_t theirs[10] = {61, 71, 0, 1, 2, 3, 4, 5, 6, 8};
  std::memcpy(state->current.seats[0].checkers, mine, sizeof mine);
  std::memcpy(state->current.seats[1].checkers, theirs, sizeof theirs);
  // The positions were written straight into the state, so the checkers on screen have to be moved
  // to match before one can be dragged from point 60.
  gChineseRoom->RefreshDisplay();
  Drag(60, 81);
  int hops = 0;
  for (int i = 0; i < 600 && state->current.seats[0].moves == 0; ++i) {
    // The move script is a child of the room's script and exists only while a move runs; the child
    // may also be of another kind, hence the null test and the cast. The highest hop seen is kept,
    // since the script is gone by the time the count changes.
    if (vokScript *child = gChineseRoom->GetScript()->GetChild())
      if (auto *move = dynamic_cast<ChineseMoveScript *>(child))
        hops = std::max(hops, move->GetHop());
    program_.RunFrames(1);
  }
  EXPECT_EQ(hops, 2);
  // The moved checker keeps its place in the seat's list, so entry 0 changes from 60 to 81.
  EXPECT_EQ(state->current.seats[0].checkers[0], 81);
  ASSERT_TRUE(RunUntilPersonOrStandings());

  const int colour = state->current.seats[0].color;
  // Makes one move and tells whether the entry effect was seen on the way. The actor is fetched
  // before the drag because it is found by its starting point.
  auto enter = [&](int from, int to) {
    ChineseCheckerDisplay *actor = gChineseDisplay->GetPanel(0)->GetCheckerActor(from);
    const int32_t before = state->current.seats[0].moves;
    Drag(from, to);
    bool effect = false;
    for (int i = 0; i < 900 && state->current.seats[0].moves == before; ++i) {
      // The effect's picture is there for only part of the move, so one sighting is remembered.
      // Its views start at 3403040, those of plain checkers at 3403010, both counted up by colour.
      effect = effect || actor->GetView() == 3403040 + colour;
      program_.RunFrames(1);
    }
    EXPECT_EQ(state->current.seats[0].moves, before + 1);
    return effect;
  };
  EXPECT_EQ(state->current.seats[0].enteredTarget, 0);
  EXPECT_TRUE(enter(16, 7)) << "the first checker into the target";
  EXPECT_EQ(state->current.seats[0].enteredTarget, 1);
  ASSERT_TRUE(RunUntilPersonOrStandings());
  // Another checker of seat 0 into the target, with seat 1's checkers out of the way.
  const int8_t moved[10] = {61, 71, 0, 1, 2, 3, 4, 5, 6, 50};
  // The same points as before except the last: 50 in place of 8, which frees point 8 in the
  // target. It also undoes the moves the computer has made since.
  std::memcpy(state->current.seats[1].checkers, moved, sizeof moved);
  state->current.seats[0].checkers[2] = 17;
  gChineseRoom->RefreshDisplay();
  if (state->IsLegalMove(17, 8)) {
    EXPECT_FALSE(enter(17, 8)) << "later checkers play no effect";
  }
}

// The person's seat boxed in by the two computers of three seats (the mouth of the south
// triangle and every jump's landing held): the turn passes, counted as one of its moves,
// and the computers play on.
TEST_F(ChineseInGamehall, ABoxedInSeatPassesAndTheOthersPlayOn) {
  SeatPlayers(3);
  OpenChinese();
  ASSERT_TRUE(RunUntilPersonOrStandings());
  ChineseState *state = gChineseState;
  // The positions below are built to box in seat 0, so it has to be the one to move.
  ASSERT_EQ(state->GetPlayerToMove(), 0);
  const int8_t south[10] = {111, 112, 113, 114, 115, 116, 117, 118, 119, 120};
  const int8_t mouth[10] = {102, 103, 104, 105, 106, 10, 11, 12, 13, 23};
  const int8_t landings[10] = {89, 90, 91, 92, 93, 94, 19, 20, 21, 22};
  // Seats 1 and 2 stand in the north-west and north-east triangles.
  ASSERT_EQ(state->current.seats[1].position, 2);
  ASSERT_EQ(state->current.seats[2].position, 4);
  std::memcpy(state->current.seats[0].checkers, south, sizeof south);
  std::memcpy(state->current.seats[1].checkers, mouth, sizeof mouth);
  std::memcpy(state->current.seats[2].checkers, landings, sizeof landings);
  ASSERT_FALSE(state->HasLegalMove(0));
  gChineseRoom->RefreshDisplay();
  // The room was waiting for a drag and would not look at the changed position by itself; the
  // queued step makes it judge the turn anew.
  gChineseRoom->QueueTurnStep(0); // as a restored game of this position does
  const int32_t before[3] = {state->current.seats[0].moves, state->current.seats[1].moves,
                             state->current.seats[2].moves};
  // Stops at the first move of either computer, so seat 0 cannot have had a second turn when its
  // count is checked.
  for (int i = 0; i < 3000 && state->current.seats[1].moves + state->current.seats[2].moves ==
                                  before[1] + before[2];
       ++i)
    program_.RunFrames(1);
  EXPECT_EQ(state->current.seats[0].moves, before[0] + 1) << "the boxed-in seat passed once";
  EXPECT_GT(state->current.seats[1].moves + state->current.seats[2].moves, before[1] + before[2])
      << "a computer moved after the pass";
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(ChineseInGamehall, AGameSavedToAFileComesBackAfterARestart) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  SeatPlayers(3);
  ASSERT_TRUE(me.Write());
  OpenChinese();
  ASSERT_TRUE(RunUntilPersonOrStandings());
  PersonMoves();
  ASSERT_TRUE(RunUntilPersonOrStandings());
  program_.RunFrames(2); // the turn driver's step that waits for the person has run
  const ChineseStateRecord before = gChineseState->current;
  // A save holds the record of the turn's start. Only if that equals the current record can the
  // restored game be compared with the copy taken here.
  ASSERT_EQ(0, std::memcmp(&before, &gChineseState->turnStart, sizeof before));
  gChineseRoom->HandleMenuCommand(shellmenu::kSave, shellmenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Three seats");
  program_.RunFrames(2);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program_.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);
  // Stopping and starting gives a new shell and room, so the player is fetched again below and the
  // old reference is not used.
  program_.Stop();

  program_.Start();
  program_.RunFrames(2);
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->Read("user0.log"));
  OpenChinese();
  // The person had moved before the save, so a fresh game must differ. Without this check the
  // equality after the restore would prove little.
  EXPECT_NE(std::memcmp(&before.seats[0].checkers, &gChineseState->current.seats[0].checkers, 10), 0)
      << "a new game at first";
  gChineseRoom->HandleMenuCommand(shellmenu::kRestore, shellmenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program_.RunFrames(3);
  EXPECT_FALSE(gChineseRoom->RefusedLastSave());
  EXPECT_EQ(program_.shell()->CountSeatedPlayers(), 3);
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(gChineseState->current.seats[s].position, before.seats[s].position) << s;
    // A position of -1 marks a seat outside the game; its moves and checkers are not compared.
    if (before.seats[s].position != -1) {
      EXPECT_EQ(gChineseState->current.seats[s].moves, before.seats[s].moves) << s;
      EXPECT_EQ(std::memcmp(before.seats[s].checkers, gChineseState->current.seats[s].checkers, 10), 0) << s;
    }
  }
  EXPECT_TRUE(PersonToMove()) << "the person's turn again";
}

// With six seats no plate lies over a checker of the star (the north plate too, under its
// character where the shell puts plates, ends above the first row of the north-west and
// north-east triangles), each name stands clear of its revenge button, and
// the plate of the player to move is lit, in the same picture 3401003 as the others.
TEST_F(ChineseInGamehall, ThePlatesLeaveTheStarFreeAndShowWhoseTurnItIs) {
  SeatPlayers(6);
  OpenChinese();
  ASSERT_TRUE(RunUntilPersonOrStandings());
  for (int seat = 0; seat < 6; ++seat) {
    const Plaque *plate = program_.shell()->GetCharacter(seat)->GetPlaque();
    ASSERT_FALSE(plate->IsHidden()) << seat;
    const vokView *body = program_.shell()->GetCharacter(seat)->GetBodyPart();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(plate->GetLeft(), body->GetX() - 2) << "seat " << seat << "'s plate under its character";
    EXPECT_EQ(plate->GetTop(), body->GetY() + Character::kHeight) << seat;
    for (int point = 0; point < 121; ++point) {
      const ChineseScreenPoint p = ChineseDisplay::PointToScreen(point); // a checker's 32 x 20 from here
      // Two rectangles overlap when each begins before the other ends, both across and down. The
      // comparisons are strict, so touching edges pass: a checker at y 80 ends at 100 and is clear
      // of a plate whose top is 100.
      EXPECT_FALSE(p.x < plate->GetLeft() + plate->GetWidth() && plate->GetLeft() < p.x + 32 &&
                   p.y < plate->GetTop() + plate->GetHeight() && plate->GetTop() < p.y + 20)
          << "seat " << seat << "'s plate over the checker of point " << point;
    }
    ExpectPlateNameClear(*program_.shell(), seat);
  }
  const int mover = gChineseState->GetPlayerToMove();
  ASSERT_GE(mover, 0);
  const Plaque *plate = program_.shell()->GetCharacter(mover)->GetPlaque();
  bool highlighted = false;
  // The highlight need not be on at once, so up to 120 frames are allowed. The view is checked in
  // each of them, including the one in which the plate lights up.
  for (int frame = 0; frame < 120 && !highlighted; ++frame) {
    program_.RunFrames(1);
    highlighted = plate->IsHighlighted();
    EXPECT_EQ(plate->GetView(), 3401003);
  }
  EXPECT_TRUE(highlighted) << "the plate of the player to move lights up";
  for (int seat = 0; seat < 6; ++seat) {
    // Checked in the same frame in which the mover's plate was found lit, so two lit plates at
    // once would be noticed.
    if (seat != mover) {
      EXPECT_FALSE(program_.shell()->GetCharacter(seat)->GetPlaque()->IsHighlighted()) << seat;
    }
  }
  ExpectShownTextsWhole("chinese table");
  Snap("chinese-plates");
}
