/*
 * Drives a WYachtServer through its WYachtClient, with a test host supplying the word list, the
 * cards and the seats' settings. A test makes a request on the client, calls Doit to let the game
 * move on, then reads the queued messages or the server's state. Messages stay queued until
 * popped, so tests drain the queue before checking what a later step posts. A turn is a roll,
 * optional words and a score; the Doit calls after the score bring the next seat or the end of the
 * game. The saved-state tests work on raw bytes instead, changing single fields of a valid record,
 * and the last test uses the queue alone.
 */
#include "zadivuvez_fixture.h"

#include "words/zadivuvez/WYachtAI.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtServer.h"
#include "words/zadivuvez/WYachtSheet.h"
#include "words/zadivuvez/WYachtWordList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace wytsrv;

namespace {

// The length of humans sets the number of players; 1 marks a human and 0 a computer. Seats without
// a given card get card 1, so Seats({1, 0}, {2}) puts seat 0 on card 2 and seat 1 on card 1. The
// loop does not check the length, so callers must stay within the record's seats.
WYachtStartRecord Seats(std::vector<int> humans, std::vector<int> cards = {}) {
  WYachtStartRecord r;
  r.numPlayers = static_cast<int16_t>(humans.size());
  for (size_t i = 0; i < humans.size(); ++i) {
    r.isHuman[i] = static_cast<uint8_t>(humans[i]);
    r.scoreCard[i] = static_cast<uint16_t>(i < cards.size() ? cards[i] : 1);
  }
  return r;
}

// Empties the queue and keeps just the types, in posting order. Payloads are lost, so a test that
// needs one pops that message itself.
std::vector<int> Drain(WYachtClient &client) {
  std::vector<int> types;
  while (auto m = client.PopMessage())
    types.push_back(m->Type());
  return types;
}

class ServerTest : public testing::Test {
protected:
  // The host's cards and the start record are given the same cards, 1 for each seat by default.
  // WYM_GAME_STARTED is left in the queue for the test to pop or drain. The server pointer is
  // fetched after the start, as there is no server before it, and the tests go on using it after a
  // Restart or a second StartGame.
  void Start(std::vector<int> humans, std::vector<int> cards = {}) {
    host.SetCards(cards.empty() ? std::vector<int>(humans.size(), 1) : cards);
    WYachtStartRecord r = Seats(humans, cards);
    client.StartGame(true, &r);
    client.Doit();
    server = client.GetServer();
  }
  // A human turn: roll, the given words, the category's points entered.
  void HumanTurn(std::vector<const char *> words, int16_t category) {
    client.RollDice();
    for (const char *w : words)
      client.SubmitWord(w, false);
    // The sheet and its points are taken before scoring, because the score is passed in by the
    // caller and the Doit after it can change curPlayer.
    WYachtSheet *sheet = server->GetComputer()->Sheet(server->GetState()->curPlayer);
    int16_t points = sheet->Category(category)->ComputeScore(nullptr);
    client.ScoreCategory(category, points);
    client.Doit();
  }

  // The client holds a pointer to the host, so the host is declared first: it is then constructed
  // before the client and destroyed after it.
  TestHost host{SmallWords()};
  WYachtClient client{&host};
  Server *server = nullptr;
};

TEST_F(ServerTest, MessagesBeforeAndAtTheStart) {
  EXPECT_EQ(client.GetMessageCount(), 0);
  client.Doit(); // no server yet
  EXPECT_EQ(client.PopMessage(), nullptr);
  Start({1, 0});
  auto m = client.PopMessage();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Type(), WYM_GAME_STARTED);
  ASSERT_EQ(m->PayloadSize(), WYACHT_STATE_SIZE);
  WYachtState s;
  s.Read(m->Payload());
  EXPECT_EQ(s.numPlayers, 2);
  // An open category holds -1, so that an entered 0 can be told from it. The bonus at index 8
  // starts at 0 instead, and the card of a seat that is not playing reads 0xFFFF.
  EXPECT_EQ(s.catScore[1][7], -1);
  EXPECT_EQ(s.catScore[1][8], 0);
  EXPECT_EQ(s.scoreCard[2], 0xFFFF);

