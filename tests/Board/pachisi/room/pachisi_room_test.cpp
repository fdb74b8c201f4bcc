// Pachisi in Gamehall headless with the data set: the room opens from the shell with one to
// three computers at each skill; the person rolls by clicking the dice tray, drags a piece to
// a square, right-clicks one, passes and undoes; whole games run to the standings and on for
// the places; saved games resume and damaged ones are refused. Pictures of the board, a drag
// with its markers and the standings go to build/test-pictures/.
#include "Board/demoroom.h"
#include "pachisi/PScoreDialog.h"
#include "pachisi/PachisiDisplay.h"
#include "pachisi/PachisiRoom.h"
#include "pachisi/rules/PachisiTable.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/SavedTable.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokactor.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace pach;

namespace {
const int kPachisi = 13;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

class PachisiInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    compat::ScriptMessageBoxAnswers({});
  }

  void Configure(int players, int skill, bool rule, int colour = 0) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kPachisi);
    ASSERT_NE(block, nullptr);
    PachisiSettings s = ReadPachisiSettings(block);
    s.skill = skill;
    s.threeDoublesRule = rule;
    s.colour = colour;
    WritePachisiOptions(s, block);
    program_.shell()->GetMainPlayer()->GetSettings()->playersWanted[kPachisi] = static_cast<uint8_t>(players);
  }

  void Open() {
    program_.shell()->StartGame(kPachisi, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kPachisi);
    ASSERT_NE(roomPachisi, nullptr);
    roomPachisi->CloseGettingStarted();
    program_.RunFrames(2);
    ASSERT_NE(roomPachisi->theTable, nullptr);
  }

  PachisiTable &Table() { return *roomPachisi->theTable; }
  PachisiDisplay &Display() { return *roomPachisi->GetDisplay(); }

  bool PersonMayAct() {
    PachisiTable &t = Table();
    return t.GetCurrentPlayer()->IsHuman() && t.GetInputState() >= 1 && !Display().IsGliding() &&
           !roomPachisi->IsScriptBusy();
  }

  // Frames until the person may act or the standings are up.
  bool RunUntilPerson(int limit = 30000) {
    for (int i = 0; i < limit; ++i) {
      if (roomPachisi->GetScoreDialog())
        return true;
      if (PersonMayAct())
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  // The dice tray's centre, where a click rolls.
  void ClickTray() {
    InjectClick(Handle(), Table().DiceAreaX() + 37, Table().DiceAreaY() + 38);
    program_.RunFrames(2);
  }

  // A point on a piece's picture (20 across at (20, 6) from its origin).
  void PiecePoint(const PachisiPiece &p, int &x, int &y) {
    vokView *v = Display().PieceView(p.owner->seat, p.index);
    x = v->GetX() + 30, y = v->GetY() + 16;
  }

  // A point inside a square's cell, or in the centre for home.
  static void SquarePoint(int colour, int square, int &x, int &y) {
    if (square >= kHome) {
      x = 325, y = 210;
      return;
    }
    const Point p = square < kTrackSquares ? TrackPoint(square) : HomeColumnPoint(colour, square % 10);
    const bool wide = IsWideCell(square);
    x = p.x + (wide ? 22 : 8), y = p.y + (wide ? 8 : 22);
  }

  void Drag(int fromX, int fromY, int toX, int toY) {
    compat::InjectMouseMove(Handle(), fromX, fromY);
    compat::InjectMouseButton(Handle(), fromX, fromY, 0, true);
    program_.RunFrames(1);
    compat::InjectMouseMove(Handle(), (fromX + toX) / 2, (fromY + toY) / 2);
    program_.RunFrames(1);
    compat::InjectMouseMove(Handle(), toX, toY);
    program_.RunFrames(1);
    compat::InjectMouseButton(Handle(), toX, toY, 0, false);
    program_.RunFrames(2);
  }

  // The person's turn through the table's own calls: roll, the first legal move, else pass.
  void PersonActs() {
    PachisiTable &t = Table();
    if (t.GetInputState() == 1 || t.GetInputState() == 2) {
      t.RollForHuman();
      return;
    }
    PachisiPlayer *p = t.GetCurrentPlayer();
    if (t.FindLegalMoves(p) > 0)
      t.PostMove(GMPA_MOVEPIECE, p->legalMoves[0].from, p->legalMoves[0].to);
    else
      t.Pass();
  }

  void Snap(const char *name) {
    program_.RunFrames(1);
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  bool PlayToStandings(int limit = 6000) {
    for (int i = 0; i < limit; ++i) {
      if (!RunUntilPerson())
        return false;
      if (roomPachisi->GetScoreDialog())
        return true;
      PersonActs();
    }
    return false;
  }

  GamehallSandbox program_;
};
} // namespace

TEST_F(PachisiInGamehall, APersonRollsDragsRightClicksPassesAndUndoes) {
  Configure(2, 2, false);
  Open();
  Snap("pachisi-board");
  // The start die and the first rolls by clicks on the tray, until the person has a 5.
  bool dragged = false, rightClicked = false, undone = false, passed = false;
  for (int turn = 0; turn < 400 && !(dragged && rightClicked && undone && passed); ++turn) {
    ASSERT_TRUE(RunUntilPerson());
    ASSERT_EQ(roomPachisi->GetScoreDialog(), nullptr);
    PachisiTable &t = Table();
    if (t.GetInputState() != 3) {
      const int before = t.GetInputState();
      ClickTray();
      EXPECT_NE(t.GetInputState(), before) << "a click on the tray rolls";
      continue;
    }
    PachisiPlayer *me = t.GetCurrentPlayer();
    t.FindLegalMoves(me);
    const PachisiMoveRecord m = me->legalMoves[0];
    PachisiPiece *piece = t.GetPieceAt(m.from);
    ASSERT_NE(piece, nullptr);
    const bool bothFresh = t.Die(0).value >= 1 && t.Die(0).value <= 6 && t.Die(1).value >= 1 && t.Die(1).value <= 6;
    if (!dragged) {
      int px, py, sx, sy;
      PiecePoint(*piece, px, py);
      // Hovering shows the piece's destinations; a drop on none of them puts it back.
      compat::InjectMouseMove(Handle(), px, py);
      program_.RunFrames(1);
      EXPECT_GT(Display().CountShownMarkers(), 0);
      Drag(px, py, 40, 440);
      EXPECT_EQ(piece->square, m.from) << "a drop off the board goes back";
      PiecePoint(*piece, px, py);
      compat::InjectMouseMove(Handle(), px, py);
      compat::InjectMouseButton(Handle(), px, py, 0, true);
      program_.RunFrames(1);
      SquarePoint(me->colour, m.to, sx, sy);
      compat::InjectMouseMove(Handle(), sx, sy);
      program_.RunFrames(1);
      Snap("pachisi-drag");
      compat::InjectMouseButton(Handle(), sx, sy, 0, false);
      program_.RunFrames(2);
      EXPECT_EQ(piece->square, m.to) << "dragged onto its square";
      dragged = true;
      continue;
    }
    if (!undone && !bothFresh && t.CanUndo() && roomPachisi->IsMenuItemEnabled(kUndoItem)) {
      const PachisiUndo u = t.GetUndo();
      const int at = u.piece->square;
      compat::InjectKey(Handle(), 'Z', false); // a stray release changes nothing
      roomPachisi->HandleMenuCommand(kUndoItem, 0);
      program_.RunFrames(2);
      EXPECT_EQ(u.piece->square, u.from) << "undone from " << at;
      EXPECT_FALSE(t.CanUndo());
      undone = true;
      continue;
    }
    if (!rightClicked && (!bothFresh || t.Die(0).value == t.Die(1).value) && !piece->InNest()) {
      const int before = piece->square;
      int px, py;
      PiecePoint(*piece, px, py);
      compat::InjectMouseMove(Handle(), px, py);
      compat::InjectMouseButton(Handle(), px, py, 1, true);
      program_.RunFrames(1);
      compat::InjectMouseButton(Handle(), px, py, 1, false);
      program_.RunFrames(2);
      if (piece->square != before)
        rightClicked = true;
      continue;
    }
    if (!passed && t.IsPassButtonShown() && !bothFresh && dragged && undone) {
      roomPachisi->HandleMenuCommand(kPassItem, 0);
      program_.RunFrames(2);
      EXPECT_EQ(t.GetInputState(), 0);
      passed = true;
      continue;
    }
    PersonActs();
  }
  EXPECT_TRUE(dragged);
  EXPECT_TRUE(rightClicked);
  EXPECT_TRUE(undone);
  EXPECT_TRUE(passed);
}

TEST_F(PachisiInGamehall, WholeGamesToTheStandingsAndOnForThePlaces) {
  struct Case {
    int players, skill;
    bool rule;
    int colour;
  };
  for (const Case c : {Case{2, 1, true, 2}, Case{3, 2, false, 1}, Case{4, 3, true, 3}}) {
    Configure(c.players, c.skill, c.rule, c.colour);
    const uint32_t played = ReadPachisiSettings(program_.shell()->GetMainPlayerGameSettings(kPachisi)).played;
    Open();
    EXPECT_EQ(Table().CountActive(), c.players);
    EXPECT_EQ(Table().Player(0)->colour, c.colour);
    ASSERT_TRUE(PlayToStandings()) << c.players << " players";
    PScoreDialog *dialog = roomPachisi->GetScoreDialog();
    EXPECT_EQ(dialog->CountRows(), c.players);
    EXPECT_NE(dialog->GetTitleText().find(program_.shell()->GetPlayerName(Table().GetFirstFinisher())),
              std::string::npos);
    EXPECT_EQ(ReadPachisiSettings(program_.shell()->GetMainPlayerGameSettings(kPachisi)).played, played + 1);
    if (c.players == 4)
      Snap("pachisi-standings");
    // Play on for the places while two or more are still out: every later finisher brings
    // the standings up again, and the question comes each time.
    int dialogs = 1;
    while (roomPachisi->GetScoreDialog() && Table().CountFinishedPlayers() < c.players - 1 && dialogs < 8) {
      compat::ScriptMessageBoxAnswers({IDYES});
      roomPachisi->GetScoreDialog()->ButtonPressed(1);
      const auto asked = compat::ShownMessageBoxes();
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].text, GetProductShellString("SID_PACHISI_FINISH_QUERY"));
      program_.RunFrames(2);
      ASSERT_EQ(roomPachisi->GetScoreDialog(), nullptr);
      ASSERT_TRUE(PlayToStandings());
      ++dialogs;
    }
    EXPECT_EQ(Table().CountFinishedPlayers(), c.players - 1);
    EXPECT_EQ(dialogs, c.players - 1) << "the standings after each finisher";
    EXPECT_EQ(ReadPachisiSettings(program_.shell()->GetMainPlayerGameSettings(kPachisi)).played, played + 1)
        << "counted once";
    // With one player left nobody plays on for a place: OK starts a new game unasked.
    compat::ScriptMessageBoxAnswers({IDYES});
    roomPachisi->GetScoreDialog()->ButtonPressed(1);
    EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << c.players << " players, one left";
    program_.RunFrames(5);
    EXPECT_TRUE(roomPachisi->IsGameOver() || Table().CountFinishedPlayers() == 0);
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(roomPachisi, nullptr);
  }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(PachisiInGamehall, ASavedGameResumesAndADamagedOneIsRefused) {
  Configure(3, 2, false);
  Open();
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(RunUntilPerson());
    PersonActs();
  }
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_EQ(roomPachisi->GetSaveDataSize(), 92);
  std::vector<uint8_t> blob(92);
  roomPachisi->GetSaveData(blob.data());
  EXPECT_TRUE(roomPachisi->CheckSaveData(blob.data()));
  int squares[16];
  for (int i = 0; i < 16; ++i)
    squares[i] = Table().Player(i / 4)->pieces[i % 4].square;
  const int input = Table().GetInputState();

  roomPachisi->SetSaveData(blob.data());
  EXPECT_FALSE(roomPachisi->RefusedLastSave());
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Table().Player(i / 4)->pieces[i % 4].square, squares[i]);
  EXPECT_EQ(Table().GetInputState(), input);
  ASSERT_TRUE(RunUntilPerson()) << "play goes on after the restore";

  std::vector<uint8_t> damaged = blob;
  damaged[22] = 0xF5, damaged[23] = 0x01; // seat 0's first piece in another colour's column (501)
  EXPECT_FALSE(roomPachisi->CheckSaveData(damaged.data()));
  for (int i = 0; i < 16; ++i)
    squares[i] = Table().Player(i / 4)->pieces[i % 4].square;
  roomPachisi->SetSaveData(damaged.data());
  EXPECT_TRUE(roomPachisi->RefusedLastSave());
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Table().Player(i / 4)->pieces[i % 4].square, squares[i]) << "a refused block changes nothing";
  ASSERT_TRUE(RunUntilPerson());
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(RunUntilPerson());
    PersonActs();
  }
}

