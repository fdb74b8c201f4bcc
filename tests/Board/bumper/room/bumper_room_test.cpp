// Bumper in Gamehall headless with the data set: computers race home at every setting and
// the move log replays into the same game; a person draws, picks and moves with clicks, is
// refused a wrong move with its message, answers the swap-or-bump question and drives a car
// onto a legal space that its own picture covers; saves keep the turn's start and damaged
// ones are refused; the seats' colours stay distinct. Pictures go to build/test-pictures/.
#include "bumper/BumperDisplay.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperPlayerDisplay.h"
#include "bumper/BumperRoom.h"
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokactor.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>



namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// The rules alone, on the options and seats of the finished game, for the replay.
class ReplayHost : public BumperHost {
public:
  uint8_t block[kBumperSettingsSize] = {};
  int seats[4] = {};
  uint8_t *Settings() override { return block; }
  int SeatKind(int seat) override { return seat >= 0 && seat < 4 ? seats[seat] : 0; }
  int IniInt(const char *, int fallback) override { return fallback; }
};

class BumperInGamehall : public ::testing::Test {
protected:
  void Start(bool computersOnly) {
    if (computersOnly)
      program_.WriteSetting("ForceAllAIs", "1");
    program_.WriteSetting("NoThinkTime", "1");
    for (auto &[key, value] : ini_)
      program_.WriteSetting(key.c_str(), value.c_str());
    program_.Start();
    program_.SignInMainPlayer("Ada");
    program_.shell()->GetMainPlayer()->GetSettings()->speed = 0;
  }

  void SeatPlayers(int players) {
    Shell *shell = program_.shell();
    for (int seat = 1; seat < 6; ++seat) {
      Player *player = shell->GetSeatPlayer(seat);
      if (!player)
        continue;
      if (seat >= players) {
        player->Reset(seat, kEmptySeat);
      } else {
        player->Reset(seat, kComputerPlayer);
        player->SetCharacter(seat + 2, nullptr, true, true);
      }
    }
    shell->GetMainPlayer()->GetSettings()->playersWanted[kBumperGameId] = static_cast<uint8_t>(players);
  }

  void SetOptions(int pieces, bool turbo, int skill) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kBumperGameId);
    ASSERT_NE(block, nullptr);
    BumperSettings s = ReadBumperSettings(block);
    s.piecesPerPlayer = pieces, s.turboSpaces = turbo, s.skillLevel = skill;
    WriteBumperSettings(s, block);
  }

  void OpenBumper() {
    program_.shell()->StartGame(kBumperGameId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kBumperGameId);
    ASSERT_NE(gBumperState, nullptr);
  }

  void CloseRoom() {
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(gBumperState, nullptr);
  }

  bool Animating() { return gBumperRoom && gBumperRoom->IsScriptBusy(); }

  // Runs until the person may act (a draw or a move) with nothing animating.
  bool RunUntilPersonActs(int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
      BumperState *s = gBumperState;
      if (s && !Animating() && !s->IsGameOver() && s->live.turnPlayer == 0 && s->live.currentPlayer == 0 &&
          !s->live.swapQuestionShown && (gBumperDisplay->IsDeckEnabled() || s->live.currentCard != 0 ||
                                          s->live.splitRemainder != 0))
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  void Click(int x, int y) {
    InjectClick(Handle(), x, y);
    program_.RunFrames(2);
  }

  // The screen point of a space (its centre), or of a piece standing there.
  static void SpacePoint(int player, int piece, int space, int &x, int &y) {
    const BumperPoint p = BumperDisplay::GetPiecePoint(player, piece, space, 0, 1);
    x = p.x, y = p.y;
  }

  void ClickSpace(int space) {
    int x, y;
    SpacePoint(0, 0, space, x, y);
    Click(x, y);
  }

  void Snap(const std::string &name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  std::vector<std::pair<std::string, std::string>> ini_;
  GamehallSandbox program_;
};

struct LogLine {
  char kind; // 'R' draw, 'P' move, 'F' pass
  int player, a, b;
};

std::vector<LogLine> MoveLog(const std::vector<std::string> &lines, size_t from) {
  std::vector<LogLine> log;
  for (size_t i = from; i < lines.size(); ++i) {
    LogLine l{};
    const char *t = lines[i].c_str();
    if (std::sscanf(t, "ROLL: p = %d, roll = %d", &l.player, &l.a) == 2)
      l.kind = 'R';
    else if (std::sscanf(t, "PLAY: p = %d, fromSpace = %d, toSpace = %d", &l.player, &l.a, &l.b) == 3)
      l.kind = 'P';
    else if (std::sscanf(t, "FORCED PASS: p = %d", &l.player) == 1)
      l.kind = 'F';
    else
      continue;
    log.push_back(l);
  }
  return log;
}
} // namespace