  // The text travels with its NUL, so an empty string makes a payload of one byte. An unknown type
  // such as 42 is still queued, but its text is dropped and the payload is null.
  client.PostMessage(WYM_COMPUTER_WORDS, "");
  client.PostMessage(42, "ignored");
  auto words = client.PopMessage();
  EXPECT_EQ(words->PayloadSize(), 1);
  auto odd = client.PopMessage();
  EXPECT_EQ(odd->Type(), 42);
  EXPECT_EQ(odd->Payload(), nullptr);
}

TEST_F(ServerTest, WordsAreCheckedAndRepeatsRejected) {
  Start({1});
  client.RollDice();
  Drain(client);
  // Lower case is accepted and stored in capitals, which is why the CAT that follows counts as a
  // repeat.
  client.SubmitWord("cat", false);
  client.SubmitWord("CAT", false);
  client.SubmitWord("XYZZY", false);
  std::vector<WYachtWordResult> results;
  while (auto m = client.PopMessage()) {
    ASSERT_EQ(m->Type(), WYM_WORD_CHECKED);
    WYachtWordResult r;
    // The payload is plain bytes, so the result is copied out rather than read through a cast
    // pointer that might be misaligned.
    std::memcpy(&r, m->Payload(), sizeof r);
    results.push_back(r);
  }
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].isWord, 1);
  EXPECT_EQ(results[0].rejected, 0);
  // A repeat is still a word; the separate rejected flag is what keeps it out of turnWords.
  EXPECT_EQ(results[1].isWord, 1);
  EXPECT_EQ(results[1].rejected, 1);
  EXPECT_EQ(results[2].isWord, 0);
  EXPECT_STREQ(server->GetState()->turnWords, "CAT#");
  // A later turn may use the word again.
  client.ScoreCategory(0, 0);
  client.Doit();
  // Passing the turn empties turnWords, and the check for repeats looks no further back than the
  // current turn.
  EXPECT_STREQ(server->GetState()->turnWords, "");
  client.SubmitWord("CAT", false);
  EXPECT_STREQ(server->GetState()->turnWords, "CAT#");
}

TEST_F(ServerTest, TurnWordsStayBoundedAndMostWordsClamps) {
  Start({1});
  client.RollDice();
  // Far more distinct words than the 600 bytes hold.
  for (int i = 0; i < 400; ++i) {
    char w[11];
    // The first letter counts 0 to 25 and the second counts the 26s, so i = 27 gives BBA. The
    // third stays A below 676, and all 400 words differ.
    std::snprintf(w, sizeof w, "%c%c%c", 'A' + i % 26, 'A' + i / 26 % 26, 'A' + i / 676);
    server->AddComputerWord(w);
  }
  EXPECT_LT(std::strlen(server->GetState()->turnWords), static_cast<size_t>(WYACHT_TURNWORDS_SIZE));
  // 149 words take 596 bytes and the NUL makes 597; a 150th would need 601 of the 600.
  EXPECT_EQ(server->GetComputer()->WordList()->Count(), 149); // 4 bytes each, and the NUL
  client.ScoreCategory(0, 0);
  // The 149 words are recorded as 127, the highest value of a signed byte.
  EXPECT_EQ(server->GetState()->mostWords[0], 127);
}

TEST_F(ServerTest, RoundsEndTheGameWithoutAnotherTurn) {
  for (int seats = 1; seats <= 4; ++seats) {
    TestHost h{SmallWords()};
    WYachtClient c{&h};
    WYachtStartRecord r = Seats(std::vector<int>(seats, 1));
    c.StartGame(true, &r);
    c.Doit();
    int turns = 0, turnStarted = 0, over = 0;
    // The longest game has 32 turns, so the guard makes a game that does not end fail its checks
    // instead of hanging the run.
    for (int guard = 0; guard < 200 && !over; ++guard) {
      c.RollDice();
      // The round number serves as the category, so no seat enters one twice: with three seats,
      // turns 0 to 2 fill category 0 and turns 3 to 5 category 1.
      c.ScoreCategory(static_cast<int16_t>(turns / seats), 0);
      ++turns;
      c.Doit();
      c.Doit();
      for (int t : Drain(c)) {
        turnStarted += t == WYM_TURN_STARTED;
        over += t == WYM_GAME_OVER;
      }
    }
    EXPECT_EQ(turns, 8 * seats) << seats;
    EXPECT_EQ(turnStarted, 8 * seats - 1) << seats;
    EXPECT_EQ(over, 1);
  }
}

