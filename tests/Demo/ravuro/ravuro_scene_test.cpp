// Ravuro Zuziv in the headless sampler: index 3's room runs a one-player game: the round
// announced and played, cleared, lost with and without credits, paused, saved and restored;
// pictures of a shot in flight, a bomb going off, a wipe-out sweeping and the panels.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "Demo/ravuro/PRCreditIndicator.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRPlayer.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/PRTimer.h"
#include "Demo/ravuro/RavuroZuzivNumberOfPlayersDialog.h"
#include "shell/RoomInterface.h"
#include "shell/shelltypes.h"
#include "Demo/ravuro/rules/PRBoard.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Plaque.h"
#include "shell/Room.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"
#include "voklib/vokview.h"
#include "win32/input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {
class RavuroSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    room_ = EnterRavuroRoom(program_); // the game is set up and its first round announced
    ASSERT_NE(room_, nullptr);
    ASSERT_NE(room_->GetGame(), nullptr);
    board_ = room_->GetGame()->GetBoard(0);
    ASSERT_TRUE(room_->GetPanels()->HasButton());
    Continue();
  }
  // The panel's continue: Enter.
  void Continue() {
    Key(kEventKeyTyped, 13);
    program_.RunFrames(8);
  }
  void Clear() {
    for (int r = 0; r < 12; r++)
      for (int c = 0; c < 8; c++)
        board_->GetGrid(r, c)->RemovePiece();
  }
  void Row(int r, const char *code) { board_->BuildRowCode(r, code); }
  void Current(int kind) {
    board_->currentPiece = board_->NewPiece(kind, false);
    board_->currentPiece->x = board_->GetX() + 129, board_->currentPiece->y = board_->GetY() + 366;
    board_->currentPiece->shown = true;
  }
  void Key(int type, int key) { SendToRoom(room_, type, key); }
  // The frame buffer's colour at a screen point of the game area.
  uint32_t Pixel(int x, int y) {
    auto *window = dynamic_cast<Window *>(gApplication->GetWindow());
    return window->GetFrameBuffer()->GetPixel(x, y) & 0xFFFFFF;
  }
  SamplerSandbox program_;
  PRRoom *room_ = nullptr;
  PRBoard *board_ = nullptr;
};
} // namespace

TEST_F(RavuroSceneTest, TheRoomDealsRoundOneAndTheKeysAimAndFire) {
  EXPECT_EQ(board_->round, 1);
  EXPECT_EQ(board_->currentPiece->kind, 3);
  EXPECT_EQ(room_->GetPushTimer().pushInterval, 75 * 60);
  Key(kEventKeyTyped, 3); // Left arrow
  program_.RunFrames(4);
  Key(kEventKeyUp, 37);
  EXPECT_LT(board_->shooter.cel, 35);
  Key(kEventKeyTyped, ' ');
  EXPECT_EQ(board_->shotCount, 1);
  ASSERT_NE(board_->flyingPiece, nullptr);
  program_.RunFrames(12);
  ASSERT_NE(board_->flyingPiece, nullptr);
  const int x = board_->flyingPiece->x + 15, y = board_->flyingPiece->y + 15;
  program_.SavePicture("ravuro_flight");
  EXPECT_NE(Pixel(x, y), Pixel(board_->GetX() + 40, board_->GetY() + 300)); // the piece over the empty board
  for (int i = 0; i < 200 && (board_->busy || board_->HasRunningEffects()); i++)
    program_.RunFrames(1);
  EXPECT_FALSE(board_->busy);
}