TEST_F(PachisiInGamehall, TheDescriptorsBlockStatisticsAndSeats) {
  RoomInterface *game = program_.shell()->GetRoomInterface(kPachisi);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetSettingsSize(), 20);
  EXPECT_STREQ(game->GetShortName(), "pach");
  PlayerCounts counts{};
  ASSERT_TRUE(game->GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.minPlayers, 2);
  EXPECT_EQ(counts.maxPlayers, 4);
  uint8_t block[20];
  std::memset(block, 0xAB, sizeof block);
  ASSERT_TRUE(game->SetDefaultSettings(block));
  const PachisiSettings d = ReadPachisiSettings(block);
  EXPECT_EQ(d.skill, 2);
  EXPECT_FALSE(d.threeDoublesRule);
  EXPECT_EQ(d.colour, 0);
  // A saved game's block brings its options, never its statistics.
  uint8_t saved[20] = {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0};
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(kPachisi);
  const PachisiSettings before = ReadPachisiSettings(mine);
  ASSERT_TRUE(game->ApplySavedSettings(saved));
  const PachisiSettings after = ReadPachisiSettings(mine);
  EXPECT_EQ(after.skill, 3);
  EXPECT_TRUE(after.threeDoublesRule);
  EXPECT_EQ(after.colour, 2);
  EXPECT_EQ(after.played, before.played);
  EXPECT_EQ(after.wins, before.wins);
  // Seats sit by their colours' corners.
  Configure(4, 2, false, 1);
  Open();
  for (int seat = 0; seat < 4; ++seat) {
    const int colour = Table().Player(seat)->colour;
    EXPECT_EQ(roomPachisi->GetSeatX(seat), colour == 0 || colour == 3 ? 10 : 535);
    EXPECT_EQ(roomPachisi->GetSeatY(seat), colour < 2 ? 32 : 300);
  }
}