TEST_F(ServerTest, TurnStartedNamesTheNewSeatAndAComputerTakesOverATurn) {
  Start({1, 1});
  Drain(client);
  client.RollDice();
  client.ScoreCategory(0, 0);
  client.Doit();
  // Another message is queued ahead of the turn's start and is dropped here.
  client.PopMessage();
  auto m = client.PopMessage();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->Type(), WYM_TURN_STARTED);
  // The seat is a 16-bit number with its low byte first.
  EXPECT_EQ(m->Payload()[0] | m->Payload()[1] << 8, 1);

  // Seat 1 becomes a computer with time left: it searches; with none left it scores at once.
  client.RollDice();
  Drain(client);
  // Seat 1 is to move, so the change lands in the middle of its turn. The time left in the record
  // decides whether the computer still searches for words or goes straight to scoring.
  WYachtStartRecord r = Seats({1, 0});
  r.timeLeft = 3600;
  client.SetPlayers(&r, false, true);
  EXPECT_EQ(server->GetComputer()->GetStep(), WYAI_FIND);
  EXPECT_EQ(server->GetComputer()->GetTimeLeft(), 3600);
  EXPECT_EQ(server->GetState()->isHuman[1], 0);
  EXPECT_EQ(Drain(client), std::vector<int>{WYM_PLAYERS_CHANGED});
  r.timeLeft = 0;
  client.SetPlayers(&r, false, true);
  EXPECT_EQ(server->GetComputer()->GetStep(), WYAI_SCORE);
  client.SetComputerTurn(true);
  client.Doit();
  std::vector<int> types = Drain(client);
  // The first type comes from the second SetPlayers call, the other from the computer's step in
  // Doit.
  EXPECT_EQ(types, (std::vector<int>{WYM_PLAYERS_CHANGED, WYM_COMPUTER_SCORED}));
}

// The last seat leaves while it is to move: its turn closes the round as the turn order
// gives, so the seats left play their eight turns each and no more; in the last round the
// game ends there.
TEST(ServerSeats, TheLastSeatLeavingOnItsTurnClosesTheRound) {
  // Rounds count from 0, so 7 is the eighth and last. Leaving in round 3 tests that play goes on,
  // leaving in round 7 that it stops.
  for (int leaveRound : {3, 7}) {
    TestHost host{SmallWords()};
    WYachtClient client{&host};
    host.SetCards({1, 1, 1});
    WYachtStartRecord three = Seats({1, 1, 1});
    client.StartGame(true, &three);
    client.Doit();
    Server *server = client.GetServer();
    Drain(client);
    int turns[4] = {};
    bool over = false;
    // Ends the current seat's turn without naming a category. The flag is only ever set, because
    // Drain discards the message that reported the end.
    auto endTurn = [&]() {
      client.ScoreCategory(-1, -1);
      client.Doit(); // the next seat, or the game over after the eighth round
      client.Doit();
      for (int type : Drain(client))
        over = over || type == WYM_GAME_OVER;
    };
    // Plays until seat 2 is to move in the chosen round. For round 3, seats 0 and 1 have then had
    // four turns each and seat 2 three.
    while (!(server->GetState()->round == leaveRound && server->GetState()->curPlayer == 2)) {
      ++turns[server->GetState()->curPlayer];
      endTurn();
    }
    // The record names two seats, which removes seat 2 while curPlayer still points at it.
    WYachtStartRecord two = Seats({1, 1});
    client.SetPlayers(&two, false, false);
    client.Doit();
    for (int type : Drain(client))
      over = over || type == WYM_GAME_OVER;
    // After round 3 the two seats left have rounds 4 to 7 to play, which brings them from four
    // turns to eight. After round 7 the game is already over and the loop does not run.
    for (int guard = 0; !over && guard < 40; ++guard) {
      ++turns[server->GetState()->curPlayer];
      endTurn();
    }
    EXPECT_TRUE(over) << "left in round " << leaveRound;
    EXPECT_EQ(turns[0], 8) << "left in round " << leaveRound;
    EXPECT_EQ(turns[1], 8) << "left in round " << leaveRound;
    EXPECT_EQ(turns[2], leaveRound) << "left in round " << leaveRound;
  }
}