TEST_F(RavuroSceneTest, ABombGoesOffAndAWipeOutSweepsItsRow) {
  Clear();
  Row(0, "0123456P");
  Row(1, "1111111");
  Current(100);
  board_->shooter.cel = 35;
  board_->shooter.Fire();
  for (int i = 0; i < 200 && !board_->HasRunningEffects(); i++)
    program_.RunFrames(1);
  program_.RunFrames(8);
  ASSERT_TRUE(board_->HasRunningEffects());
  program_.SavePicture("ravuro_bomb");
  for (int i = 0; i < 200 && board_->HasRunningEffects(); i++)
    program_.RunFrames(1);
  const int afterBomb = board_->pieceTotal;
  EXPECT_LT(afterBomb, 15);
  // A shot along an aim whose flight stops on the wipe-out piece.
  Clear();
  Row(0, "0123456P");
  Current(2);
  int aim = -1;
  for (int a = 36; a < 71 && aim < 0; a++) {
    PRPiece probe(2, 0);
    probe.x = board_->GetX() + 129, probe.y = board_->GetY() + 366;
    int tx, ty;
    board_->shooter.cel = a;
    board_->shooter.GetAimPoint(tx, ty);
    PRMoveTo flight(tx, ty, board_->playLeft, board_->playTop, board_->playRight, board_->playBottom);
    flight.Init(&probe, board_, 10, 2);
    if (flight.stopGrid && flight.stopGrid->Kind() == ravuro::kWipe)
      aim = a;
  }
  ASSERT_GE(aim, 0);
  board_->shooter.cel = aim;
  board_->busy = false;
  board_->shooter.firing = false;
  board_->shooter.Fire();
  for (int i = 0; i < 300 && !board_->HasRunningEffects(); i++)
    program_.RunFrames(1);
  program_.RunFrames(20);
  program_.SavePicture("ravuro_wipeout");
  for (int i = 0; i < 300 && (board_->busy || board_->HasRunningEffects()); i++)
    program_.RunFrames(1);
  EXPECT_EQ(board_->GetGrid(0, 7)->Kind(), -1);
  EXPECT_LE(board_->pieceTotal, 1);
}

TEST_F(RavuroSceneTest, AClearedRoundIsCountedAndTheNextAnnounced) {
  Clear(); // the board holds nothing: the round is won
  program_.RunFrames(2);
  EXPECT_TRUE(board_->stopped);
  EXPECT_FALSE(room_->playing);
  program_.RunFrames(92);
  EXPECT_EQ(room_->GetState(), 4);
  EXPECT_FALSE(room_->GetPanels()->HasButton()); // the cleared panel waits 180 ticks
  EXPECT_EQ(room_->GetPanels()->TextOf(0), "1");
  program_.SavePicture("ravuro_round_cleared");
  program_.RunFrames(182);
  EXPECT_EQ(room_->GetState(), 1);
  EXPECT_EQ(room_->GetPanels()->TextOf(0), "2");
  program_.SavePicture("ravuro_round_intro");
  Continue();
  EXPECT_EQ(board_->round, 2);
  EXPECT_FALSE(board_->stopped);
  EXPECT_EQ(room_->GetPushTimer().pushInterval, 10 * 60); // round 2's ceiling
}

