// Backgammon's room steps in Gamehall headless, read after each step: the plates' pip counts
// and the blinking plate of the side holding the dice, the shut-out side passed over, the win
// animation, markers on a hovered stone, the sounds, a drop beside the tray, tall stacks and
// the bar, the right click, the waits, Save during the computer's turn, the computer's
// opening, the refused double, restored pending acts and seats handed over mid-move.
#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/BackgmnPoint.h"
#include "backgammon/DiceCup.h"
#include "backgammon/Die.h"
#include "backgammon/DoublingCube.h"
#include "backgammon/ScoreDialog.h"
#include "backgammon/Stone.h"
#include "backgammon/rules/BackMoves.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "gamehall_sandbox.h"
#include "platform/VWindow.h"
#include "tests/testshell/png.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "platform/tsprite.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/WinAnimation.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"
#include "voklib/voksound.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace backgammon;

namespace {
const int kBackgammonRoom = 1;

std::vector<SituationReport> gReports;
void Record(const SituationReport &report, vokScript *client) {
  gReports.push_back(report);
  if (client) client->SetTicks(0);
}

struct Stack {
  int point, colour, count;
};

void Mouse(Stone *stone, int type, int modifiers, int x, int y) {
  vokEvent e;
  e.type = type;
  e.modifiers = modifiers;
  e.x = x;
  e.y = y;
  stone->HandleEvent(&e);
}

// A point inside the destination's shape, near its middle.
ScreenPoint Inside(int point) {
  const Quad q = PointShape(point);
  return {(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
}

class BackgammonRoomSteps : public ::testing::Test {
protected:
  void TearDown() override { BackgammonGame::SetCommentSink(nullptr); }

  // A person signed in (seat 0) against the computer, in a new game.
  void Enter(bool cube = false, bool showDestinations = true) {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    program.SignInMainPlayer("Ann");
    ASSERT_TRUE(program.shell()->GetMainPlayer()->SetFileName("user0.log"));
    gCurrentRoom->ButtonPressed(kBackgammonRoom);
    program.RunFrames(3);
    ASSERT_NE(roomBack, nullptr);
    uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
    BackgammonSettings options = BackgammonSettings::Read(block);
    options.useCube = cube;
    options.showDestinations = showDestinations;
    options.WriteOptions(block);
    roomBack->NewGame(true);
    program.RunFrames(3);
    game = roomBack->theGame;
  }
  // Changes the stored options and starts a new game with them.
  void NewGameWith(const std::function<void(BackgammonSettings &)> &change) {
    uint8_t *block = program.shell()->GetMainPlayer()->GetGameSettings(1);
    BackgammonSettings options = BackgammonSettings::Read(block);
    change(options);
    options.WriteOptions(block);
    roomBack->NewGame(true);
    program.RunFrames(3);
  }
  int State() const { return roomBack->GetScript()->GetState(); }
  bool Waiting() const { return State() == 3 && !game->IsThrowing(); }
  void RunUntil(const std::function<bool()> &done, int frames = 3000) {
    for (int frame = 0; frame < frames && !done(); ++frame) program.RunFrames(1);
  }
  // The person wins the opening (seat 1's die 1, seat 0's 2), then the game is restored to
  // the stones with seat 0 to move and the dice (the other stones borne off).
  void PersonToMove(const std::vector<Stack> &stacks, int die1, int die2) {
    Restore(stacks, die1, die2);
    RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
    ASSERT_TRUE(game->AwaitingHumanMove());
  }
  // The same with seat 0 to roll.
  void PersonToRoll(const std::vector<Stack> &stacks) {
    Restore(stacks, 0, 0);
    RunUntil([&] { return game->CanRoll() && Waiting(); }, 300);
    ASSERT_TRUE(game->CanRoll());
  }
  // seat: the side to move; pending: an act the record still holds.
  void Restore(const std::vector<Stack> &stacks, int die1, int die2, int seat = 0,
               std::array<int, 6> pending = {}) {
    RunUntil([&] { return Waiting(); });
    game->PostAction(kActionRoll, 1, 2);
    RunUntil([&] { return Waiting(); });
    ASSERT_EQ(game->match.SeatToMove(), 0);
    std::array<uint8_t, kStateRecordSize> r{};
    roomBack->GetSaveData(r.data());
    std::array<int, kPointCount> counts{};
    int onBoard[2] = {};
    for (const Stack &s : stacks) {
      counts[static_cast<std::size_t>(s.point)] += s.colour == 1 ? s.count : -s.count;
      onBoard[s.colour] += s.count;
    }
    counts[kTrayLight] += kStonesPerSide - onBoard[1];
    counts[kTrayDark] -= kStonesPerSide - onBoard[0];
    for (int point = 0; point < kPointCount; ++point)
      r[static_cast<std::size_t>(19 + point)] = static_cast<uint8_t>(static_cast<int8_t>(counts[static_cast<std::size_t>(point)]));
    r[49] = die1 != 0 && die1 == die2;
    r[50] = static_cast<uint8_t>(die1);
    r[51] = static_cast<uint8_t>(die2);
    r[52] = die1 == 0 ? 0 : die1 == die2 ? 4 : 2;
    r[53] = r[54] = 3;
    r[61] = r[63] = 0;
    r[48] = static_cast<uint8_t>(seat);
    for (int i = 0; i < 6; ++i) r[static_cast<std::size_t>(13 + i)] = static_cast<uint8_t>(pending[static_cast<std::size_t>(i)]);
    roomBack->SetSaveData(r.data());
    program.RunFrames(2); // the restored turn goes on
  }
  std::string PlateLine(int seat) {
    vokText *line = program.shell()->GetCharacter(seat)->GetPlaque()->GetSecondText();
    return line && line->GetText() ? line->GetText() : "";
  }
  void ExpectPlatesShowThePipCounts(const char *when) {
    const BackPosition &p = game->match.Position();
    EXPECT_EQ(PlateLine(0), std::to_string(PipCount(p, 0))) << when;
    EXPECT_EQ(PlateLine(1), std::to_string(PipCount(p, 1))) << when;
  }
  // A person's drag of the point's top stone, dropped at (x, y); a played stone is carried
  // on to its place, and the move ends once it and any stone it hit have landed.
  void Drag(int from, int x, int y, bool untilLanded = true) {
    Stone *stone = game->board->Point(from)->Top();
    ASSERT_NE(stone, nullptr);
    Mouse(stone, kEventMousePressed, kModLeftButton, stone->GetX() + 5, stone->GetY() + 5);
    Mouse(stone, kEventMouseMoved, kModLeftButton, x, y);
    Mouse(stone, kEventMouseReleased, kModLeftButton, x, y);
    if (untilLanded) RunUntil([&] { return !game->IsCarrying(); }, 300);
  }
  int Sound() const { return roomBack->GetSound1()->GetNumber(); }
  void UpToThePersonsNextRoll();
  bool AnimatedBeforeTheScore();
  void HoverTheStoneOn16(bool show);
  void WhileAStoneIsOnItsWay(bool rightClick);
  void HandSeat0ToTheComputerWhile(bool stone, bool throughTheDialog);

  GamehallSandbox program;
  BackgammonGame *game = nullptr;
};

// The opening's layout: colour 0 from point 0, colour 1 from point 23.
const std::initializer_list<Stack> kOpening = {{0, 0, 2},  {11, 0, 5}, {16, 0, 3}, {18, 0, 5},
                                                {23, 1, 2}, {12, 1, 5}, {7, 1, 3},  {5, 1, 5}};

TEST_F(BackgammonRoomSteps, ThePlatesShowThePipCountsAfterAMoveAnUndoARestoreAndThePlayersDialog) {
  Enter();
  ExpectPlatesShowThePipCounts("a new game");
  EXPECT_EQ(PlateLine(0), "167");
  PersonToMove(kOpening, 6, 2);
  ExpectPlatesShowThePipCounts("a restored game");
  Drag(16, Inside(22).x, Inside(22).y); // 16 to 22 with the 6
  ASSERT_EQ(game->match.Position().StonesOf(0, 22), 1);
  EXPECT_EQ(PlateLine(0), "161");
  ExpectPlatesShowThePipCounts("after a move");
  ASSERT_TRUE(game->Undo());
  EXPECT_EQ(PlateLine(0), "167") << "after the undo";
  for (int seat = 0; seat < 2; ++seat)
    program.shell()->GetCharacter(seat)->GetPlaque()->GetSecondText()->SetText("");
  roomBack->Resume(false, -1);
  ExpectPlatesShowThePipCounts("after the players dialog");
}

TEST_F(BackgammonRoomSteps, ThePlateOfTheSideHoldingTheDiceBlinks) {
  Enter();
  EXPECT_EQ(roomBack->GetTalkingCharacter(), nullptr) << "no side holds the dice before the opening";
  PersonToMove(kOpening, 6, 2);
  Character *person = program.shell()->GetCharacter(0);
  EXPECT_EQ(roomBack->GetTalkingCharacter(), person);
  Plaque *mine = person->GetPlaque(), *other = program.shell()->GetCharacter(1)->GetPlaque();
  int changes = 0;
  bool was = mine->IsHighlighted(), otherLit = false;
  for (int frame = 0; frame < 120; ++frame) { // two seconds, a change every 500 ms
    program.RunFrames(1);
    changes += mine->IsHighlighted() != was;
    was = mine->IsHighlighted();
    otherLit |= other->IsHighlighted();
  }
  EXPECT_GE(changes, 3);
  EXPECT_LE(changes, 5);
  EXPECT_FALSE(otherLit);
}

// While a stone is on its way (a right-clicked one, or one a move hit going to the bar) the
// mover's plate does not blink and a resting mouse shows no markers; once it has landed both
// come back.
void BackgammonRoomSteps::WhileAStoneIsOnItsWay(bool rightClick) {
  Enter();
  if (rightClick)
    PersonToMove(kOpening, 6, 2);
  else // a blot of the computer's on 22
    PersonToMove({{0, 0, 2}, {11, 0, 5}, {16, 0, 3}, {18, 0, 5}, {22, 1, 1}, {23, 1, 1}, {12, 1, 5}, {7, 1, 3},
                  {5, 1, 5}}, 6, 2);
  Character *person = program.shell()->GetCharacter(0);
  ASSERT_EQ(roomBack->GetTalkingCharacter(), person);
  if (rightClick) {
    Stone *home = game->board->Point(18)->Top(); // 18 to 20 with the 2
    Mouse(home, kEventMousePressed, kModRightButton, home->GetX() + 5, home->GetY() + 5);
  } else {
    Drag(16, Inside(22).x, Inside(22).y, false); // the 6 hits the blot
  }
  const auto onItsWay = [&] {
    for (Stone *stone : game->board->stones)
      if (stone->GetMotion()) return true;
    return false;
  };
  RunUntil(onItsWay, 300);
  ASSERT_TRUE(onItsWay());
  EXPECT_EQ(roomBack->GetTalkingCharacter(), nullptr);
  Stone *other = game->board->Point(16)->Top(); // still movable with the die left
  Mouse(other, kEventMouseMoved, 0, other->GetX() + 5, other->GetY() + 5);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(game->board->Marker(i)->IsShown()) << i;
  Mouse(other, kEventMouseMoved, 0, 20, 20);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  ASSERT_TRUE(game->AwaitingHumanMove());
  EXPECT_EQ(roomBack->GetTalkingCharacter(), person);
  other = game->board->Point(16)->Top();
  Mouse(other, kEventMouseMoved, 0, other->GetX() + 5, other->GetY() + 5);
  EXPECT_TRUE(game->board->Marker(0)->IsShown() || game->board->Marker(1)->IsShown());
}

TEST_F(BackgammonRoomSteps, WhileARightClickedStoneMovesThePlateRestsAndNoMarkersShow) { WhileAStoneIsOnItsWay(true); }

TEST_F(BackgammonRoomSteps, WhileAHitStoneMovesThePlateRestsAndNoMarkersShow) { WhileAStoneIsOnItsWay(false); }

// A dropped stone is carried on from where it was let go to its slot, at the player's speed.
TEST_F(BackgammonRoomSteps, ADroppedStoneIsCarriedFromTheDropToItsSlot) {
  Enter();
  PersonToMove(kOpening, 6, 2);
  Stone *stone = game->board->Point(16)->Top();
  Drag(16, 470, 320, false); // inside 22's shape, far from its first slot at (480, 404)
  const ScreenPoint drop{stone->GetX(), stone->GetY()}, slot{480, 404};
  ASSERT_TRUE(drop.x != slot.x || drop.y != slot.y);
  EXPECT_EQ(game->match.Position().StonesOf(0, 22), 1) << "the move is played at once";
  int between = 0;
  bool atSpeed = false;
  RunUntil([&] {
    const bool atDrop = stone->GetX() == drop.x && stone->GetY() == drop.y;
    const bool atSlot = stone->GetX() == slot.x && stone->GetY() == slot.y;
    between += !atDrop && !atSlot;
    atSpeed |= stone->GetMotion() && stone->GetMoveSpeed() == program.shell()->GetSpeed(5);
    return atSlot && !stone->GetMotion();
  }, 300);
  EXPECT_GE(between, 2) << "frames on the way";
  EXPECT_TRUE(atSpeed);
  EXPECT_EQ(stone->GetX(), slot.x);
  EXPECT_EQ(stone->GetY(), slot.y);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  EXPECT_TRUE(game->AwaitingHumanMove()) << "the 2 is still to play";
}

TEST_F(BackgammonRoomSteps, AShutOutComputerPassesAndThePersonThrowsAgain) {
  Enter();
  PersonToMove({{18, 0, 1}, {19, 0, 2}, {20, 0, 2}, {21, 0, 2}, {22, 0, 2}, {23, 0, 2}, {7, 0, 1}, {24, 1, 1}, {2, 1, 14}},
               6, 5);
  const int computerRolls = game->match.RollCount(1);
  gReports.clear();
  program.shell()->SilenceCharacters(); // nothing said before stands in the way
  BackgammonGame::SetCommentSink(Record);
  Drag(7, Inside(13).x, Inside(13).y);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(13, Inside(18).x, Inside(18).y);
  program.RunFrames(2); // the turn driver runs
  RunUntil([&] { return Waiting(); }, 300);
  EXPECT_EQ(game->match.SeatToMove(), 0) << "the person keeps the turn";
  EXPECT_TRUE(game->CanRoll()) << "and throws again";
  EXPECT_EQ(game->match.RollCount(1), computerRolls);
  bool passed = false;
  for (const SituationReport &r : gReports)
    passed |= r.seat == 1 && r.situation == program.shell()->GetCharacterLines().FindSituationByName("GENERIC_I_MUST_PASS").id;
  EXPECT_TRUE(passed) << "the computer says it must pass";
  for (int slot = 0; slot < 2; ++slot) EXPECT_FALSE(game->landedDice[0][slot]->IsShown());
}

// A restored record's pending stone move is carried as any other: the computer's stone on 12
// travels at the player's speed to 6, the blot it hits goes to the bar, and meanwhile the
// computer neither thinks nor plays; then it plays its 2.
TEST_F(BackgammonRoomSteps, ARestoredPendingStoneMoveIsCarriedAsAnyOther) {
  Enter();
  Restore({{0, 0, 1}, {6, 0, 1}, {11, 0, 5}, {16, 0, 3}, {18, 0, 5}, {23, 1, 2}, {12, 1, 5}, {7, 1, 3}, {5, 1, 5}}, 6, 2,
          1, {kActionMoveStone, 12, 0, 6, 0, 0});
  ASSERT_EQ(game->match.Position().StonesOf(0, kBarDark), 1) << "the move is played";
  ASSERT_TRUE(game->IsCarrying());
  Stone *stone = nullptr;
  for (Stone *s : game->board->stones)
    if (s->GetMotion()) stone = s;
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->GetMoveSpeed(), program.shell()->GetSpeed(5));
  bool thought = false, leaves = false, arrives = false;
  RunUntil([&] {
    thought |= State() == 2 || State() == 4;
    leaves |= Sound() == 3001003;
    arrives |= leaves && Sound() == 3001005;
    return !game->IsCarrying();
  }, 600);
  ASSERT_FALSE(game->IsCarrying());
  EXPECT_FALSE(thought) << "the computer waits for its stone";
  EXPECT_TRUE(leaves && arrives) << "the blot travels to the bar";
  EXPECT_EQ(game->board->Point(kBarDark)->Count(), 1);
  EXPECT_EQ(game->board->Point(6)->Count(), 1);
  RunUntil([&] { return game->match.SeatToMove() == 0; }, 600);
  EXPECT_EQ(game->match.SeatToMove(), 0) << "the computer played its 2";
}

// A restore while a stone is on its way stops it: nothing of the old move lands in the
// restored game.
TEST_F(BackgammonRoomSteps, ARestoreWhileAStoneIsCarriedPutsItDown) {
  Enter();
  PersonToMove(kOpening, 6, 2);
  std::array<uint8_t, kStateRecordSize> saved{};
  roomBack->GetSaveData(saved.data());
  const BackPosition before = game->match.Position();
  Stone *home = game->board->Point(18)->Top();
  Mouse(home, kEventMousePressed, kModRightButton, home->GetX() + 5, home->GetY() + 5);
  RunUntil([&] { return home->GetMotion() != nullptr; }, 10);
  ASSERT_TRUE(game->IsCarrying() && home->GetMotion());
  roomBack->SetSaveData(saved.data());
  EXPECT_FALSE(game->IsCarrying());
  for (Stone *stone : game->board->stones) EXPECT_EQ(stone->GetMotion(), nullptr);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  program.RunFrames(60);
  EXPECT_TRUE(game->AwaitingHumanMove());
  EXPECT_EQ(game->match.Position(), before);
  EXPECT_EQ(game->board->Point(18)->Count(), 5);
  EXPECT_EQ(game->board->Point(20)->Count(), 0);
}

// The options dialog (or the seat's menu) hands the person's seat to the computer while a
// stone is on its way or the dice roll: the turn is not taken over then (the room script stays where it waits),
// and once the stone has landed or the dice lie the computer plays the rest of the turn.
void BackgammonRoomSteps::HandSeat0ToTheComputerWhile(bool stone, bool throughTheDialog) {
  Enter();
  if (stone) {
    PersonToMove(kOpening, 6, 2);
    Stone *home = game->board->Point(18)->Top(); // 18 to 20 with the 2
    Mouse(home, kEventMousePressed, kModRightButton, home->GetX() + 5, home->GetY() + 5);
    ASSERT_TRUE(game->IsCarrying());
  } else {
    PersonToRoll(kOpening);
    game->PostAction(kActionRoll, 6, 2);
    ASSERT_TRUE(game->IsThrowing());
  }
  const int waiting = State();
  if (throughTheDialog) {
    roomBack->OpenSettingsDialog(SettingsDialog::kPlayersTab);
    ASSERT_NE(gSettingsDialog, nullptr);
  }
  Player computer;
  computer.Reset(0, kComputerPlayer);
  ASSERT_TRUE(roomBack->PrepareSeatChange(0, &computer, false));
  program.shell()->GetSeatPlayer(0)->GetSettings()->kind = kComputerPlayer;
  if (throughTheDialog) {
    roomBack->ApplySettings(gSettingsDialog, SettingsDialog::kFirstGameId);
    gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  } else {
    roomBack->Resume(false, -1); // as the seat's own menu does
  }
  EXPECT_EQ(State(), waiting) << "the turn is not taken over meanwhile";
  ASSERT_TRUE(roomBack->IsAnimating());
  RunUntil([&] { return game->match.SeatToMove() == 1; }, 1500);
  ASSERT_EQ(game->match.SeatToMove(), 1);
  EXPECT_EQ(PipCount(game->match.Position(), 0), 167 - 8) << "seat 0's 6-2 is played whole";
}

TEST_F(BackgammonRoomSteps, ASeatHandedToTheComputerWhileAStoneMovesPlaysOnOnceItHasLanded) {
  HandSeat0ToTheComputerWhile(true, true);
}

TEST_F(BackgammonRoomSteps, ASeatHandedToTheComputerWhileTheDiceRollPlaysOnOnceTheyLie) {
  HandSeat0ToTheComputerWhile(false, true);
}

TEST_F(BackgammonRoomSteps, ASeatHandedToTheComputerOutsideTheDialogWhileAStoneMovesPlaysOnOnceItHasLanded) {
  HandSeat0ToTheComputerWhile(true, false);
}

int Situation(GamehallSandbox &program, const char *name) {
  return program.shell()->GetCharacterLines().FindSituationByName(name).id;
}

// The opening's winner is the side to move when event 100 is reported: a computer that wins
// speaks of its own good roll.
TEST_F(BackgammonRoomSteps, TheOpeningsCommentSpeaksForItsWinner) {
  Enter();
  RunUntil([&] { return Waiting(); });
  gReports.clear();
  program.shell()->SilenceCharacters();
  BackgammonGame::SetCommentSink(Record);
  game->PostAction(kActionRoll, 5, 2); // seat 1's die is the higher
  RunUntil([&] { return !game->IsThrowing(); }, 600);
  ASSERT_FALSE(gReports.empty());
  EXPECT_EQ(gReports.front().seat, 1);
  EXPECT_EQ(gReports.front().situation, Situation(program, "GENERIC_MY_GOOD_ROLL"));
}

// The hit is commented once the hit stone has reached the bar, not as the move is made.
TEST_F(BackgammonRoomSteps, AHitIsCommentedOnceTheStoneIsOnTheBar) {
  Enter();
  PersonToMove({{10, 0, 1}, {18, 0, 14}, {14, 1, 1}, {5, 1, 14}}, 4, 3);
  gReports.clear();
  program.shell()->SilenceCharacters();
  BackgammonGame::SetCommentSink(Record);
  const int capture = Situation(program, "GENERIC_YOU_CAPTURE_MY_PIECE");
  const auto commented = [&] {
    for (const SituationReport &r : gReports)
      if (r.seat == 1 && r.situation == capture) return true;
    return false;
  };
  Drag(10, Inside(14).x, Inside(14).y, false);
  ASSERT_EQ(game->match.Position().StonesOf(1, kBarLight), 1) << "the blot on 14 is hit";
  EXPECT_FALSE(commented()) << "the hit stone is still on its way";
  RunUntil(commented, 300);
  EXPECT_TRUE(commented());
  EXPECT_EQ(game->board->Point(kBarLight)->Count(), 1) << "it is on the bar";
}

// A roll that cannot be played: the computer's turn waits for the line on it.
vokScript *gHeldClient = nullptr;
void Hold(const SituationReport &, vokScript *client) { gHeldClient = client; }

TEST_F(BackgammonRoomSteps, TheTurnGoesOnOnceTheLineOnAPassedRollIsSaid) {
  Enter();
  PersonToRoll({{25, 0, 2}, {20, 0, 13}, {0, 1, 2}, {1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {12, 1, 3}});
  gHeldClient = nullptr;
  program.shell()->SilenceCharacters();
  BackgammonGame::SetCommentSink(Hold);
  game->PostAction(kActionRoll, 6, 6);
  RunUntil([&] { return !game->IsThrowing(); }, 600);
  ASSERT_EQ(game->match.SeatToMove(), 1) << "the person on the bar cannot enter";
  ASSERT_NE(gHeldClient, nullptr) << "the pass is commented with the room script waiting";
  program.RunFrames(60);
  EXPECT_FALSE(game->IsThrowing()) << "the computer waits for the line";
  gHeldClient->SetTicks(0);
  RunUntil([&] { return game->IsThrowing(); }, 60);
  EXPECT_TRUE(game->IsThrowing()) << "then throws";
}

// The person plays its opening 6-2 and, once the computer has played, is to roll.
void BackgammonRoomSteps::UpToThePersonsNextRoll() {
  Enter(true);
  PersonToMove(kOpening, 6, 2);
  Drag(16, Inside(22).x, Inside(22).y);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(16, Inside(18).x, Inside(18).y);
  RunUntil([&] { return game->match.SeatToMove() == 0 && game->match.AwaitingRoll() && Waiting(); });
  ASSERT_TRUE(game->match.MayDouble());
}

bool BackgammonRoomSteps::AnimatedBeforeTheScore() {
  bool animated = false;
  RunUntil([&] {
    animated |= roomBack->GetWinAnimation() && roomBack->GetWinAnimation()->IsActive();
    return roomBack->GetScoreDialog() != nullptr;
  });
  EXPECT_NE(roomBack->GetScoreDialog(), nullptr) << "the score follows";
  return animated;
}

TEST_F(BackgammonRoomSteps, AWinningPersonSeesTheWinAnimationBeforeTheScore) {
  UpToThePersonsNextRoll();
  game->PostAction(kActionDouble, 0); // the computer refuses the person's double
  EXPECT_EQ(game->GetWinnerSeat(), 0);
  EXPECT_TRUE(AnimatedBeforeTheScore());
}

// The person bears off the fifteenth stone while the computer has none off and a stone on
// its bar: a backgammon. The computer says the backgammon line, the game scores three times
// the cube (the person's backgammons and net points in the file), the win animation runs,
// then the score box names the winner and gives both pip counts (the computer's: 25 from the
// bar, fourteen stones 13 from home on point 12).
TEST_F(BackgammonRoomSteps, APersonsBackgammonIsSaidScoredThriceAndShownWithBothPipCounts) {
  Enter();
  PersonToMove({{23, 0, 1}, {24, 1, 1}, {12, 1, 14}}, 2, 1);
  const BackgammonSettings before = BackgammonSettings::Read(program.shell()->GetMainPlayer()->GetGameSettings(1));
  gReports.clear();
  program.shell()->SilenceCharacters();
  BackgammonGame::SetCommentSink(Record);
  Drag(23, Inside(27).x, Inside(27).y); // the last stone off with the 1
  ASSERT_TRUE(game->match.GameWon());
  EXPECT_TRUE(AnimatedBeforeTheScore());
  BackgammonGame::SetCommentSink(nullptr);
  ASSERT_FALSE(gReports.empty());
  EXPECT_EQ(gReports.back().seat, 1) << "the computer speaks";
  EXPECT_EQ(std::string(program.shell()->GetCharacterLines().GetSituationName(gReports.back().situation)),
            "BACKGAMMON_YOU_BACKGAMMONED");
  EXPECT_EQ(game->players[0].lastScore, 3);
  EXPECT_EQ(game->players[1].lastScore, -3);
  const BackgammonSettings after = BackgammonSettings::Read(program.shell()->GetMainPlayer()->GetGameSettings(1));
  EXPECT_EQ(after.backgammons, before.backgammons + 1);
  EXPECT_EQ(after.gammons, before.gammons) << "a backgammon counts only as a backgammon";
  EXPECT_EQ(after.netPoints, before.netPoints + 3);
  EXPECT_EQ(after.wins, before.wins + 1);
  ScoreDialog *box = roomBack->GetScoreDialog();
  ASSERT_NE(box, nullptr);
  const auto text = [&](int id) {
    const vokText *t = box->GetText(id);
    return std::string(t && t->GetText() ? t->GetText() : "");
  };
  EXPECT_EQ(text(0), "Ann wins!");
  EXPECT_EQ(text(1), "Pip count:");
  EXPECT_EQ(text(2), "Ann");
  EXPECT_EQ(text(3), "0");
  EXPECT_EQ(text(4), std::string(program.shell()->GetSeatPlayer(1)->GetSettings()->name));
  EXPECT_EQ(text(5), "207");
  program.RunFrames(1);
  gApplication->GetWindow()->RedrawAll();
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("backgammon-backgammon-score"));
}

TEST_F(BackgammonRoomSteps, AWinningComputerGoesStraightToTheScore) {
  UpToThePersonsNextRoll();
  game->PostAction(kActionResign);
  EXPECT_EQ(game->GetWinnerSeat(), 1);
  EXPECT_FALSE(AnimatedBeforeTheScore());
}

void BackgammonRoomSteps::HoverTheStoneOn16(bool show) {
  Enter(false, show);
  PersonToMove(kOpening, 6, 2);
  Stone *stone = game->board->Point(16)->Top();
  Mouse(stone, kEventMouseMoved, 0, stone->GetX() + 5, stone->GetY() + 5);
  EXPECT_EQ(game->board->Marker(0)->IsShown(), show);
  if (show) {
    // 16 reaches 22 with the 6 and 18 with the 2: the near row's marker line.
    const ScreenPoint at22 = MarkerPlace(22), at18 = MarkerPlace(18);
    EXPECT_EQ(at22.y, 318);
    bool on22 = false, on18 = false;
    for (int i = 0; i < 4; ++i) {
      const vokView *m = game->board->Marker(i);
      on22 |= m->IsShown() && m->GetX() == at22.x && m->GetY() == at22.y && m->GetCel() == 5;
      on18 |= m->IsShown() && m->GetX() == at18.x && m->GetY() == at18.y && m->GetCel() == 1;
    }
    EXPECT_TRUE(on22);
    EXPECT_TRUE(on18);
  }
  Mouse(stone, kEventMouseMoved, 0, 20, 20);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(game->board->Marker(i)->IsShown());
  // A stone of the computer shows nothing.
  Stone *theirs = game->board->Point(12)->Top();
  Mouse(theirs, kEventMouseMoved, 0, theirs->GetX() + 5, theirs->GetY() + 5);
  EXPECT_FALSE(game->board->Marker(0)->IsShown());
}

TEST_F(BackgammonRoomSteps, RestingOnAMovableStoneShowsItsMarkersAndLeavingItHidesThem) { HoverTheStoneOn16(true); }

TEST_F(BackgammonRoomSteps, WithoutShowDestinationsNoMarkerShows) { HoverTheStoneOn16(false); }

TEST_F(BackgammonRoomSteps, AStoneLandingOnAPointSoundsByWhatIsThere) {
  Enter();
  PersonToMove(kOpening, 6, 2);
  Drag(16, Inside(22).x, Inside(22).y);
  EXPECT_EQ(Sound(), 3001004) << "alone on its point";
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(16, Inside(18).x, Inside(18).y);
  EXPECT_EQ(Sound(), 3033) << "on a point with other stones";
}

TEST_F(BackgammonRoomSteps, TheTraySoundsTheFirstStoneBorneOffApart) {
  Enter();
  PersonToMove({{18, 0, 3}, {19, 0, 12}, {5, 1, 15}}, 6, 5);
  Drag(18, Inside(27).x, Inside(27).y);
  EXPECT_EQ(Sound(), 3001002) << "the first stone in the tray";
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(19, Inside(27).x, Inside(27).y);
  EXPECT_EQ(Sound(), 3001001);
}

// The pointer lies outside every shape, the held stone over the tray's rectangle.
TEST_F(BackgammonRoomSteps, AStoneDroppedBesideTheTrayButOverItBearsOff) {
  Enter();
  PersonToMove({{18, 0, 3}, {19, 0, 12}, {5, 1, 15}}, 6, 5);
  ASSERT_EQ(PointAt(530, 300), -1);
  ASSERT_EQ(TrayBeside(525, 295, 36, 25), 27);
  EXPECT_EQ(TrayBeside(300, 295, 36, 25), -1) << "a stone on the bar, level with the tray, is no drop on it";
  Drag(18, 530, 300);
  EXPECT_EQ(game->match.Position().StonesOf(0, kTrayDark), 1);
}

// Stack index i of a point: slot i mod 6, then (+2, -3) or (+2, -2) on the near row for
// i 6 to 11, (+4, -5) or (+4, -4) from 12; priorities far row i + 5, near row 10 - i, 20 - i,
// 30 - i. A bar's newest stone takes slot 0, cels 5 - j (bar 25) or j + 6 (bar 24).
TEST_F(BackgammonRoomSteps, TallStacksAndTheBarStandWhereTheirSlotsSay) {
  Enter();
  PersonToMove({{12, 1, 13}, {24, 1, 2}, {0, 0, 11}, {25, 0, 4}}, 6, 2);
  const BackgmnPoint &near = *game->board->Point(12), &far = *game->board->Point(0);
  const auto at = [](const BackgmnPoint &point, int index) { return point.StoneAt(point.Count() - 1 - index); };
  EXPECT_EQ(at(near, 6)->GetX(), 92);
  EXPECT_EQ(at(near, 6)->GetY(), 402);
  EXPECT_EQ(at(near, 12)->GetX(), 94);
  EXPECT_EQ(at(near, 12)->GetY(), 400);
  EXPECT_EQ(at(far, 6)->GetX(), 467);
  EXPECT_EQ(at(far, 6)->GetY(), 210);
  EXPECT_EQ(at(far, 10)->GetPriority(), 15);
  const int nearPriority[] = {10, 9, 8, 7, 6, 5, 14, 13, 12, 11, 10, 9, 18};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(at(near, i)->GetPriority(), nearPriority[i]) << i;
  const BackgmnPoint &bar25 = *game->board->Point(kBarDark), &bar24 = *game->board->Point(kBarLight);
  ASSERT_EQ(bar25.Count(), 4);
  const int slotY25[] = {304, 321, 338, 356};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(bar25.StoneAt(j)->GetCel(), 5 - j) << j;
    EXPECT_EQ(bar25.StoneAt(j)->GetY(), slotY25[j]) << j;
  }
  EXPECT_EQ(bar24.StoneAt(0)->GetCel(), 6);
  EXPECT_EQ(bar24.StoneAt(1)->GetCel(), 7);
  EXPECT_EQ(bar24.StoneAt(0)->GetY(), 260);
  // The rest of the board's layers: flying dice pass over every stack.
  EXPECT_EQ(game->board->Tray(0)->GetPriority(), 3);
  EXPECT_EQ(game->leftCup->GetPriority(), 50);
  EXPECT_EQ(game->rightCup->GetPriority(), 50);
  EXPECT_EQ(game->dieOne->GetPriority(), 4);
  EXPECT_EQ(game->dieTwo->GetPriority(), 3);
  EXPECT_EQ(game->flyingDice[0][0]->GetPriority(), 51);
  EXPECT_EQ(game->flyingDice[0][1]->GetPriority(), 50);
}

// Through the window: a press on the second stone from the rim of a stack, a drag and a
// release on a marked point move that stone.
TEST_F(BackgammonRoomSteps, AStoneInsideAStackIsDraggedThroughTheWindow) {
  Enter();
  PersonToMove(kOpening, 6, 2);
  const BackgmnPoint &stack = *game->board->Point(18);
  ASSERT_EQ(stack.Count(), 5);
  Stone *inner = stack.StoneAt(1); // list index 0 is the outermost
  HWND window = static_cast<Window *>(gApplication->GetWindow())->GetHandle();
  const int x = inner->GetX() + inner->GetWidth() / 2, y = inner->GetY() + 6;
  const ScreenPoint to = Inside(20);
  compat::InjectMouseMove(window, x, y);
  program.RunFrames(1);
  compat::InjectMouseButton(window, x, y, 0, true);
  program.RunFrames(1);
  EXPECT_EQ(game->board->movingStone, inner) << "the stone under the pointer is lifted";
  compat::InjectMouseMove(window, to.x, to.y);
  program.RunFrames(1);
  compat::InjectMouseButton(window, to.x, to.y, 0, false);
  program.RunFrames(2);
  EXPECT_EQ(game->match.Position().StonesOf(0, 20), 1) << "18 to 20 with the 2";
  EXPECT_EQ(game->match.Position().StonesOf(0, 18), 4);
}

// With 6-2 from the opening's layout: a stone on 11 reaches 17 or 13 (the person chooses),
// one on 18 only 20 (a 6 would leave the board).
TEST_F(BackgammonRoomSteps, ARightClickPlaysOnlyAStoneWhoseDiceLeadToOnePoint) {
  Enter();
  PersonToMove(kOpening, 6, 2);
  const BackPosition before = game->match.Position();
  Stone *middle = game->board->Point(11)->Top();
  Mouse(middle, kEventMousePressed, kModRightButton, middle->GetX() + 5, middle->GetY() + 5);
  EXPECT_EQ(game->match.Position(), before) << "two points: nothing is played";
  Stone *home = game->board->Point(18)->Top();
  Mouse(home, kEventMousePressed, kModRightButton, home->GetX() + 5, home->GetY() + 5);
  RunUntil([&] { return game->match.Position().StonesOf(0, 20) == 1; }, 300);
  EXPECT_EQ(game->match.Position().StonesOf(0, 20), 1) << "18 to 20 with the 2";
}

// The computer rolls as soon as its turn begins, pauses 50 ticks before each stone, carries
// its stones at the player's speed, and Save stays offered meanwhile.
TEST_F(BackgammonRoomSteps, TheComputersTurnWaitsAsItsStepsSayAndMaySaved) {
  Enter();
  PersonToMove(kOpening, 6, 2);
  Drag(16, Inside(22).x, Inside(22).y);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(16, Inside(18).x, Inside(18).y);
  int idleBeforeRoll = 0;
  RunUntil([&] {
    idleBeforeRoll += game->match.SeatToMove() == 1 && game->match.AwaitingRoll() && !game->IsThrowing();
    return game->match.SeatToMove() == 1 && game->IsThrowing();
  });
  EXPECT_LE(idleBeforeRoll, 2) << "frames before the computer's throw";
  RunUntil([&] { return State() == 2; });
  ASSERT_EQ(State(), 2);
  EXPECT_TRUE(roomBack->IsMenuItemEnabled(shellmenu::kSave)) << "Save while the computer thinks";
  const int start = program.shell()->GetTicks();
  RunUntil([&] { return State() == 4 || State() != 2; });
  EXPECT_EQ(State() == 4 ? program.shell()->GetTicks() - start : -1, 50);
  bool carriedAtSpeed = false;
  RunUntil([&] {
    for (Stone *stone : game->board->stones)
      carriedAtSpeed |= stone->GetMotion() && stone->GetMoveSpeed() == program.shell()->GetSpeed(5);
    return carriedAtSpeed;
  }, 200);
  EXPECT_TRUE(carriedAtSpeed);
}

// New while the computer carries a stone: the stone is put down, nobody talks, and the new
// game stands at its opening.
TEST_F(BackgammonRoomSteps, ANewGameDuringAComputersMovePutsTheStoneDown) {
  Enter();
  PersonToMove(kOpening, 6, 2);
  Drag(16, Inside(22).x, Inside(22).y);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(16, Inside(18).x, Inside(18).y);
  const auto carrying = [&] {
    for (Stone *stone : game->board->stones)
      if (stone->GetMotion()) return true;
    return false;
  };
  RunUntil(carrying);
  ASSERT_TRUE(carrying());
  roomBack->NewGame(true);
  EXPECT_FALSE(carrying());
  EXPECT_FALSE(program.shell()->IsAnyCharacterTalking());
  program.RunFrames(3);
  EXPECT_TRUE(game->match.OpeningPending());
  EXPECT_EQ(game->match.Position(), BackPosition::Initial());
}

TEST_F(BackgammonRoomSteps, ADoubleAskedForWhenNotAllowedIsExplained) {
  Enter(true);
  PersonToMove(kOpening, 6, 2);
  compat::ScriptMessageBoxAnswers({IDOK});
  game->RequestDouble(); // the dice are rolled
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, program.shell()->GetString("SID_BACKGAMMON_CANNOTDOUBLE"));
  EXPECT_EQ(boxes[0].text, program.shell()->GetString("SID_BACKGAMMON_NODOUBLINGNOW"));
  compat::ScriptMessageBoxAnswers({});
}