TEST_F(PachisiInGamehall, TheDemonstrationPlaysEverySeatAsTheComputer) {
  Configure(4, 2, true);
  DemoRoom::ResetForTest();
  RequestDemo();
  // The demonstration's steps up to Pachisi's, then its game for the step's ticks.
  int frame = 0;
  while (frame < 6000 && !(DemoRoom::GetStep() == 2 && roomPachisi && roomPachisi->theTable)) {
    program_.RunFrames(1);
    ++frame;
  }
  ASSERT_TRUE(roomPachisi && roomPachisi->theTable) << "no Pachisi step after " << frame << " frames";
  int waitingForAPerson = 0, frames = 0;
  for (; frames < 1400 && roomPachisi && DemoRoom::GetStep() == 2; ++frames) {
    waitingForAPerson += Table().GetInputState() != 0;
    program_.RunFrames(1);
  }
  EXPECT_GT(frames, 1000);
  EXPECT_EQ(waitingForAPerson, 0) << "nobody waits for a person";
  if (roomPachisi && roomPachisi->theTable) {
    int out = 0;
    for (int s = 0; s < 4; ++s)
      for (const auto &piece : Table().Player(s)->pieces)
        out += !piece.InNest();
    EXPECT_GT(out, 0) << "the computers have brought pieces out";
  }
  DemoRoom::EndDemo();
  program_.RunFrames(3);
  DemoRoom::ResetForTest();
}