TEST_F(RavuroSceneTest, ALostRoundCostsACreditAndWithoutCreditsTheGameEnds) {
  ASSERT_EQ(room_->credits, 2);
  auto lose = [&] {
    for (int r = 0; r <= 10; r++)
      if (board_->GetGrid(r, 0)->IsEmpty())
        board_->PlaceNew(r, 0, r % 2 ? 6 : 7, false);
    board_->pushPending = true;
    program_.RunFrames(3);
    EXPECT_TRUE(board_->stopped);
    program_.RunFrames(185);
  };
  lose();
  EXPECT_EQ(room_->credits, 1);
  EXPECT_EQ(room_->GetState(), 1); // announced again
  EXPECT_EQ(room_->GetPanels()->TextOf(0), "1");
  EXPECT_EQ(room_->GetCreditIndicator()->ShownTokens(), 1);
  Continue();
  EXPECT_EQ(board_->round, 1);
  EXPECT_EQ(board_->pusher.level, 0);
  room_->credits = 0;
  lose();
  EXPECT_EQ(room_->GetState(), 7);
  EXPECT_TRUE(room_->GetPanels()->HasButton());
  program_.SavePicture("ravuro_game_over");
  const uint8_t *block = program_.shell()->GetMainPlayer()->GetGameSettings(DemoShell::kRavuroZuziv);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[28], 1); // one game finished
  Continue();
  program_.RunFrames(30);
  EXPECT_EQ(room_->GetState(), 0); // a new game by itself, 30 ticks after the end
  program_.RunFrames(31);
  EXPECT_EQ(room_->GetState(), 1);
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(RavuroSceneTest, EscapePausesTheClockAndTheFlightAndASavedStateComesBack) {
  program_.RunFrames(30);
  const int ticks = room_->GetClock()->ticks;
  EXPECT_GT(ticks, 0);
  Key(kEventKeyTyped, 27);
  EXPECT_TRUE(room_->GetGame()->paused);
  program_.RunFrames(30);
  EXPECT_EQ(room_->GetClock()->ticks, ticks);
  program_.SavePicture("ravuro_pause");
  Key(kEventKeyTyped, ' '); // no shot while paused
  EXPECT_EQ(board_->shotCount, 0);
  Key(kEventKeyTyped, 27);
  EXPECT_FALSE(room_->GetGame()->paused);
  // Saved while round 1 is played: restored, it announces round 1 again.
  uint8_t state[20];
  room_->GetSaveData(state);
  EXPECT_TRUE(room_->CheckSaveData(state));
  EXPECT_EQ(state[4], 0); // round 1 in play is written as 0: it is played again
  room_->SetSaveData(state);
  program_.RunFrames(3);
  EXPECT_EQ(room_->GetState(), 1);
  EXPECT_EQ(room_->GetPanels()->TextOf(0), "1");
  // A damaged state is refused with a message; the game goes on.
  state[12] = 7; // match wins 7
  EXPECT_FALSE(room_->CheckSaveData(state));
}

TEST(RavuroRaceScene, TwoPeopleRaceARoundToTheResultAndTheMatch) {
  SamplerSandbox program;
  PRRoom *room = EnterRavuroRoom(program, 2);
  ASSERT_NE(room, nullptr);
  PRGame *game = room->GetGame();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->numPlayers, 2);
  auto press = [&](int key) {
    SendToRoom(room, kEventKeyTyped, key);
    program.RunFrames(8);
  };
  press(13);
  EXPECT_EQ(room->GetState(), 9);
  PRBoard *b0 = game->GetBoard(0), *b1 = game->GetBoard(1);
  for (int r = 0; r < 12; r++)
    for (int c = 0; c < 8; c++)
      EXPECT_EQ(b0->GetGrid(r, c)->Kind(), b1->GetGrid(r, c)->Kind());
  EXPECT_EQ(room->GetPushTimer().pushInterval, 1800);
  program.SavePicture("ravuro_race");
  // Board 1 overflows: seat 0 takes the round (best of three), then the match.
  for (int round = 0; round < 2; round++) {
    for (int r = 0; r <= 10; r++)
      if (b1->GetGrid(r, 3)->IsEmpty())
        b1->PlaceNew(r, 3, r % 2 ? 6 : 7, false);
    b1->pushPending = true;
    program.RunFrames(190);
    EXPECT_EQ(room->GetState(), round == 0 ? 10 : 12);
    EXPECT_EQ(game->matchWins[0], round + 1);
    // Seat 0's board carries the winner's mark, opaque for 20 ticks, then faint.
    const vokView *mark = room->GetPanels()->GetWinnerMark();
    EXPECT_FALSE(mark->IsHidden());
    EXPECT_LT(mark->GetLeft(), 321);
    int faint = 0, turns = 0;
    for (int tick = 0; tick < 80; tick++) {
      const bool wasFaint = mark->GetAlpha() == 32;
      room->GetPanels()->GetWinnerMark()->Doit();
      faint += mark->GetAlpha() == 32;
      turns += wasFaint != (mark->GetAlpha() == 32);
    }
    EXPECT_EQ(faint, 40);
    EXPECT_EQ(turns, 4);
    program.SavePicture(round == 0 ? "ravuro_round_result" : "ravuro_match_result");
    press(13);
    if (round == 0) {
      EXPECT_EQ(room->GetState(), 1);
      // The next round's announcement: seat 0's round-win marker on its board, none for seat 1.
      EXPECT_FALSE(room->GetPlayer(0)->GetMarker()->IsHidden());
      EXPECT_EQ(room->GetPlayer(0)->GetMarker()->GetLeft(), -2);
      EXPECT_TRUE(room->GetPlayer(1)->GetMarker()->IsHidden());
      press(13);
      b0 = game->GetBoard(0), b1 = game->GetBoard(1);
    }
  }
  EXPECT_TRUE(room->GetPlayer(0)->GetMarker()->IsHidden()) << "the match is over";
  const uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(DemoShell::kRavuroZuziv);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[36], 1); // one match played
  EXPECT_EQ(block[40], 1); // and won
  program.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program.AssertionReports(), std::vector<std::string>{});
}