TEST_F(BackgammonRoomSteps, NoGameIsInProgressBeforeTheFirstThrow) {
  Enter();
  RunUntil([&] { return Waiting(); });
  EXPECT_TRUE(roomBack->IsGameOver());
  compat::ScriptMessageBoxAnswers({IDNO});
  roomBack->NewGame(false);
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "New asks nothing";
  RunUntil([&] { return Waiting(); });
  game->PostAction(kActionRoll, 1, 2);
  EXPECT_FALSE(roomBack->IsGameOver()) << "the throw has started";
  compat::ScriptMessageBoxAnswers({});
}

// The saved record says whether its game had started: a game in progress restored over a new
// game is one New asks about, and a new game restored over a running one is not.
TEST_F(BackgammonRoomSteps, ARestoredGameIsInProgressAsItsRecordSays) {
  Enter();
  RunUntil([&] { return Waiting(); });
  std::array<uint8_t, kStateRecordSize> fresh{}, running{};
  roomBack->GetSaveData(fresh.data());
  game->PostAction(kActionRoll, 1, 2); // seat 0 wins the opening
  RunUntil([&] { return Waiting(); });
  ASSERT_EQ(game->match.SeatToMove(), 0);
  roomBack->GetSaveData(running.data());
  EXPECT_EQ(fresh[47], 1) << "not started";
  EXPECT_EQ(running[47], 0);

  roomBack->NewGame(true);
  program.RunFrames(3);
  RunUntil([&] { return Waiting(); });
  ASSERT_TRUE(roomBack->IsGameOver()) << "a new game";
  roomBack->SetSaveData(running.data());
  program.RunFrames(2);
  EXPECT_FALSE(roomBack->IsGameOver()) << "the restored game is in progress";
  compat::ScriptMessageBoxAnswers({IDNO});
  roomBack->NewGame(false);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u) << "New asks";
  EXPECT_EQ(game->match.SeatToMove(), 0) << "and the answer No keeps the game";

  roomBack->SetSaveData(fresh.data());
  program.RunFrames(2);
  EXPECT_TRUE(roomBack->IsGameOver()) << "the restored game has not started";
  EXPECT_TRUE(game->match.OpeningPending());
  compat::ScriptMessageBoxAnswers({});
}