TEST_F(ServerTest, RestartPostsFirstThenANewGame) {
  Start({1, 1});
  Drain(client);
  WYachtStartRecord r = Seats({1, 0, 0});
  client.Restart(&r);
  // A restart takes two steps: the first Doit only announces it and the second starts the new
  // game, so a reader of the queue sees the notice before the new state.
  client.Doit();
  EXPECT_EQ(Drain(client), std::vector<int>{WYM_RESTARTING});
  client.Doit();
  EXPECT_EQ(Drain(client), std::vector<int>{WYM_GAME_STARTED});
  EXPECT_EQ(server->GetState()->numPlayers, 3);
}

TEST_F(ServerTest, StatisticsWinsTiesAndLowOfZero) {
  // Game 1: two humans level on 0 points: a tie each, and a low of 0 at the level.
  Start({1, 1});
  // Sixteen turns are eight rounds of two seats, with t / 2 as the category. The Doit after the
  // loop lets the server finish the game before the settings are read.
  for (int t = 0; t < 16; ++t) {
    client.RollDice();
    client.ScoreCategory(static_cast<int16_t>(t / 2), 0);
    client.Doit();
  }
  client.Doit();
  WYachtSettings a = host.Seat(0);
  // Both seats play card 1, whose figures are kept at index 0.
  EXPECT_EQ(a.multiGames[0], 1);
  EXPECT_EQ(a.gamesTied[0], 1);
  EXPECT_EQ(a.winCount[0], 0);
  EXPECT_EQ(a.lowScore[0], 0);
  // Game 2 alone: 45 points. The low of 0 stays; solo games count no win.
  client.StartGame(true, nullptr);
  WYachtStartRecord solo = Seats({1});
  client.StartGame(true, &solo);
  client.Doit();
  for (int t = 0; t < 8; ++t) {
    client.RollDice();
    client.ScoreCategory(static_cast<int16_t>(t), t == 0 ? 45 : 0);
    client.Doit();
  }
  client.Doit();
  WYachtSettings b = host.Seat(0);
  EXPECT_EQ(b.soloGames[0], 1);
  EXPECT_EQ(b.multiGames[0], 1);
  EXPECT_EQ(b.winCount[0], 0);
  EXPECT_EQ(b.lowScore[0], 0);
  EXPECT_EQ(b.highScore[0], 45);
  EXPECT_EQ(b.scoreSum[0], 45);
  // The scores 0 and 45 over two games give 22.5, which is cut to 22.
  EXPECT_EQ(b.AverageScore(0), 22);
  EXPECT_FALSE(host.written.empty());
}

TEST_F(ServerTest, ComputerSeatDecidesTheWinnerButGetsNoStatistics) {
  Start({1, 0});
  for (int t = 0; t < 16; ++t) {
    client.RollDice();
    // The computer on the odd turns reaches 8 * 10 = 80 against the human's 40. The human's game
    // is counted without a win, and nothing is counted for seat 1.
    client.ScoreCategory(static_cast<int16_t>(t / 2), t % 2 ? 10 : 5);
    client.Doit();
  }
  client.Doit();
  EXPECT_EQ(host.Seat(0).winCount[0], 0);
  EXPECT_EQ(host.Seat(0).multiGames[0], 1);
  EXPECT_EQ(host.Seat(1).multiGames[0], 0);
}