// Each board's control label stands 10 right of and 70 below its shooter (board x + 115,
// y + 402), and its picture leaves the seat's character and plate beside it uncovered.
TEST(RavuroRaceScene, TheControlLabelsStandBelowTheShootersClearOfTheSeats) {
  SamplerSandbox program;
  PRRoom *room = EnterRavuroRoom(program, 2);
  ASSERT_NE(room, nullptr);
  SendToRoom(room, kEventKeyTyped, 13);
  program.RunFrames(10);
  vokPlane *plane = gShell->GetMainPlane();
  auto meets = [](const RECT &a, const RECT &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  int found = 0;
  for (int i = 0; i < plane->GetCastSize(); i++) {
    auto *v = dynamic_cast<vokView *>(plane->GetCastMember(i));
    if (!v || v->IsHidden() || (v->GetView() != 3014004 && v->GetView() != 3014005 && v->GetView() != 3014003))
      continue;
    PRBoard *board = nullptr;
    for (int b = 0; b < 2; b++)
      if (v->GetX() == room->GetGame()->GetBoard(b)->GetX() + 115)
        board = room->GetGame()->GetBoard(b);
    ASSERT_NE(board, nullptr) << v->GetX();
    EXPECT_EQ(v->GetY(), board->GetY() + 402);
    ++found;
    for (int seat = 0; seat < 2; seat++) {
      Character *c = program.shell()->GetSeatPlayer(seat)->GetCharacter();
      ASSERT_NE(c, nullptr);
      const RECT body{c->GetX(), c->GetY(), c->GetX() + c->GetWidth(), c->GetY() + c->GetHeight()};
      EXPECT_FALSE(meets(v->GetRect(), body)) << "the label at " << v->GetX() << " on seat " << seat;
      const RECT p = c->GetPlaque()->GetRect(), l = v->GetRect();
      EXPECT_FALSE(meets(l, p)) << "the label at " << l.left << "," << l.top << "-" << l.right << "," << l.bottom
                                << " the plate " << p.left << "," << p.top << "-" << p.right << "," << p.bottom;
    }
  }
  EXPECT_EQ(found, 2);
  program.SavePicture("ravuro_control_labels");
}

TEST(RavuroDescriptor, PeopleOnlyAndThePlayersBoxStartsOrCancels) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(1000);
  RoomInterface *d = program.shell()->GetRoomInterface(DemoShell::kRavuroZuziv);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetSettingsSize(), 44);
  struct Case {
    int wanted, players;
  } cases[] = {{1, 1}, {2, 2}, {5, 2}, {0, 2}};
  for (const Case &c : cases) {
    PlayerCounts counts{};
    ASSERT_TRUE(d->GetPlayerCounts(&counts, c.wanted));
    EXPECT_EQ(counts.minPlayers, c.players);
    EXPECT_EQ(counts.maxHumans, c.players);
    EXPECT_EQ(counts.maxComputers, 0);
  }
  EXPECT_FALSE(d->GetPlayerCounts(nullptr, 1));
  uint8_t block[44];
  std::memset(block, 9, sizeof block);
  ASSERT_TRUE(d->SetDefaultSettings(block));
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(block[16], 2);
  EXPECT_EQ(block[28], 9); // statistics untouched
  ASSERT_TRUE(d->ClearStatistics(block));
  EXPECT_EQ(block[28], 0);
  EXPECT_EQ(block[0], 1);
  // The box: cancel starts nothing; a second opening is a new box.
  EXPECT_TRUE(d->IsNotStartable());
  RavuroZuzivNumberOfPlayersDialog *first = RavuroZuzivNumberOfPlayersDialog::Open();
  ASSERT_NE(first, nullptr);
  first->ButtonPressed(RavuroZuzivNumberOfPlayersDialog::kCancel);
  EXPECT_EQ(RavuroZuzivNumberOfPlayersDialog::Open(), nullptr);
  program.RunFrames(5);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), 1000);
  EXPECT_TRUE(d->IsNotStartable());
  RavuroZuzivNumberOfPlayersDialog *box = RavuroZuzivNumberOfPlayersDialog::Open();
  ASSERT_NE(box, nullptr);
  program.RunFrames(2);
  program.SavePicture("ravuro_players_box");
  // Three buttons of view 3000101 at the box's corner, without labels, cels 0/1, 2/3, 4/5;
  // each cel's picture stands where its button is, so the three are apart on the screen.
  const int ids[3] = {RavuroZuzivNumberOfPlayersDialog::kOnePlayer, RavuroZuzivNumberOfPlayersDialog::kTwoPlayers,
                      RavuroZuzivNumberOfPlayersDialog::kCancel};
  RECT rects[3];
  for (int i = 0; i < 3; i++) {
    vokButton *b = box->GetButton(ids[i]);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->GetView(), 3000101);
    EXPECT_EQ(b->GetX(), 0);
    EXPECT_EQ(b->GetY(), 0);
    EXPECT_EQ(b->GetLabel(), nullptr);
    EXPECT_EQ(b->GetCel(), 2 * i) << "the normal cel";
    rects[i] = b->GetRect();
  }
  for (int i = 0; i < 3; i++)
    for (int j = i + 1; j < 3; j++)
      EXPECT_TRUE(rects[i].right <= rects[j].left || rects[j].right <= rects[i].left ||
                  rects[i].bottom <= rects[j].top || rects[j].bottom <= rects[i].top)
          << i << " and " << j << " overlap";
  compat::InjectKey(SandboxWindow(), VK_ESCAPE, true);
  compat::InjectKey(SandboxWindow(), VK_ESCAPE, false);
  program.RunFrames(3);
  EXPECT_EQ(RavuroZuzivNumberOfPlayersDialog::Open(), nullptr) << "Escape cancels";
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), 1000);
  EXPECT_TRUE(d->IsNotStartable());
  box = RavuroZuzivNumberOfPlayersDialog::Open();
  ASSERT_NE(box, nullptr);
  program.RunFrames(2);
  const RECT one = box->GetButton(ids[0])->GetRect();
  InjectClick(SandboxWindow(), box->GetLeft() + (one.left + one.right) / 2, box->GetTop() + (one.top + one.bottom) / 2);
  program.RunUntilRoom(DemoShell::kRavuroZuziv, 120);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), DemoShell::kRavuroZuziv);
  EXPECT_EQ(program.shell()->GetMainPlayer()->GetSettings()->playersWanted[DemoShell::kRavuroZuziv], 1);
}