// A whole opening: the computer wins it with 2-1 (seat 1's die 2, the person's 1). At skill 3
// under "can roll again" it throws again before any stone moves, and the new roll takes the
// opening roll's count; under "must use roll" it plays the 2-1 (3 pips) and the turn passes.
TEST_F(BackgammonRoomSteps, TheComputerThatWinsTheOpeningWith21RollsAgainOrPlaysItAsTheRuleSays) {
  Enter();
  for (const bool mustUseRoll : {false, true}) {
    SCOPED_TRACE(mustUseRoll ? "must use roll" : "can roll again");
    NewGameWith([&](BackgammonSettings &o) {
      o.skill = 3;
      o.mustUseRoll = mustUseRoll;
      o.mustRollAgain = false;
    });
    RunUntil([&] { return Waiting() && game->CanRoll(); });
    ASSERT_TRUE(game->match.OpeningPending());
    game->PostAction(kActionRoll, 2, 1);
    RunUntil([&] { return !game->IsThrowing(); }, 600);
    ASSERT_EQ(game->match.SeatToMove(), 1);
    int throws = 0;
    bool wasThrowing = false, movedBeforeThrow = false;
    RunUntil([&] {
      const bool throwing = game->IsThrowing();
      if (throwing && !wasThrowing) {
        ++throws;
        movedBeforeThrow |= !(game->match.Position().StonesOf(1, 23) == 2 && game->match.Position().StonesOf(1, 12) == 5 &&
                              game->match.Position().StonesOf(1, 7) == 3 && game->match.Position().StonesOf(1, 5) == 5);
      }
      wasThrowing = throwing;
      return game->match.SeatToMove() == 0;
    });
    ASSERT_EQ(game->match.SeatToMove(), 0) << "the computer's turn ends";
    EXPECT_EQ(throws, mustUseRoll ? 0 : 1);
    EXPECT_FALSE(movedBeforeThrow) << "the throw comes before any stone";
    EXPECT_EQ(game->match.RollCount(1), 1);
    if (mustUseRoll) {
      EXPECT_EQ(PipCount(game->match.Position(), 1), 167 - 3);
    }
  }
}

