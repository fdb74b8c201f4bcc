/*
 * Drives the shell's room changes with rooms and games that record what is asked of them. NewRoom
 * files a request and RunRoomChange carries it out, so the tests call the two in pairs and look at
 * the seats or the pending number in between. The seats belong to the shell and not to a room:
 * people keep theirs when a new room is requested, computers do not. Fields of the rooms and game
 * descriptors script refusals and player limits, and their lists show which questions, dialogs and
 * options reached them.
 */
#include "shell/Character.h"
#include "seatshell.h"
#include "voklib/vokplane.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Room number and game id are the same number: these constants go to NewRoom and to Game, and also
// index playersWanted.
const int kPachisi = 13, kChinese = 6, kChess = 5;
}

TEST(ShellRooms, TwoRequestsInOneTickEnterOnlyTheSecond) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  shell.SeatComputer(1, 13);
  shell.SeatComputer(2, 1);
  // Computers lose their seats, and their characters, at the request itself, before RunRoomChange
  // is called.
  shell.NewRoom(kChess);
  EXPECT_EQ(shell.KindAt(1), kEmptySeat);
  EXPECT_EQ(shell.KindAt(2), kEmptySeat);
  EXPECT_EQ(shell.GetSeatPlayer(1)->GetCharacter(), nullptr);
  shell.SeatComputer(3, 7);
  // This replaces the pending request for room 5, so a single room, number 6, is ever built.
  shell.NewRoom(kChinese);
  EXPECT_EQ(shell.KindAt(3), kEmptySeat);
  EXPECT_EQ(shell.KindAt(0), kPerson);
  shell.RunRoomChange();
  EXPECT_EQ(shell.roomsCreated, std::vector<int>{kChinese});
  ASSERT_NE(shell.CurrentRoom(), nullptr);
  EXPECT_EQ(shell.CurrentRoom()->number, kChinese);
  EXPECT_EQ(shell.GetCurrentRoomNum(), kChinese);
}

TEST(ShellRooms, ChangesCarriedOut) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  shell.NewRoom(1003); // the line viewer runs without music
  shell.RunRoomChange();
  EXPECT_EQ(shell.GetMainPlayer()->GetSettings()->musicOn, 0);
  shell.NewRoom(999); // no factory knows it: no room until the next request
  shell.RunRoomChange();
  EXPECT_EQ(shell.GetCurrentGameRoom(), nullptr);
  shell.NewRoom(1000);
  shell.RunRoomChange();
  ASSERT_NE(shell.CurrentRoom(), nullptr);
  EXPECT_EQ(shell.CurrentRoom()->number, 1000);
  // StartRoom acts at once, without RunRoomChange, and -1 leaves the shell with no room.
  shell.StartRoom(-1);
  EXPECT_EQ(shell.GetCurrentGameRoom(), nullptr);
}

TEST(ShellRooms, LoadingPictureWhileARoomIsBuilt) {
  SeatShell shell;
  ASSERT_TRUE(shell.vokShell::Init()); // the main plane
  shell.loadingPicture = 3000400;
  // Room 1001 is built without the picture. Seeing 3000400 again for room 1000 shows that skipping
  // it once does not lose the setting.
  for (int room : {kChess, 1001, 1000}) {
    shell.NewRoom(room);
    shell.RunRoomChange();
  }
  EXPECT_EQ(shell.picturesWhileBuilt, (std::vector<int>{3000400, 0, 3000400}));
}

TEST(ShellRooms, GoToRoomAsksToLeaveOnlyForGames) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  shell.NewRoom(1000);
  shell.RunRoomChange();
  RecordingRoom &room = *shell.CurrentRoom();
  shell.GoToRoom(1002);
  EXPECT_EQ(room.leaveQuestions, 0);
  EXPECT_EQ(shell.GetNextRoom(), 1002);
  shell.GoToRoom(kChess);
  EXPECT_EQ(room.leaveQuestions, 1);
  EXPECT_EQ(shell.GetNextRoom(), kChess);
  // GoToRoom prepares a game with option -1, where StartGame passes on the option it was given.
  EXPECT_EQ(shell.Game(kChess).preparedOptions, std::vector<int>{-1});
  // A descriptor that takes over starts nothing itself.
  shell.Game(kPachisi).notStartable = true;
  // Chess stays the pending room: a descriptor that takes over neither replaces the request nor
  // leads to a second leave question.
  shell.GoToRoom(kPachisi);
  EXPECT_EQ(room.leaveQuestions, 1);
  EXPECT_EQ(shell.GetNextRoom(), kChess);
}