TEST(PachisiTexts, FormatsAreUsedOnlyWithTheirOwnConversions) {
  EXPECT_EQ(PachisiWinsText("%s wins!", "Ann"), "Ann wins!");
  EXPECT_EQ(PachisiWinsText("%s beats %s", "Ann"), "Ann"); // a damaged table: the name alone
  EXPECT_EQ(PachisiWinsText("%n", "Ann"), "Ann");
  EXPECT_EQ(PachisiWinsText(nullptr, "Ann"), "Ann");
  EXPECT_EQ(PachisiHomeText("%d home", 3), "3 home");
  EXPECT_EQ(PachisiHomeText("%s home", 3), "3");
  EXPECT_EQ(PachisiHomeText("%d%d", 3), "3");
}

// A game saved with seat 0 in colour 1 is checked with the saved table's own colour: the
// person's option changed to colour 2 since does not make it read as damaged.
TEST_F(PachisiInGamehall, ASaveIsCheckedWithItsOwnSeatColour) {
  Configure(2, 2, false, 1);
  Open();
  std::vector<uint8_t> blob(static_cast<size_t>(roomPachisi->GetSaveDataSize()));
  roomPachisi->GetSaveData(blob.data());
  std::vector<uint8_t> saved(program_.shell()->GetMainPlayerGameSettings(kPachisi),
                             program_.shell()->GetMainPlayerGameSettings(kPachisi) + kBlockSize);
  Configure(2, 2, false, 2);
  SavedTable table;
  table.seated[0] = table.seated[1] = true;
  table.settings = saved.data();
  EXPECT_TRUE(roomPachisi->CheckSaveDataFor(blob.data(), table));
  WritePachisiOptions(ReadPachisiSettings(saved.data()), program_.shell()->GetMainPlayerGameSettings(kPachisi));
  roomPachisi->SetSaveData(blob.data());
  EXPECT_EQ(Table().GetSeatColour(0), 1);
  EXPECT_TRUE(Table().CheckBlock(blob.data()));
}