// The penned kind of shut-out: the computer's three stones on 16 face the person's prime on
// 10 to 15. Once the person has played 0 to 2 and 0 to 1, the computer cannot move: it says
// it must pass (event 105), the person throws again and the computer's roll count stays.
TEST_F(BackgammonRoomSteps, APennedComputerIsShutOutAndThePersonThrowsAgain) {
  Enter();
  PersonToMove({{10, 0, 2}, {11, 0, 2}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}, {15, 0, 2}, {0, 0, 3}, {16, 1, 3}}, 2, 1);
  const int computerRolls = game->match.RollCount(1);
  gReports.clear();
  program.shell()->SilenceCharacters();
  BackgammonGame::SetCommentSink(Record);
  Drag(0, Inside(2).x, Inside(2).y);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(0, Inside(1).x, Inside(1).y);
  program.RunFrames(2);
  RunUntil([&] { return Waiting(); }, 300);
  EXPECT_EQ(game->match.SeatToMove(), 0) << "the person keeps the turn";
  EXPECT_TRUE(game->match.OpponentShutOut());
  EXPECT_TRUE(game->CanRoll()) << "and throws again";
  EXPECT_EQ(game->match.RollCount(1), computerRolls);
  bool passed = false;
  for (const SituationReport &r : gReports) passed |= r.seat == 1 && r.situation == Situation(program, "GENERIC_I_MUST_PASS");
  EXPECT_TRUE(passed) << "the computer says it must pass";
}