TEST_F(BumperInGamehall, ComputersRaceHomeAtEverySettingAndTheMoveLogReplaysTheGame) {
  Start(true);
  struct Setting {
    int players, pieces;
    bool turbo;
    int skill;
  } settings[] = {{2, 2, true, 1}, {3, 3, false, 2}, {4, 2, true, 3}};
  for (const Setting &set : settings) {
    SCOPED_TRACE(testing::Message() << set.players << " players, " << set.pieces << " pieces, skill " << set.skill);
    SeatPlayers(set.players);
    SetOptions(set.pieces, set.turbo, set.skill);
    const size_t firstLine = program_.DebugLines().size();
    OpenBumper();
    BumperState *state = gBumperState;
    ASSERT_EQ(state->GetNumPlayers(), set.players);
    BumperPosition final;
    bool over = false, was = false;
    std::vector<std::pair<int, int>> animated, resting;
    int scriptsEnded = 0;
    for (int frame = 0; frame < 400000 && !over; ++frame) {
      program_.RunFrames(1);
      const bool now = Animating();
      // Every animation ends with the cars where the rules put them (on the finish a car
      // parks in the place of its arrival, the rules' picture orders them by index).
      std::vector<std::pair<int, int>> &cars = now ? animated : resting;
      cars.clear();
      for (int p = 0; p < set.players; ++p)
        for (int k = 0; k < set.pieces; ++k) {
          const int space = state->live.players[p].pieceSpace[k];
          vokActor *actor = gBumperDisplay->GetPanel(p)->GetPieceActor(k);
          if (actor && !(space >= 100 && space % 100 == bumper::kFinish))
            cars.emplace_back(actor->GetX(), actor->GetY());
          else
            cars.emplace_back(-1, -1);
        }
      if (was && !now) {
        ++scriptsEnded;
        ASSERT_EQ(animated, resting) << "after script " << scriptsEnded;
      }
      was = now;
      if (state->IsGameOver() && !now) { // the animation plays on the live position
        final = state->live;
        over = true;
      }
    }
    ASSERT_TRUE(over);
    EXPECT_GT(scriptsEnded, 20);
    const int winner = state->GetWinner();
    ASSERT_GE(winner, 0);
    ASSERT_LT(winner, set.players);
    for (int p = 0; p < set.players; ++p)
      for (int k = 0; k < set.pieces; ++k) {
        const int s = final.players[p].pieceSpace[k];
        EXPECT_TRUE(BumperState::IsTrack(s) || BumperState::GetSpaceColor(s) == state->GetPlayerColor(p)) << s;
      }
    Snap("bumper-" + std::to_string(set.players) + "-players-won");
    // Replay the log into a fresh position.
    const std::vector<LogLine> log = MoveLog(program_.DebugLines(), firstLine);
    ASSERT_FALSE(log.empty());
    ReplayHost host;
    std::memcpy(host.block, program_.shell()->GetMainPlayerGameSettings(kBumperGameId), kBumperSettingsSize);
    for (int seat = 0; seat < 4; ++seat)
      host.seats[seat] = seat < set.players ? bumper::kComputerSeat : bumper::kEmptySeat;
    BumperHost *roomHost = &BumperHost::Get();
    BumperHost::Set(&host);
    BumperState replay;
    replay.Init();
    replay.live.eventKind = 0;
    BumperAI ai(replay);
    for (const LogLine &l : log) {
      if (l.kind == 'P') {
        // The bump answer of the move is the computer's: it chooses the same move again.
        int from = -1, to = -1;
        bool bump = false;
        ai.ChooseMove(l.player, set.skill, &from, &to, &bump);
        ASSERT_EQ(from, l.a);
        ASSERT_EQ(to, l.b);
        replay.live.swapChosen = replay.live.currentCard == 7 && replay.live.splitRemainder == 0 &&
                                 replay.GetOwnerOfPieceOnSpace(l.b, -1) != -1 && !bump;
      }
      if (l.kind == 'R')
        replay.ApplyMove(l.player, -1, l.a, true);
      else if (l.kind == 'F')
        replay.ApplyMove(-1, -1, -1, false);
      else {
        ASSERT_TRUE(replay.IsLegalMove(l.player, l.a, l.b)) << l.a << " -> " << l.b;
        replay.ApplyMove(l.player, l.a, l.b, true);
      }
      if (replay.IsGameOver())
        break;
    }
    BumperHost::Set(roomHost);
    EXPECT_EQ(replay.GetWinner(), winner);
    for (int p = 0; p < set.players; ++p)
      for (int k = 0; k < set.pieces; ++k)
        EXPECT_EQ(replay.live.players[p].pieceSpace[k], final.players[p].pieceSpace[k]) << p << "/" << k;
    // The message box of the winner ends the game; the next one begins.
    program_.RunFrames(600);
    EXPECT_FALSE(state->IsGameOver());
    CloseRoom();
  }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(BumperInGamehall, APersonDrawsPicksMovesIsRefusedAndAnswersTheSwapQuestion) {
  // The person (red) draws 1, 5 and 7; yellow's car waits seven spaces ahead of red's exit.
  ini_ = {{"BumperCard1", "1"}, {"BumperCard2", "2"}, {"BumperCard3", "5"}, {"BumperCard4", "2"},
          {"BumperCard5", "7"}, {"BumperPlayerPieceSpace_2_1", "20"}};
  Start(false);
  SeatPlayers(2);
  SetOptions(4, true, 2);
  OpenBumper();
  BumperState *state = gBumperState;
  EXPECT_TRUE(gBumperRoom->IsGameOver()) << "no game counts before the first draw";
  ASSERT_TRUE(RunUntilPersonActs());
  Snap("bumper-start");
  // Pressing a car before drawing is refused.
  compat::ScriptMessageBoxAnswers({});
  int x, y;
  SpacePoint(0, 0, 101, x, y);
  Click(x, y);
  // The deck.
  Click(85, 108);
  ASSERT_TRUE(RunUntilPersonActs());
  EXPECT_EQ(state->live.currentCard, 1);
  EXPECT_FALSE(gBumperRoom->IsGameOver());
  Snap("bumper-drawn");
  // Pick the first pit car, then its exit.
  SpacePoint(0, 0, 101, x, y);
  Click(x, y);
  EXPECT_EQ(state->live.selectedSpace, 101);
  ClickSpace(12);
  ASSERT_TRUE(RunUntilPersonActs());
  EXPECT_EQ(state->live.players[0].pieceSpace[0], 12);
  // Draw the 5 and try a wrong space: refused with its message, nothing moves.
  Click(85, 108);
  ASSERT_TRUE(RunUntilPersonActs());
  ASSERT_EQ(state->live.currentCard, 5);
  compat::ScriptMessageBoxAnswers({IDOK});
  ClickSpace(12);
  ClickSpace(15);
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, program_.shell()->GetString("SID_BUMPER_ILLEGAL_WRONG_NUMBER_OF_SPACES"));
  EXPECT_EQ(state->live.players[0].pieceSpace[0], 12);
  Snap("bumper-refused");
  ClickSpace(17);
  ASSERT_TRUE(RunUntilPersonActs());
  EXPECT_EQ(state->live.players[0].pieceSpace[0], 17);
  // Draw the 7: yellow stands seven ahead (at 24, after its own 2 and 2... or where it is).
  Click(85, 108);
  ASSERT_TRUE(RunUntilPersonActs());
  ASSERT_EQ(state->live.currentCard, 7);
  const int yellow = state->live.players[1].pieceSpace[0];
  ASSERT_TRUE(BumperState::IsTrack(yellow));
  ClickSpace(17);
  SpacePoint(1, 0, yellow, x, y);
  Click(x, y);
  const bool exact = state->GetDistance(17, yellow, 0) == 7;
  if (exact) {
    ASSERT_TRUE(state->live.swapQuestionShown);
    Snap("bumper-swap-question");
    gBumperDisplay->ButtonPressed(BumperDisplay::kBumpButton);
    ASSERT_TRUE(RunUntilPersonActs());
    EXPECT_EQ(state->live.players[1].pieceSpace[0], 301) << "bumped home to its pit";
  } else {
    ASSERT_TRUE(RunUntilPersonActs());
    EXPECT_EQ(state->live.players[0].pieceSpace[0], yellow) << "a swap";
    EXPECT_EQ(state->live.players[1].pieceSpace[0], 17);
  }
  EXPECT_EQ(state->live.players[0].pieceSpace[0], yellow);
}

