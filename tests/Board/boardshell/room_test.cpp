// A game room's seat menus and seat changes, the leave question and the win animation's
// client, in a running Gamehall with a game whose player counts the test chooses.
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/gameregistry.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/standingame.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {
// Runs a real Gamehall in a sandbox and drives one room's methods directly, without mouse input.
// Each test calls Enter, which starts the program, puts a CountedGame in kGame's slot and enters
// the room, so that the shell's current room is a CountedRoom. Results are read from the seats,
// from the message boxes shown and from the Resume calls the room collected. Enter has to come
// before room() and seat(), which ask the running shell, and a yes or no answer is scripted before
// the call that asks for it.
const int kGame = 7; // a game whose descriptor the test replaces
const int kAnn = 13, kBen = 1, kCal = 3; // computer characters

// Lets a test decide whether a game is in progress, which it is by default, and records each
// Resume call instead of acting on it.
class CountedRoom : public BoardRoom {
public:
  bool IsGameOver() override { return gameOver; }
  void Resume(bool restart, int32_t value) override { resumed.emplace_back(restart, value); }
  bool gameOver = false;
  std::vector<std::pair<bool, int>> resumed;
};

class CountedGame : public PlaceholderRoomInterface {
public:
  explicit CountedGame(const PlayerCounts &counts)
      : PlaceholderRoomInterface({kGame, "SID_DOMINOES_DOMINOES", 3002000, "dom", 2, 4, 28}), counts_(counts) {}
  Room *CreateRoom() override { return new CountedRoom; }
  // Gives the same counts whatever the second argument is.
  bool GetPlayerCounts(PlayerCounts *counts, int32_t) override {
    *counts = counts_;
    return true;
  }

private:
  // A copy, so the game does not depend on how long the test's own counts live.
  PlayerCounts counts_;
};

class RoomTest : public ::testing::Test {
protected:
  // Enters the game; then seat 0 holds a person and the seats after it the characters.
  void Enter(const PlayerCounts &counts, std::vector<int> characters) {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    // Has to precede NewRoom: the room is created from the game in this slot, and room() casts it
    // to CountedRoom unchecked.
    SetGameDescriptor(kGame, new CountedGame(counts));
    program.shell()->NewRoom(kGame);
    program.RunFrames(2);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kGame);
    Shell &shell = *program.shell();
    // Empties every seat first, so that players seated on entering the room cannot show up in a
    // test's expected seats.
    for (int seat = 0; seat < shell.GetNumSeats(); ++seat) {
      shell.GetSeatPlayer(seat)->DeleteCharacter();
      shell.GetSeatPlayer(seat)->Reset(seat, kEmptySeat);
    }
    program.SignInMainPlayer("Me");
    Player &me = *shell.GetMainPlayer();
    me.SetCharacter(-1, nullptr, true, true);
    // Character i goes to seat i + 1: {kAnn, kBen} fills seats 1 and 2. With six seats there is
    // room for five characters.
    for (size_t i = 0; i < characters.size(); ++i)
      shell.GetSeatPlayer(static_cast<int>(i) + 1)->SetCharacter(characters[i], nullptr, true, true);
  }
  CountedRoom &room() { return *static_cast<CountedRoom *>(program.shell()->GetCurrentGameRoom()); }
  Player &seat(int n) { return *program.shell()->GetSeatPlayer(n); }
  // One number a seat: -2 for an empty one, -1 for the person, otherwise the computer character's
  // id. A person and kAnn give {-1, 13, -2, -2, -2, -2}.
  std::vector<int> SeatCharacters() {
    std::vector<int> ids;
    for (int n = 0; n < program.shell()->GetNumSeats(); ++n)
      ids.push_back(seat(n).GetSettings()->kind == kEmptySeat ? -2 : seat(n).GetCharacterId());
    return ids;
  }
  GamehallSandbox program;
};

// The second and third numbers are the fewest and most players, as the case names below bear out.
const PlayerCounts kTwoToFour = {0, 2, 4, 1, 4, 0, 3};
} // namespace

TEST_F(RoomTest, TheSeatMenuFollowsTheSeatedPlayersAndTheGamesCounts) {
  struct Case {
    const char *what;
    PlayerCounts counts;
    // The person counts too: with a minimum of 2, one computer player is at the minimum and none
    // is below it.
    int computers; // seated besides the person
    int menu;
  } cases[] = {
      {"two players, one human, at the minimum", {0, 2, 2, 1, 1, 0, 1}, 1, 5005},
      {"two players, one human, below the minimum", {0, 2, 2, 1, 1, 0, 1}, 0, 5001},
      {"2 to 4 players, three seated", kTwoToFour, 2, 5000},
      {"2 to 4 players, two seated", kTwoToFour, 1, 5003},
      {"people only, at the minimum", {0, 2, 4, 2, 4, 0, 0}, 1, 5004},
      {"people only, above it", {0, 2, 4, 2, 4, 0, 0}, 2, 5002},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Enter starts the program anew for each case, so the previous run ends first. On the first
    // pass nothing has been started yet.
    program.Stop();
    std::vector<int> characters = {kAnn, kBen, kCal};
    // Only ever shortens the list: 0 leaves nobody, 1 leaves kAnn, 2 leaves kAnn and kBen.
    characters.resize(static_cast<size_t>(c.computers));
    Enter(c.counts, characters);
    // With no computer player seated, the menu is opened for the person's own seat 0.
    EXPECT_EQ(room().OpenSeatMenu(10, 20, &seat(c.computers ? 1 : 0)), c.menu);
    EXPECT_EQ(room().GetPendingSeat(), &seat(c.computers ? 1 : 0));
  }
}