// Read from the room's sound channel frame by frame: the cube going over to the taker sounds
// 3028; a hit stone sounds 3001003 as it leaves for the bar and 3001005 as it arrives, and
// only then the moved stone's landing (3001004: alone on 22).
TEST_F(BackgammonRoomSteps, TheCubeAndAHitStoneSoundAsTheyMove) {
  UpToThePersonsNextRoll();
  game->PostAction(kActionDouble, 1); // the computer takes the person's double
  EXPECT_EQ(Sound(), 3028);
  EXPECT_EQ(game->cube->GetCel(), 12) << "2 on seat 1's side";

  NewGameWith([](BackgammonSettings &) {});
  PersonToMove({{0, 0, 2}, {11, 0, 5}, {16, 0, 3}, {18, 0, 5}, {22, 1, 1}, {23, 1, 1}, {12, 1, 5}, {7, 1, 3}, {5, 1, 5}}, 6,
               2);
  Drag(16, Inside(22).x, Inside(22).y, false); // the 6 hits the blot
  std::vector<int> heard;
  RunUntil([&] {
    if (heard.empty() || heard.back() != Sound()) heard.push_back(Sound());
    return !game->IsCarrying();
  }, 300);
  const std::vector<int> order = {3001003, 3001005, 3001004};
  auto at = std::search(heard.begin(), heard.end(), order.begin(), order.end());
  EXPECT_NE(at, heard.end()) << "leaves, arrives, then the landing";
}