TEST(ShellRooms, StartGameRefusals) {
  struct Case {
    const char *name;
    bool mayLeave;
    int humansSeated;
    int minHumans, maxHumans;
    bool started;
    bool needsAnotherPlayer;
    int seatsLeft; // seated players afterwards
  };
  // Too many people do not stop a start. With three seated and two allowed one person loses the
  // seat, and with none allowed both people do. Too few stop it with a message box and a login
  // dialog.
  const Case cases[] = {
      {"the room refuses to be left", false, 1, 0, 4, false, false, 1},
      {"nobody signed in for a one-person game", true, 0, 1, 4, false, true, 0},
      {"two needed, one seated", true, 1, 2, 4, false, true, 1},
      {"three people for at most two", true, 3, 0, 2, true, false, 2},
      {"people but none allowed", true, 2, 0, 0, true, false, 0},
      {"a fitting table", true, 2, 1, 4, true, false, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Scripting answers also empties the record of shown boxes, so the count below belongs to this
    // case alone.
    compat::ScriptMessageBoxAnswers({});
    SeatShell shell;
    for (int seat = 0; seat < c.humansSeated; ++seat)
      shell.SeatPerson(seat, std::string(1, static_cast<char>('A' + seat)).c_str());
    shell.SeatComputer(4, 9);
    shell.NewRoom(1000);
    shell.RunRoomChange();
    // Seated a second time because the NewRoom above emptied seat 4. The game start must now empty
    // it again.
    shell.SeatComputer(4, 9);
    shell.CurrentRoom()->mayLeave = c.mayLeave;
    CountedGame &game = shell.Game(kPachisi);
    game.counts.minHumans = c.minHumans;
    game.counts.maxHumans = c.maxHumans;

    EXPECT_EQ(shell.StartGame(kPachisi, 3), c.started);
    // -1 means that no room change is pending.
    EXPECT_EQ(shell.GetNextRoom(), c.started ? kPachisi : -1);
    EXPECT_EQ(game.preparedOptions, c.started ? std::vector<int>{3} : std::vector<int>{});
    auto boxes = compat::ShownMessageBoxes();
    EXPECT_EQ(boxes.size(), c.needsAnotherPlayer ? 1u : 0u);
    if (c.needsAnotherPlayer) {
      EXPECT_EQ(boxes[0].text, "SID_GENERIC_NEEDANOTHERPLAYER");
      EXPECT_EQ(boxes[0].caption, "SID_GENERIC_OPPONENTREQUIRED");
      EXPECT_EQ(shell.CurrentRoom()->loginDialogs, (std::vector<std::vector<int32_t>>{{0, 0, kPachisi, 3, 0}}));
      EXPECT_EQ(game.lastCountsOption, 3);
    }
    if (c.started)
      EXPECT_EQ(shell.CountSeatedPlayers(), c.seatsLeft); // the computer seat was emptied too
    else
      EXPECT_EQ(shell.CountHumanPlayers(), c.seatsLeft);
  }
}

TEST(ShellRooms, GameRoomSeatsItsPlayers) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  shell.SeatPerson(1, "Bob");
  shell.SeatPerson(2, "Cy");
  shell.GetMainPlayer()->GetSettings()->playersWanted[kPachisi] = 4;
  // Four players wanted but two humans allowed gives people in seats 0 and 1 and computers in
  // seats 2 and 3.
  shell.Game(kPachisi).counts.maxHumans = 2;
  shell.NewRoom(kPachisi);
  shell.RunRoomChange();
  EXPECT_EQ(shell.SeatPlayersForGame(), 4);
  EXPECT_EQ(shell.KindAt(0), kPerson);
  EXPECT_EQ(shell.KindAt(1), kPerson);
  EXPECT_EQ(shell.KindAt(2), kComputerPlayer); // the third person gave way
  EXPECT_EQ(shell.KindAt(3), kComputerPlayer);
  EXPECT_NE(shell.GetSeatPlayer(2)->GetCharacterId(), shell.GetSeatPlayer(3)->GetCharacterId());
  for (int seat = 0; seat < 4; ++seat) {
    Character *character = shell.GetCharacter(seat);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetX(), 100 + seat);
    EXPECT_EQ(character->GetY(), 200 + seat);
    EXPECT_TRUE(character->IsShown());
  }
  // A humans-only game seats no computer.
  shell.Game(kChess).counts.maxComputers = 0;
  EXPECT_TRUE(shell.IsHumansOnlyGame(kChess));
  // The request empties both computer seats, so Ann and Bob are the two players counted below.
  shell.NewRoom(kChess);
  shell.RunRoomChange();
  EXPECT_EQ(shell.SeatPlayersForGame(), 2);
}