TEST_F(RoomTest, OnlyAnotherPlayersCharacterOpensASeatMenu) {
  Enter(kTwoToFour, {kAnn});
  vokEvent release;
  release.type = kEventMouseReleased;
  // One's own character goes first, while no seat is pending; after the other click the null check
  // would prove nothing.
  room().CharacterLeftUp(&release, seat(0).GetCharacter());
  EXPECT_EQ(room().GetPendingSeat(), nullptr) << "one's own character";
  room().CharacterLeftUp(&release, seat(1).GetCharacter());
  EXPECT_EQ(room().GetPendingSeat(), &seat(1));
}

TEST_F(RoomTest, ClearingASeatDuringAGameAsksAndNoLeavesEverythingAsItWas) {
  Enter(kTwoToFour, {kAnn, kBen});
  // Opening the menu marks the seat that ClearPendingSeat then works on.
  room().OpenSeatMenu(0, 0, &seat(1));
  compat::ScriptMessageBoxAnswers({IDNO});
  room().ClearPendingSeat();
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "Warning");
  EXPECT_EQ(SeatCharacters(), (std::vector<int>{-1, kAnn, kBen, -2, -2, -2}));
  // Answering No still drops the pending seat, though the players stay and the game is not
  // resumed.
  EXPECT_EQ(room().GetPendingSeat(), nullptr);
  EXPECT_TRUE(room().resumed.empty());
}

TEST_F(RoomTest, ClearingASeatPacksThePlayersDownInOrderAndCountsThem) {
  Enter(kTwoToFour, {kAnn, kBen, kCal});
  room().OpenSeatMenu(0, 0, &seat(1));
  compat::ScriptMessageBoxAnswers({IDYES});
  room().ClearPendingSeat();
  // Clearing seat 1 moves kBen from seat 2 to 1 and kCal from 3 to 2, which leaves seat 3 empty.
  EXPECT_EQ(SeatCharacters(), (std::vector<int>{-1, kBen, kCal, -2, -2, -2}));
  // A player who moved down must also carry the number of the new seat.
  for (int n = 0; n < program.shell()->GetNumSeats(); ++n)
    EXPECT_EQ(seat(n).GetSeat(), n);
  // Four were seated and one left, so the person and two characters are remembered as the wanted
  // number.
  EXPECT_EQ(program.shell()->GetMainPlayer()->GetSettings()->playersWanted[kGame], 3);
  EXPECT_EQ(room().resumed, (std::vector<std::pair<bool, int>>{{true, -1}}));
  EXPECT_EQ(room().GetPendingSeat(), nullptr);
}

TEST_F(RoomTest, ClearingWithNoGameInProgressAsksNothing) {
  Enter(kTwoToFour, {kAnn, kBen});
  room().gameOver = true;
  room().OpenSeatMenu(0, 0, &seat(2));
  room().ClearPendingSeat();
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());
  EXPECT_EQ(SeatCharacters(), (std::vector<int>{-1, kAnn, -2, -2, -2, -2}));
}

TEST_F(RoomTest, ChoosingTheCharacterAlreadyInTheSeatChangesNothing) {
  Enter(kTwoToFour, {kAnn, kBen});
  room().OpenSeatMenu(0, 0, &seat(1));
  room().ChooseComputerCharacter(kAnn);
  EXPECT_EQ(SeatCharacters(), (std::vector<int>{-1, kAnn, kBen, -2, -2, -2}));
  EXPECT_TRUE(room().resumed.empty()) << "the game goes on as it was";
  EXPECT_EQ(room().GetPendingSeat(), nullptr);

  // The first choice cleared the pending seat, so the menu is opened again before the second.
  room().OpenSeatMenu(0, 0, &seat(1));
  room().ChooseComputerCharacter(kCal);
  EXPECT_EQ(SeatCharacters(), (std::vector<int>{-1, kCal, kBen, -2, -2, -2}));
  EXPECT_EQ(seat(1).GetSettings()->kind, kComputerPlayer);
  // The single entry comes from the second choice: no restart, and the new character's id as the
  // value.
  EXPECT_EQ(room().resumed, (std::vector<std::pair<bool, int>>{{false, kCal}}));
}

TEST_F(RoomTest, LeavingAsksOnlyWhileAGameIsInProgress) {
  Enter(kTwoToFour, {kAnn});
  room().gameOver = true;
  EXPECT_TRUE(room().ConfirmLeave());
  EXPECT_TRUE(compat::ShownMessageBoxes().empty());

  room().gameOver = false;
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_FALSE(room().ConfirmLeave());
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "Leaving the Game");
  EXPECT_NE(compat::ShownMessageBoxes()[0].text.find("Dominoes"), std::string::npos);
}

TEST_F(RoomTest, AWinAnimationsClientIsCuedAtOnceWithAnimationsOff) {
  Enter(kTwoToFour, {kAnn});
  program.shell()->GetMainPlayer()->GetSettings()->animationsOn = 0;
  vokScript client;
  // Gives the client a wait of its own, so that a wake tick equal to the current one shows that
  // StartWinAnimation cued it.
  client.SetTicks(600);
  room().StartWinAnimation(&client, 1, -1);
  EXPECT_EQ(client.GetWakeTick(), program.shell()->GetTicks());
  EXPECT_EQ(room().GetWinAnimation(), nullptr);
}

TEST_F(RoomTest, TheFaceToolWithoutItsCatalogueSaysSoAndOpensNothing) {
  // Written before Enter, which starts the program.
  program.WriteSetting("KelvoPath", "C:\\NoFaces"); // a face folder without parts
  Enter(kTwoToFour, {});
  room().OpenKelvoDialog(nullptr);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "The face tool of Board Games is not installed.");
  EXPECT_EQ(compat::ShownMessageBoxes()[0].caption, "Board Games");
}