// Six automatic doubles leave the cube at 64 in the middle, both sides free to double: the
// person asking to double hears why not in the box "...NOFURTHERDOUBLING".
TEST_F(BackgammonRoomSteps, ADoubleAskedForAtSixtyFourIsExplained) {
  Enter(true);
  PersonToRoll(kOpening);
  std::array<uint8_t, kStateRecordSize> r{};
  roomBack->GetSaveData(r.data());
  r[55] = 64;
  r[58] = 2;
  roomBack->SetSaveData(r.data());
  RunUntil([&] { return game->CanRoll() && Waiting(); }, 300);
  ASSERT_EQ(game->match.Cube().Value(), 64);
  EXPECT_EQ(game->cube->GetCel(), 11);
  compat::ScriptMessageBoxAnswers({IDOK});
  game->RequestDouble();
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, program.shell()->GetString("SID_BACKGAMMON_CANNOTDOUBLE"));
  EXPECT_EQ(boxes[0].text, program.shell()->GetString("SID_BACKGAMMON_NOFURTHERDOUBLING"));
  EXPECT_EQ(game->match.Cube().Value(), 64);
  compat::ScriptMessageBoxAnswers({});
}

// Fifteen stones on one point: index i stands on slot i mod 6, shifted (+2, -3) for 6 to 11
// and (+4, -5) from 12 on the far row, (+2, -2) and (+4, -4) on the near row; priorities i + 5
// on the far row, 10 - i, 20 - i, 30 - i on the near row.
TEST_F(BackgammonRoomSteps, AStackOfFifteenStandsWhereItsSlotsSay) {
  Enter();
  PersonToMove({{0, 0, 15}, {12, 1, 15}}, 6, 2);
  const std::array<ScreenPoint, 6> far = {{{465, 213}, {468, 225}, {471, 237}, {475, 250}, {478, 264}, {482, 278}}};
  const std::array<ScreenPoint, 6> near = {{{90, 404}, {96, 384}, {102, 365}, {108, 347}, {113, 330}, {117, 313}}};
  struct Case {
    int point;
    const std::array<ScreenPoint, 6> &slots;
    bool nearRow;
  } cases[] = {{0, far, false}, {12, near, true}};
  for (const Case &c : cases) {
    const BackgmnPoint &point = *game->board->Point(c.point);
    ASSERT_EQ(point.Count(), 15) << c.point;
    for (int i = 0; i < 15; ++i) {
      const Stone *stone = point.StoneAt(point.Count() - 1 - i);
      const ScreenPoint slot = c.slots[static_cast<std::size_t>(i % 6)];
      const int layer = i / 6;
      const int dy = layer == 0 ? 0 : c.nearRow ? (layer == 1 ? 2 : 4) : (layer == 1 ? 3 : 5);
      EXPECT_EQ(stone->GetX(), slot.x + 2 * layer) << c.point << " stone " << i;
      EXPECT_EQ(stone->GetY(), slot.y - dy) << c.point << " stone " << i;
      EXPECT_EQ(stone->GetPriority(), c.nearRow ? 10 * (layer + 1) - i : i + 5) << c.point << " stone " << i;
      EXPECT_TRUE(stone->IsShown()) << c.point << " stone " << i;
    }
  }
}