TEST_F(ServerTest, LongWordsAreKeptLongestFirstAndClearedByANewGame) {
  // Five slots of ten letters and a NUL. TEN goes in ahead of CAT and NEST ahead of SEAT; NEST is
  // the sixth word, so it pushes CAT off the end.
  char list[5][11] = {};
  for (const char *w : {"CAT", "BEAST", "SEAT", "ABSENT", "TEN", "NEST"})
    InsertLongWord(list, w);
  EXPECT_STREQ(list[0], "ABSENT");
  EXPECT_STREQ(list[1], "BEAST");
  EXPECT_STREQ(list[2], "NEST"); // goes ahead of its own length
  EXPECT_STREQ(list[3], "SEAT");
  EXPECT_STREQ(list[4], "TEN");

  Start({1});
  client.RollDice();
  client.SubmitWord("BEAST", false);
  EXPECT_STREQ(server->LongWord(0, 0), "BEAST");
  WYachtStartRecord r = Seats({1});
  client.StartGame(true, &r);
  // The old words are gone as soon as StartGame returns, before any Doit.
  EXPECT_STREQ(server->LongWord(0, 0), "");
}

TEST_F(ServerTest, SaveAndRestoreRoundTrip) {
  Start({1, 0}, {2, 3});
  HumanTurn({"CAT", "SEAT"}, 0);
  client.RollDice();
  client.SubmitWord("BEAST", false);
  client.SubmitWord("TEN", false);
  uint8_t blob[WYACHT_STATE_SIZE] = {};
  WYachtState room;
  // GetSaveData works on a blob that already holds the caller's own fields. The home spot 7 set
  // here comes back unchanged, while phase 4 is saved as 1 and the time left is the 1234 passed
  // in.
  room.Read(blob);
  room.scoreCard[0] = 2;
  room.scoreCard[1] = 3;
  room.displayPhase = 4;
  room.dieHome[3] = 7;
  room.Write(blob);
  client.GetSaveData(blob, 1234);
  ASSERT_TRUE(WYachtState::Check(blob));

  TestHost other{SmallWords()};
  WYachtClient restored{&other};
  ASSERT_TRUE(restored.SetSaveData(blob));
  auto m = restored.PopMessage();
  ASSERT_EQ(m->Type(), WYM_RESTORED);
  uint8_t again[WYACHT_STATE_SIZE];
  restored.GetServer()->GetState()->Write(again);
  EXPECT_EQ(std::memcmp(blob, again, WYACHT_STATE_SIZE), 0);
  const WYachtState *s = restored.GetServer()->GetState();
  EXPECT_EQ(s->timeLeft, 1234);
  EXPECT_EQ(s->displayPhase, 1);
  EXPECT_EQ(s->dieHome[3], 7);
  WYachtAI *ai = restored.GetServer()->GetComputer();
  // The word list is rebuilt from turnWords and holds the two words of the unfinished turn, not
  // those seat 0 played before it.
  ASSERT_EQ(ai->WordList()->Count(), 2);
  EXPECT_EQ(ai->WordList()->Word(0), "BEAST");
  EXPECT_EQ(ai->Sheet(0)->Category(0)->GetScore(), s->catScore[0][0]);
  EXPECT_EQ(ai->Sheet(1)->GetScoreCard(), 3);
  EXPECT_STREQ(restored.GetServer()->LongWord(1, 0), "BEAST");
}