TEST(ShellRooms, PlayerCountsAreCorrected) {
  SeatShell shell;
  shell.SeatPerson(0, "Ann");
  PlayerCounts counts{};
  // A wanted count of 0 is raised to the minimum of 2, and the 9 further down is cut to the
  // maximum of 2.
  shell.GetMainPlayer()->GetSettings()->playersWanted[kChess] = 0;
  shell.Game(kChess).counts.minPlayers = 2;
  shell.GetPlayerCounts(kChess, &counts, -1);
  EXPECT_EQ(counts.wanted, 2);
  shell.GetMainPlayer()->GetSettings()->playersWanted[kChess] = 9;
  shell.GetPlayerCounts(kChess, &counts, -1);
  EXPECT_EQ(counts.wanted, 2); // the most players of Chess
  counts = {};
  shell.GetPlayerCounts(1000, &counts, -1);
  EXPECT_EQ(counts.wanted, 4);
  EXPECT_EQ(shell.GetMaxPlayers(19), 4);
  EXPECT_EQ(shell.GetMaxPlayers(kChinese), 6);

  // Games have the numbers 0 to 18. The number -1 stands for the current room, so it is checked
  // separately once Chess has been entered.
  const struct {
    int room;
    bool game;
  } rooms[] = {{0, true}, {18, true}, {19, false}, {1000, false}, {-5, false}};
  for (const auto &r : rooms)
    EXPECT_EQ(shell.IsGameRoomNum(r.room), r.game) << r.room;
  shell.NewRoom(kChess);
  shell.RunRoomChange();
  EXPECT_TRUE(shell.IsGameRoomNum(-1));
  char name[8] = "";
  shell.GetGameName(kChess, name, sizeof name);
  EXPECT_STREQ(name, "Fake");
}

TEST(ShellRooms, BlockOperationsOnlyForGameRoomsWithABlock) {
  SeatShell shell;
  uint8_t block[28] = {};
  const struct {
    int gameId;
    uint8_t *block;
    bool applied;
  } cases[] = {{kChess, block, true}, {kChess, nullptr, false}, {-1, block, false}, {1000, block, false},
               {19, block, false}};
  for (const auto &c : cases) {
    // The results are read from this one array even when the case passes null, so it has to be
    // zeroed before each case.
    std::fill(std::begin(block), std::end(block), 0);
    shell.SetDefaultGameSettings(c.gameId, c.block);
    // The expected mark is the game id plus one, 6 for Chess, so it differs from an untouched
    // zero.
    EXPECT_EQ(block[0], c.applied ? kChess + 1 : 0) << c.gameId;
    shell.ResetGameSettings(c.gameId, c.block);
    EXPECT_EQ(block[27], 0) << c.gameId; // statistics cleared or never written
  }
}