// Two people: the one who bears off the last stone is a person, so the win animation plays
// before the score.
TEST_F(BackgammonRoomSteps, InATwoPersonGameTheWinnersWinAnimationPlays) {
  Enter();
  program.shell()->GetSeatPlayer(1)->GetSettings()->kind = kPerson;
  NewGameWith([](BackgammonSettings &) {});
  Restore({{18, 0, 15}, {0, 1, 1}}, 6, 2, 1);
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  ASSERT_TRUE(game->IsHumanToMove());
  ASSERT_EQ(game->match.SeatToMove(), 1);
  ASSERT_TRUE(game->PostMove(0, kTrayLight));
  EXPECT_EQ(game->GetWinnerSeat(), 1);
  EXPECT_TRUE(AnimatedBeforeTheScore());
}

// A record saved with the computer's offer of a double still to answer: restored, the offer
// comes back, the person is asked with the cube's next value, and once taken the cube goes to
// the person's side and the computer throws.
TEST_F(BackgammonRoomSteps, ARestoredPendingOfferOfADoubleIsAnsweredAgain) {
  Enter(true);
  RunUntil([&] { return Waiting(); });
  BackgammonGame::SetCommentSink(Record);
  compat::ScriptMessageBoxAnswers({IDYES});
  Restore(kOpening, 0, 0, 1, {kActionOfferDouble, 1, 0, 0, 0, 0});
  RunUntil([&] { return game->IsThrowing(); }, 300);
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, program.shell()->GetString("SID_BACKGAMMON_ACCEPTTHEDOUBLE"));
  EXPECT_NE(boxes[0].text.find('2'), std::string::npos) << boxes[0].text;
  EXPECT_EQ(game->match.Cube().Value(), 2);
  EXPECT_TRUE(game->match.Cube().SeatMayDouble(0));
  EXPECT_FALSE(game->match.Cube().SeatMayDouble(1));
  EXPECT_EQ(game->cube->GetCel(), 0) << "2 on seat 0's side";
  EXPECT_EQ(game->match.SeatToMove(), 1) << "the computer throws";
  compat::ScriptMessageBoxAnswers({});
}

// The markers are hidden whole: by any hovered stone the mouse leaves, whichever stone they
// were shown for, and by every move applied.
TEST_F(BackgammonRoomSteps, LeavingAStoneAndEveryMoveHideAllEightMarkers) {
  Enter();
  PersonToMove(kOpening, 3, 3); // a double: die and step markers
  const auto anyShown = [&] {
    for (int i = 0; i < 8; ++i)
      if (game->board->Marker(i)->IsShown()) return true;
    return false;
  };
  Stone *on16 = game->board->Point(16)->Top(), *on0 = game->board->Point(0)->Top();
  Mouse(on16, kEventMouseMoved, 0, on16->GetX() + 5, on16->GetY() + 5);
  ASSERT_TRUE(anyShown());
  Mouse(on0, kEventMouseMoved, 0, on0->GetX() + 5, on0->GetY() + 5); // now the stone on 0's
  ASSERT_TRUE(game->board->Marker(4)->IsShown()) << "a step marker of the stone on 0";
  Mouse(on16, kEventMouseMoved, 0, 20, 20); // the stone on 16 is left
  EXPECT_FALSE(anyShown());

  Mouse(on0, kEventMouseMoved, 0, on0->GetX() + 5, on0->GetY() + 5);
  ASSERT_TRUE(anyShown());
  ASSERT_TRUE(game->PostMove(16, 19));
  EXPECT_FALSE(anyShown()) << "a move placed at once";
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Mouse(on0, kEventMouseMoved, 0, on0->GetX() + 5, on0->GetY() + 5);
  ASSERT_TRUE(anyShown());
  Stone *on11 = game->board->Point(11)->Top();
  Mouse(on11, kEventMousePressed, kModRightButton, on11->GetX() + 5, on11->GetY() + 5);
  EXPECT_TRUE(game->IsCarrying()) << "the right click plays 11 to 14";
  EXPECT_FALSE(anyShown()) << "a right-clicked move";
}

// A move of both dice shows die one's face on the left and die two's on the right, whichever
// die its way plays first.
TEST_F(BackgammonRoomSteps, BothDiceMarkersShowDieOneOnTheLeft) {
  Enter();
  PersonToMove(kOpening, 2, 6); // the stone on 0 reaches 2, 6 and, with both, 8
  Stone *stone = game->board->Point(0)->Top();
  Mouse(stone, kEventMouseMoved, 0, stone->GetX() + 5, stone->GetY() + 5);
  const ScreenPoint at8 = MarkerPlace(8);
  const auto shownAt = [&](int x, int y, int cel) {
    for (int i = 0; i < 8; ++i) {
      const vokView *m = game->board->Marker(i);
      if (m->IsShown() && m->GetX() == x && m->GetY() == y && m->GetCel() == cel) return true;
    }
    return false;
  };
  EXPECT_TRUE(shownAt(at8.x - 10, at8.y, 1)) << "die one's 2 on the left";
  EXPECT_TRUE(shownAt(at8.x + 12, at8.y, 5)) << "die two's 6 on the right";
  EXPECT_TRUE(shownAt(at8.x + 3, at8.y, 6)) << "the step between them";
}