TEST(WYachtStateCheck, DamagedBlobsAreRefusedBeforeAnythingChanges) {
  WYachtState good;
  good.numPlayers = 2;
  good.scoreCard[0] = good.scoreCard[1] = 1;
  good.scoreCard[2] = good.scoreCard[3] = 0xFFFF;
  good.isHuman[0] = 1;
  good.isHuman[2] = good.isHuman[3] = 0xFF;
  // The first eight entries are open categories; the bonus at index 8 must not be -1 and keeps its
  // default.
  for (auto &seat : good.catScore)
    for (int c = 0; c < 8; ++c)
      seat[c] = -1;
  std::strcpy(good.turnWords, "CAT#");
  uint8_t base[WYACHT_STATE_SIZE];
  good.Write(base);
  ASSERT_TRUE(WYachtState::Check(base));

  struct Damage {
    const char *what;
    int offset;
    uint8_t value;
  };
  // Offsets count bytes in the written record, and 16-bit fields have their low byte first.
  // Changing byte 25 of a category holding -1 gives 0xFEFF, which is -257; 0x80 in byte 97 makes
  // the total -32768.
  const Damage damages[] = {
      {"no players", 0, 0},        {"five players", 0, 5},     {"seat beyond players", 2, 2},
      {"round 9", 4, 9},           {"score card 4", 16, 4},    {"category below -1", 25, 0xFE},
      {"negative total", 97, 0x80}, {"die face 6", 707, 6},    {"human 2", 757, 2},
      {"mostWords negative", 981, 0x90},
  };
  for (const Damage &d : damages) {
    uint8_t blob[WYACHT_STATE_SIZE];
    // Each case starts again from the valid record, so a refusal can be put down to that one byte.
    std::memcpy(blob, base, sizeof blob);
    blob[d.offset] = d.value;
    EXPECT_FALSE(WYachtState::Check(blob)) << d.what;
  }
  uint8_t open[WYACHT_STATE_SIZE];
  std::memcpy(open, base, sizeof open);
  // The 600 bytes end at offset 706, right before the die faces, so no other field is touched.
  std::memset(open + 107, 'A', WYACHT_TURNWORDS_SIZE); // turnWords without NUL
  EXPECT_FALSE(WYachtState::Check(open));
  std::memcpy(open, base, sizeof open);
  std::memset(open + 761, 'B', 11); // a long word without NUL
  EXPECT_FALSE(WYachtState::Check(open));

  TestHost host{SmallWords()};
  WYachtClient client{&host};
  WYachtStartRecord r = Seats({1});
  client.StartGame(true, &r);
  client.Doit();
  client.PopMessage();
  // A refused blob must leave the running game alone: no message is posted, and the game keeps its
  // one player although the blob names two.
  EXPECT_FALSE(client.SetSaveData(open));
  EXPECT_EQ(client.GetMessageCount(), 0);
  EXPECT_EQ(client.GetServer()->GetState()->numPlayers, 1);
}