// On the home stretch a car's picture covers most of the next space: a click there, on the
// picked car's own picture, drives it on; a click on the car's own space keeps it picked.
TEST_F(BumperInGamehall, AClickOnALegalSpaceUnderThePickedCarsPictureMovesTheCarThere) {
  ini_ = {{"BumperPlayerPieceSpace_1_1", "104"}, {"BumperCard1", "1"}};
  Start(false);
  SeatPlayers(2);
  SetOptions(4, true, 2);
  OpenBumper();
  BumperState *state = gBumperState;
  ASSERT_TRUE(RunUntilPersonActs());
  Click(85, 108);
  ASSERT_TRUE(RunUntilPersonActs());
  ASSERT_EQ(state->live.currentCard, 1);
  ASSERT_EQ(state->live.players[0].pieceSpace[0], 104);
  compat::ScriptMessageBoxAnswers({});
  // The middle of the space, between its parking and its driving lane.
  const BumperPoint parked = BumperDisplay::GetPiecePoint(0, 0, 105, 0, 1);
  const BumperPoint driving = BumperDisplay::GetPiecePoint(0, 0, 105, 1, 1);
  const int x = (parked.x + driving.x) / 2, y = (parked.y + driving.y) / 2;
  vokEvent over;
  over.type = kEventMousePressed, over.x = x, over.y = y;
  ASSERT_TRUE(gBumperDisplay->GetPanel(0)->GetPieceActor(0)->OnMe(&over)) << "the car covers the next space";
  ClickSpace(104);
  EXPECT_EQ(state->live.selectedSpace, 104);
  ClickSpace(104);
  EXPECT_EQ(state->live.selectedSpace, 104) << "the car's own space keeps it picked";
  EXPECT_EQ(state->live.players[0].pieceSpace[0], 104);
  // A pointer over it marks the destination, as the click then takes it.
  compat::InjectMouseMove(Handle(), x, y);
  program_.RunFrames(1);
  EXPECT_TRUE(gBumperDisplay->GetHighlight(state->GetDisplayIndex(105))->IsShown());
  // Exactly the picked space and the legal destination under the pointer are lit; over a
  // space the 1 cannot reach only the picked one stays.
  auto lit = [] {
    int n = 0;
    for (int i = 0; i < 80; ++i)
      n += gBumperDisplay->GetHighlight(i)->IsShown();
    return n;
  };
  EXPECT_EQ(lit(), 2);
  EXPECT_TRUE(gBumperDisplay->GetHighlight(state->GetDisplayIndex(104))->IsShown());
  const BumperPoint far = BumperDisplay::GetPiecePoint(0, 0, 30, 1, 1);
  compat::InjectMouseMove(Handle(), far.x, far.y);
  program_.RunFrames(1);
  EXPECT_EQ(lit(), 1);
  EXPECT_TRUE(gBumperDisplay->GetHighlight(state->GetDisplayIndex(104))->IsShown());
  compat::InjectMouseMove(Handle(), x, y);
  program_.RunFrames(1);
  Click(x, y);
  ASSERT_TRUE(RunUntilPersonActs());
  EXPECT_EQ(state->live.players[0].pieceSpace[0], 105);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
}