// A piece glides by the framework's motion: 25 pixels a step, a step every GetSpeed(0) / 2
// ticks; at a speed whose half is 0 it jumps. The home animation steps a cel every 4 ticks
// and stays on its last cel; a home destination's marker stands 6 pixels up.
TEST_F(PachisiInGamehall, GlidesHomeAnimationAndTheHomeMarkerAsTheyAreGiven) {
  Configure(2, 2, false, 0);
  Open();
  PachisiTable &t = Table();
  PachisiDisplay &d = Display();
  PachisiPiece &piece = t.Player(0)->pieces[0];
  program_.shell()->GetMainPlayer()->GetSettings()->speed = 6; // a step every 3 ticks
  t.StopAnimations();
  piece.square = 0;
  t.PlacePieces();
  program_.RunFrames(1);
  vokActor *actor = d.PieceView(0, 0);
  const int x0 = actor->GetX(), y0 = actor->GetY();
  piece.square = 6;
  d.StartGlide(&piece);
  ASSERT_NE(actor->GetMotion(), nullptr);
  EXPECT_EQ(actor->GetMoveSpeed(), 3);
  EXPECT_EQ(actor->GetStepSize(), 25);
  int tx, ty;
  t.GetPiecePosition(0, 0, 6, true, &tx, &ty, nullptr);
  // The framework's motion splits the way into even steps of about the step size.
  std::vector<std::pair<int, int>> path{{x0, y0}};
  std::vector<int> frames{0};
  for (int i = 1; i <= 60 && actor->GetMotion(); ++i) {
    program_.RunFrames(1);
    if (path.back() != std::make_pair(actor->GetX(), actor->GetY()))
      path.emplace_back(actor->GetX(), actor->GetY()), frames.push_back(i);
  }
  EXPECT_EQ(actor->GetMotion(), nullptr) << "arrived";
  EXPECT_EQ(std::make_pair(actor->GetX(), actor->GetY()), std::make_pair(tx, ty));
  ASSERT_GE(path.size(), 3u);
  for (size_t i = 1; i < path.size(); ++i) {
    const int step = std::max(std::abs(path[i].first - path[i - 1].first), std::abs(path[i].second - path[i - 1].second));
    EXPECT_NEAR(step, 25, 2) << "step " << i;
    if (i >= 2) {
      EXPECT_EQ(frames[i] - frames[i - 1], 3) << "ticks between steps " << i;
    }
  }
  // Speed 1: its half is 0, a jump.
  program_.shell()->GetMainPlayer()->GetSettings()->speed = 1;
  piece.square = 12;
  d.StartGlide(&piece);
  EXPECT_EQ(actor->GetMotion(), nullptr);
  t.GetPiecePosition(0, 0, 12, true, &tx, &ty, nullptr);
  EXPECT_EQ(std::make_pair(actor->GetX(), actor->GetY()), std::make_pair(tx, ty));

  // The person's piece on the last square of its home column, a 1 to play: the home
  // destination's marker stands 6 pixels above the home slot's place.
  program_.shell()->GetMainPlayer()->GetSettings()->speed = 3;
  for (int i = 0; i < 200 && t.GetInputState() != 3; ++i) {
    ASSERT_TRUE(RunUntilPerson());
    if (t.GetInputState() == 1 || t.GetInputState() == 2)
      t.RollForHuman();
    program_.RunFrames(2);
  }
  ASSERT_EQ(t.GetInputState(), 3);
  PachisiPlayer *me = t.GetCurrentPlayer();
  ASSERT_TRUE(me->IsHuman());
  PachisiPiece &runner = me->pieces[1];
  runner.square = int16_t(LastHomeColumn(me->colour));
  t.SetDiceForTest(1, 0);
  t.PlacePieces();
  ASSERT_GT(t.FindLegalMoves(me), 0);
  int home = -1;
  for (const auto &m : me->legalMoves)
    if (!m.IsEmpty() && m.from == runner.square && m.to >= kHome)
      home = m.to;
  ASSERT_GE(home, kHome);
  int hx, hy;
  t.GetPiecePosition(me->seat, runner.index, home, false, &hx, &hy, nullptr);
  program_.RunFrames(1);
  int px, py;
  PiecePoint(runner, px, py);
  compat::InjectMouseMove(Handle(), px, py);
  program_.RunFrames(1);
  ASSERT_GE(d.CountShownMarkers(), 1);
  const vokView *homeMarker = nullptr;
  for (int i = 0; i < 12; ++i)
    if (d.MarkerView(i)->IsShown() && d.MarkerView(i)->GetPriority() == 210)
      homeMarker = d.MarkerView(i);
  ASSERT_NE(homeMarker, nullptr);
  EXPECT_EQ(homeMarker->GetX(), hx);
  EXPECT_EQ(homeMarker->GetY(), hy - 6);
  compat::InjectMouseMove(Handle(), 620, 470);
  program_.RunFrames(1);
  // The home animation: a cel every 4 ticks to its last, where it stays.
  t.PostMove(GMPA_MOVEPIECE, runner.square, home);
  vokView *anim = d.HomeAnimationView();
  std::vector<int> cels;
  for (int i = 0; i < 400 && (cels.empty() || anim->IsShown()); ++i) {
    program_.RunFrames(1);
    if (anim->IsShown())
      cels.push_back(anim->GetCel());
    if (cels.size() > 80)
      break;
  }
  ASSERT_FALSE(cels.empty()) << "the home animation was not shown";
  const int last = anim->LastCel();
  ASSERT_GT(last, 0);
  for (int c = 1; c <= last; ++c) {
    const auto first = std::find(cels.begin(), cels.end(), c), before = std::find(cels.begin(), cels.end(), c - 1);
    ASSERT_NE(first, cels.end()) << "cel " << c;
    EXPECT_EQ(first - before, 4) << "ticks on cel " << c - 1;
  }
  EXPECT_TRUE(anim->IsShown()) << "it stays";
  EXPECT_EQ(anim->GetCel(), last);
  // Its last cel stays until the game ends, so it leaves the centre's "HOME" as it is:
  // the text's box at (53, 50), 57 x 30 in the centre at (244, 144) reads the same with
  // and without it, while the star shows round it.
  Snap("pachisi-home-animation");
  const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
  std::vector<uint32_t> with(size_t(640) * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      with[size_t(y) * 640 + x] = frame.GetPixel(x, y);
  anim->Hide();
  gApplication->GetWindow()->RedrawAll();
  int inText = 0, round = 0;
  for (int y = 144; y < 144 + 118; ++y)
    for (int x = 244; x < 244 + 132; ++x)
      if (frame.GetPixel(x, y) != with[size_t(y) * 640 + x]) {
        const bool text = x >= 244 + 53 && x < 244 + 110 && y >= 144 + 50 && y < 144 + 80;
        (text ? inText : round) += 1;
      }
  anim->Show();
  EXPECT_EQ(inText, 0) << "pixels of the HOME box covered";
  EXPECT_GT(round, 200) << "the star is seen";
}