// A record of the word time: the roll's ring started at spot 3 (die k's home 3 + k), dice 2
// and 7 moved into the word row's spots 0 and 1, seat 0 with 25 points and a bonus entered.
TEST(WYachtStateCheck, DiceOffTheirSpotsAndFieldsNoGameReachesAreRefused) {
  WYachtState good;
  good.numPlayers = 2;
  good.displayPhase = 2;
  good.timeLeft = 5000;
  good.optReturnDice = 1;
  good.scoreCard[0] = good.scoreCard[1] = 2;
  good.scoreCard[2] = good.scoreCard[3] = 1; // the settings' cards of the empty seats
  good.isHuman[0] = 1;
  good.isHuman[2] = good.isHuman[3] = 0xFF;
  for (auto &seat : good.catScore)
    for (int c = 0; c < 8; ++c)
      seat[c] = -1;
  good.catScore[0][0] = 25;
  good.catScore[0][8] = 50;
  good.total[0] = 75;
  // Homes run round the ten spots from 3: die 6 is on 9 and die 7 wraps to 0. Moving dice 2 and 7
  // into the row frees spots 5 and 0 among the letters.
  for (int k = 0; k < 10; ++k)
    good.dieSpot[k] = good.dieHome[k] = uint8_t((3 + k) % 10);
  good.dieInWork[2] = good.dieInWork[7] = 1;
  good.dieSpot[2] = 0;
  good.dieSpot[7] = 1;
  uint8_t base[WYACHT_STATE_SIZE];
  good.Write(base);
  ASSERT_TRUE(WYachtState::Check(base));

  struct Case {
    const char *what;
    // Pairs of a byte offset and the value written there, for rules that take more than one
    // changed byte to test.
    std::vector<std::pair<int, uint8_t>> bytes;
    bool taken;
  };
  // Each of these arrays has ten one-byte entries, so spot + 5 is the spot of die 5.
  const int spot = 727, home = 737, inWork = 717;
  // Letters and row are separate areas: die 5 on spot 9 meets die 6, but a letter and a row die
  // may both have spot 0. The time limit is 0x1C20, or 7200. A bonus of 30 is refused although 25
  // + 30 matches the total of 55. In the last case 32750 and 25 make 32775, so the total stops at
  // 32767.
  const Case cases[] = {
      {"die 5's spot 18 and home 10", {{spot + 5, 18}, {home + 5, 10}}, false},
      {"die 5's spot 18 alone", {{spot + 5, 18}}, false},
      {"die 5's home 10 alone", {{home + 5, 10}}, false},
      {"two rolled letters on spot 9", {{spot + 5, 9}}, false},
      {"two dice on the row's spot 0", {{inWork + 4, 1}, {spot + 4, 0}}, false},
      {"home spots off the roll's ring", {{home + 4, 8}, {home + 5, 7}}, false},
      {"a die back in the letters on a free spot", {{inWork + 7, 0}, {spot + 7, 5}}, true},
      {"row and letters both use spot 0", {{inWork + 7, 0}, {spot + 7, 0}}, true},
      {"phase 4, saved as 1", {{12, 4}}, false},
      {"phase 6", {{12, 6}}, false},
      {"phase 1 keeps no layout", {{12, 1}, {spot + 5, 0}, {home + 5, 0xFF}}, true},
      {"phase 1 with a spot past the area", {{12, 1}, {spot + 5, 10}}, false},
      {"game over keeps its layout", {{12, 5}, {spot + 5, 9}}, false},
      {"option byte 2", {{7, 2}}, false},
      {"turn ended 2", {{106, 2}}, false},
      {"time left 7201", {{104, 0x21}, {105, 0x1C}}, false},
      {"time left 7200", {{104, 0x20}, {105, 0x1C}}, true},
      {"empty seat's card 4", {{20, 4}}, false},
      {"empty seat without a card", {{20, 0xFF}, {21, 0xFF}}, true},
      {"bonus of 30", {{24 + 16, 30}, {96, 55}}, false},
      {"total not the sum of its points", {{96, 76}}, false},
      {"total stopped at its top", {{96, 0xFF}, {97, 0x7F}, {24 + 16, 0xEE}, {24 + 17, 0x7F}}, true},
  };
  for (const Case &c : cases) {
    uint8_t blob[WYACHT_STATE_SIZE];
    std::memcpy(blob, base, sizeof blob);
    for (auto [offset, value] : c.bytes)
      blob[offset] = value;
    EXPECT_EQ(WYachtState::Check(blob), c.taken) << c.what;
  }
}

} // namespace

TEST(WYachtQueueTake, TakesTheFirstOfATypeAndKeepsTheOthersInOrder) {
  WYachtQueue queue;
  const uint16_t seat = 1;
  // The constructor is given no length, so the payload's size has to follow from the type.
  queue.Append(std::make_unique<WYachtMessage>(WYM_TURN_STARTED, &seat));
  queue.Append(std::make_unique<WYachtMessage>(WYM_GAME_OVER, nullptr));
  uint8_t state[WYACHT_STATE_SIZE] = {};
  queue.Append(std::make_unique<WYachtMessage>(WYM_PLAYERS_CHANGED, state));
  queue.Append(std::make_unique<WYachtMessage>(WYM_RESTARTING, &seat));
  std::unique_ptr<WYachtMessage> taken = queue.TakeFirst(WYM_PLAYERS_CHANGED);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->Type(), WYM_PLAYERS_CHANGED);
  // A second search finds nothing and returns null; the messages it passes over stay queued.
  EXPECT_EQ(queue.TakeFirst(WYM_PLAYERS_CHANGED), nullptr);
  std::vector<int32_t> rest;
  while (std::unique_ptr<WYachtMessage> m = queue.PopFront())
    rest.push_back(m->Type());
  EXPECT_EQ(rest, (std::vector<int32_t>{WYM_TURN_STARTED, WYM_GAME_OVER, WYM_RESTARTING}));
}