// Every drawn marker takes a drop: the faces of a single die, both faces and the step between
// them of a move of both dice (the right face lies over the next point's shape), a double's
// face and its step count above it, and the markers at the tray. The expected point of each
// marker comes from where it stands: a die's face at the point's marker place, a move of
// both dice's faces 10 left and 12 right of it with its step 3 right, a double's step 12
// above it.
TEST_F(BackgammonRoomSteps, ADropOnEveryFaceOfEveryMarkerPlaysItsMove) {
  struct Case {
    const char *what;
    std::vector<Stack> stacks;
    int die1, die2, from;
    std::vector<int> shown; // the points the stone's markers stand for
  };
  const std::vector<Case> cases = {
      {"a stone on the bar with 5-3", {{25, 0, 1}, {11, 0, 14}, {12, 1, 15}}, 5, 3, 25, {4, 2, 7}},
      {"the far row with 2-1", {{3, 0, 1}, {11, 0, 14}, {12, 1, 15}}, 2, 1, 3, {5, 4, 6}},
      {"the near row with 4-2", {{14, 0, 1}, {11, 0, 14}, {5, 1, 15}}, 4, 2, 14, {18, 16, 20}},
      {"a double of 3", {{0, 0, 1}, {11, 0, 14}, {5, 1, 15}}, 3, 3, 0, {3, 6, 9, 12}},
      {"a bear-off with 6-5", {{18, 0, 3}, {19, 0, 12}, {5, 1, 15}}, 6, 5, 18, {27, 23}},
      {"a bear-off with both dice", {{21, 0, 1}, {23, 0, 14}, {5, 1, 15}}, 2, 1, 21, {23, 22, 27}},
  };
  Enter();
  // Each restore starts from a new game's opening.
  const auto restore = [&](const Case &c) {
    roomBack->NewGame(true);
    program.RunFrames(3);
    PersonToMove(c.stacks, c.die1, c.die2);
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    restore(c);
    ASSERT_FALSE(HasFatalFailure());
    // Where each shown marker stands, read from the board once.
    struct Shown {
      int x, y, cel, to;
      std::vector<ScreenPoint> pixels;
    };
    std::vector<Shown> markers;
    {
      Stone *stone = game->board->Point(c.from)->Top();
      Mouse(stone, kEventMouseMoved, 0, stone->GetX() + 5, stone->GetY() + 5);
      for (int i = 0; i < 8; ++i) {
        const vokView *m = game->board->Marker(i);
        if (!m->IsShown()) continue;
        int to = -1;
        for (int t : c.shown) {
          const ScreenPoint at = MarkerPlace(t);
          const bool die = i < 4;
          const bool here = die ? (m->GetY() == at.y && (m->GetX() == at.x || m->GetX() == at.x - 10 || m->GetX() == at.x + 12))
                                : (m->GetY() == at.y && m->GetX() == at.x + 3) || (m->GetY() == at.y - 12 && m->GetX() == at.x);
          if (here) to = t;
        }
        ASSERT_NE(to, -1) << "marker " << i << " at " << m->GetX() << ", " << m->GetY();
        Shown shown{m->GetX(), m->GetY(), m->GetCel(), to, {}};
        for (int y = m->GetTop(); y <= m->GetTop() + m->GetHeight(); ++y)
          for (int x = m->GetLeft(); x <= m->GetLeft() + m->GetWidth(); ++x)
            if (m->vokFeature::Contains(x, y) &&
                m->GetSprite()->HitTest(m->GetLoop(), m->GetCel(), x - m->GetLeft(), y - m->GetTop(), 255))
              shown.pixels.push_back({x, y});
        ASSERT_FALSE(shown.pixels.empty()) << "marker " << i;
        markers.push_back(shown);
      }
      std::vector<int> reached;
      for (const Shown &m : markers) reached.push_back(m.to);
      for (int t : c.shown)
        EXPECT_NE(std::find(reached.begin(), reached.end(), t), reached.end()) << "a marker for " << t;
      // Every drawn pixel of every marker, the stone held up.
      Mouse(stone, kEventMousePressed, kModLeftButton, stone->GetX() + 5, stone->GetY() + 5);
      ASSERT_EQ(game->board->movingStone, stone);
      for (const Shown &m : markers) {
        int wrong = 0;
        ScreenPoint first{};
        for (const ScreenPoint &px : m.pixels)
          if (game->board->DropPoint(stone, px.x, px.y) != m.to && wrong++ == 0) first = px;
        EXPECT_EQ(wrong, 0) << "the marker at " << m.x << ", " << m.y << " (cel " << m.cel << ") for " << m.to
                            << ": first refused at " << first.x << ", " << first.y;
      }
      Mouse(stone, kEventMouseReleased, kModLeftButton, 20, 20); // put back
      RunUntil([&] { return !game->IsCarrying(); }, 300);
    }
    // A real drop on the middle of each face plays the move.
    for (const Shown &m : markers) {
      restore(c);
      ASSERT_FALSE(HasFatalFailure());
      const BackPosition before = game->match.Position();
      Stone *stone = game->board->Point(c.from)->Top();
      Mouse(stone, kEventMouseMoved, 0, stone->GetX() + 5, stone->GetY() + 5);
      const ScreenPoint mid = m.pixels[m.pixels.size() / 2];
      Drag(c.from, mid.x, mid.y);
      EXPECT_EQ(game->match.Position().StonesOf(0, m.to), before.StonesOf(0, m.to) + 1)
          << "dropped at " << mid.x << ", " << mid.y << " on the marker for " << m.to;
    }
  }
}

// Contact broken by the last stone of a turn: the analysis of that turn's end does not look,
// so the start of the race is said once the other side has thrown.
TEST_F(BackgammonRoomSteps, TheStartOfTheRaceIsSaidOnTheTurnAfterTheLastStoneBrokeContact) {
  Enter();
  PersonToMove({{10, 0, 1}, {18, 0, 14}, {12, 1, 1}, {5, 1, 14}}, 6, 5);
  gReports.clear();
  program.shell()->SilenceCharacters();
  BackgammonGame::SetCommentSink(Record);
  const int race = Situation(program, "BACKGAMMON_START_OF_RACE");
  const auto said = [&] {
    return std::any_of(gReports.begin(), gReports.end(), [&](const SituationReport &r) { return r.situation == race; });
  };
  Drag(18, Inside(23).x, Inside(23).y); // the 5
  RunUntil([&] { return game->AwaitingHumanMove() && Waiting(); }, 300);
  Drag(10, Inside(16).x, Inside(16).y); // the 6 passes the stone on 12: contact is broken
  ASSERT_EQ(game->match.SeatToMove(), 1);
  EXPECT_FALSE(said()) << "not yet: the turn's end does not test the race";
  RunUntil([&] { return game->IsThrowing(); }, 600);
  RunUntil([&] { return !game->IsThrowing(); }, 600);
  ASSERT_TRUE(said()) << "after the computer's throw";
  const auto r = std::find_if(gReports.begin(), gReports.end(), [&](const SituationReport &s) { return s.situation == race; });
  EXPECT_EQ(r->seat, 1) << "the computer to move speaks";
}

// A double's move taken back with more than two moves left shows the mover's landed die one
// again at its place on the mover's half (seat 0: the right half at (396, 298)).
TEST_F(BackgammonRoomSteps, AnUndoAfterADoublesFirstMoveShowsDieOneAgainAtItsPlace) {
  Enter();
  NewGameWith([](BackgammonSettings &o) { o.colour = 1; }); // its dice rest elsewhere
  game = roomBack->theGame;
  PersonToMove(kOpening, 3, 3);
  vokView *die = game->landedDice[0][0];
  ASSERT_TRUE(die->IsShown());
  ASSERT_NE(die->GetX(), 396) << "the landed die lies where its picture rests";
  Drag(16, Inside(19).x, Inside(19).y);
  ASSERT_EQ(game->match.Position().movesLeft, 3);
  ASSERT_TRUE(game->Undo());
  ASSERT_EQ(game->match.Position().movesLeft, 4);
  EXPECT_TRUE(die->IsShown());
  EXPECT_EQ(die->GetX(), 396);
  EXPECT_EQ(die->GetY(), 298);
  EXPECT_EQ(die->GetCel(), 2) << "the face 3";
}

} // namespace