TEST_F(BumperInGamehall, ASaveKeepsTheTurnsStartAndDamagedRecordsAreRefused) {
  Start(false);
  SeatPlayers(3);
  OpenBumper();
  BumperState *state = gBumperState;
  ASSERT_TRUE(RunUntilPersonActs());
  Click(85, 108);
  ASSERT_TRUE(RunUntilPersonActs());
  ASSERT_NE(state->live.currentCard, 0);
  uint8_t saved[kBumperRecordSize];
  ASSERT_EQ(gBumperRoom->GetSaveDataSize(), kBumperRecordSize);
  gBumperRoom->GetSaveData(saved);
  EXPECT_EQ(ReadBumperRecord(saved).currentCard, 0) << "the turn's start: before the draw";
  EXPECT_TRUE(gBumperRoom->CheckSaveData(saved));
  struct Damage {
    int at;
    uint8_t value;
  } damages[] = {{8, 9}, {240, 60}, {244, 14}, {248, 8}, {272, 20}, {284, 0x77}, {24, 0}};
  const BumperPosition kept = state->live;
  for (const Damage &d : damages) {
    uint8_t damaged[kBumperRecordSize];
    std::memcpy(damaged, saved, sizeof damaged);
    damaged[d.at] = d.value;
    EXPECT_FALSE(gBumperRoom->CheckSaveData(damaged)) << d.at;
    gBumperRoom->SetSaveData(damaged);
    EXPECT_EQ(state->live.currentCard, kept.currentCard) << d.at;
  }
  gBumperRoom->SetSaveData(saved);
  EXPECT_EQ(state->live.currentCard, 0);
  ASSERT_TRUE(RunUntilPersonActs());
  EXPECT_TRUE(gBumperDisplay->IsDeckEnabled()) << "the person draws again";
}

TEST_F(BumperInGamehall, ChoosingASeatsColourSwapsItWithTheSeatThatHadIt) {
  Start(false);
  SeatPlayers(4);
  OpenBumper();
  gBumperRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(2);
  ASSERT_NE(gSettingsDialog, nullptr);
  const int before1 = gBumperRoom->GetSeatColour(1), before3 = gBumperRoom->GetSeatColour(3);
  const int items[4] = {100101, 100103, 100102, 100099};
  gBumperRoom->SettingsDropListChanged(gSettingsDialog, SettingsDialog::kFirstGameId, items[before3],
                                       SettingsDialog::kFirstGameId + 17 + 1);
  EXPECT_EQ(gBumperRoom->GetSeatColour(1), before3);
  EXPECT_EQ(gBumperRoom->GetSeatColour(3), before1);
  Snap("bumper-players-page");
  // Applied, the colours go into the signed-in player's block and a new game starts.
  EXPECT_TRUE(gBumperRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  gBumperRoom->ApplySettings(gSettingsDialog, SettingsDialog::kFirstGameId);
  const BumperSettings s = ReadBumperSettings(program_.shell()->GetMainPlayerGameSettings(kBumperGameId));
  EXPECT_EQ(s.pieceColor[1], before3);
  EXPECT_EQ(s.pieceColor[3], before1);
  EXPECT_EQ(gBumperState->GetPlayerColor(1), before3);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(3);
}

// A right press on an empty space with nothing picked is a quick move from that space: the
// rules' reason for it, NOT_YOUR_PIECE, is shown and nothing is picked.
TEST_F(BumperInGamehall, ARightPressOnAnEmptySpaceShowsNotYourPiece) {
  ini_ = {{"BumperCard1", "1"}};
  Start(false);
  SeatPlayers(2);
  SetOptions(4, true, 2);
  OpenBumper();
  BumperState *state = gBumperState;
  ASSERT_TRUE(RunUntilPersonActs());
  Click(85, 108);
  ASSERT_TRUE(RunUntilPersonActs());
  ASSERT_EQ(state->live.currentCard, 1);
  ASSERT_EQ(state->GetOwnerOfPieceOnSpace(30, -1), -1);
  compat::ScriptMessageBoxAnswers({IDOK});
  int x, y;
  SpacePoint(0, 0, 30, x, y);
  compat::InjectMouseMove(Handle(), x, y);
  compat::InjectMouseButton(Handle(), x, y, 1, true);
  compat::InjectMouseButton(Handle(), x, y, 1, false);
  program_.RunFrames(2);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, program_.shell()->GetString("SID_BUMPER_ILLEGAL_NOT_YOUR_PIECE"));
  EXPECT_EQ(state->live.selectedSpace, -1);
  EXPECT_EQ(state->live.selectedPiece, -1);
}
