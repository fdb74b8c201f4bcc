/*
 * Plays the computer player against the rules with no display: whole games with the computer
 * choosing for every seat, then single choices on positions set up by hand. The fixture's host
 * supplies options and seats, the shared state holds the position, and the AI reads that state, so
 * a test changes the position first and then asks for a choice. In full games each choice goes
 * back through the legality check and ApplyMove, which brings up the next seat or card.
 */
#include <gtest/gtest.h>

#include "bumper/rules/BumperAI.h"
#include "bumper_fixture.h"

using namespace bumper;

class BumperAITest : public BumperTest {
protected:
  // Bound to the base fixture's state, so changes made by Place, Give or ApplyMove are seen by the
  // next choice.
  BumperAI ai{state};
  // Plays whole turns for every seat with the computer until someone wins; false when the
  // game did not end within the limit.
  bool PlayOut(int limit, int skill) {
    for (int steps = 0; steps < limit; ++steps) {
      if (state.IsGameOver())
        return true;
      // Every position play reaches is one a saved game may hold.
      uint8_t record[kBumperRecordSize];
      WriteBumperRecord(state.live, record);
      // The comma operator records the failure and still makes the function return false.
      if (!state.IsPlayableRecord(record))
        return ADD_FAILURE() << "step " << steps << ": the position's record is refused", false;
      const int p = state.live.currentPlayer;
      state.live.turnPlayer = p;
      // Both must be zero for a draw: the remainder of a split card is still a move to play.
      if (state.live.currentCard == 0 && state.live.splitRemainder == 0) {
        state.ApplyMove(p, -1, -1, true);
        continue;
      }
      // A card with no legal move is given up through ApplyMove with no player and no spaces;
      // asking for a move here would trip the failure below.
      if (!state.HasLegalMove(p, -1)) {
        state.ApplyMove(-1, -1, -1, false);
        continue;
      }
      int from = -1, to = -1;
      bool bump = false;
      ai.ChooseMove(p, skill, &from, &to, &bump);
      if (from == -1)
        return ADD_FAILURE() << "no move chosen with a legal move", false;
      // Set before the legality check and the move. Only a whole 7 landing on a piece offers the
      // choice, and the computer's bump answer means no swap.
      state.live.swapChosen = state.live.currentCard == 7 && state.live.splitRemainder == 0 &&
                              state.GetOwnerOfPieceOnSpace(to, -1) != -1 && !bump;
      EXPECT_TRUE(state.IsLegalMove(p, from, to)) << from << " -> " << to;
      state.ApplyMove(p, from, to, true);
      state.live.eventKind = 0;
    }
    return false;
  }
};

TEST_F(BumperAITest, WithNoCardTheAnswerIsADraw) {
  // Starting values that differ from the expected ones show that all three outputs are written.
  int from = 5, to = 5;
  bool bump = true;
  ai.ChooseMove(0, 3, &from, &to, &bump);
  EXPECT_EQ(from, -1);
  EXPECT_EQ(to, -1);
  EXPECT_FALSE(bump);
}

TEST_F(BumperAITest, ComputersFinishGamesAtEverySetting) {
  for (int players = 2; players <= 4; ++players)
    for (int pieces = 2; pieces <= 4; ++pieces)
      for (int turbo = 0; turbo <= 1; ++turbo)
        for (int skill = 1; skill <= 3; ++skill) {
          SCOPED_TRACE(testing::Message() << players << " players, " << pieces << " pieces, turbo " << turbo
                                          << ", skill " << skill);
          host.SetOptions(players, pieces, turbo != 0, skill);
          state.NewGame();
          // A draw, a pass and a move each use up one step of the limit.
          ASSERT_TRUE(PlayOut(40000, skill));
          const int winner = state.GetWinner();
          ASSERT_GE(winner, 0);
          ASSERT_LT(winner, players);
          for (int p = 0; p < players; ++p)
            for (int k = 0; k < pieces; ++k) {
              const int s = state.live.players[p].pieceSpace[k];
              EXPECT_TRUE(BumperState::IsTrack(s) || BumperState::GetSpaceColor(s) == state.GetPlayerColor(p)) << s;
            }
          // The streamed front() is evaluated only when the check fails, so an empty list is never
          // read.
          EXPECT_TRUE(host.asserts.empty()) << host.asserts.front();
          host.asserts.clear();
        }
}

TEST_F(BumperAITest, ThirteenPrefersTheOpponentNearHomeAtExpertLevel) {
  host.SetOptions(2, 4, true);
  Place(0, {});
  Place(1, {20, 35, 302}); // yellow's home zone is 31..40
  Give(0, 13);
  int from, to;
  bool bump;
  ai.ChooseMove(0, 3, &from, &to, &bump);
  EXPECT_EQ(to, 35);
  ai.ChooseMove(0, 1, &from, &to, &bump);
  EXPECT_EQ(to, 35); // the most progress for red as well
  // With the other three on 306, the piece on 35 is the only one left on the track.
  Place(1, {35, 306, 306, 306}); // yellow's last piece outside
  ai.ChooseMove(0, 3, &from, &to, &bump);
  EXPECT_EQ(to, 35);
}

TEST_F(BumperAITest, ASevenExactlyOntoAnOpponentIsACaptureUnlessOnATurbo) {
  host.SetOptions(2, 4, true);
  int from, to;
  bool bump;
  // 17 + 7 = 24, an exact hit.
  Place(0, {17});
  Place(1, {24});
  Give(0, 7);
  ai.ChooseMove(0, 2, &from, &to, &bump);
  EXPECT_EQ(from, 17);
  EXPECT_EQ(to, 24);
  EXPECT_TRUE(bump);
  // Onto a turbo space the same target is a small swap, played as a swap.
  Place(0, {38});
  Place(1, {45});
  Give(0, 7);
  ai.ChooseMove(0, 2, &from, &to, &bump);
  EXPECT_EQ(from, 38);
  EXPECT_EQ(to, 45);
  EXPECT_FALSE(bump);
}

TEST_F(BumperAITest, SplitEightWithOneMovablePieceMovesItEight) {
  // The other three pieces stay in the pit, so the 8 cannot be shared and goes whole: 20 + 8 = 28.
  Place(0, {20});
  Give(0, 8);
  for (int skill = 1; skill <= 3; ++skill) {
    int from, to;
    bool bump;
    ai.ChooseMove(0, skill, &from, &to, &bump);
    EXPECT_EQ(from, 20);
    EXPECT_EQ(to, 28);
  }
}

TEST_F(BumperAITest, CommentsComeOnlyFromComputers) {
  // With seat 0 a person by default, no computer is left to speak.
  host.seats[1] = kPersonSeat;
  BumperComment record;
  for (int kind = 0; kind <= 13; ++kind) {
    state.live.eventPlayer = 0;
    state.live.turnPlayer = 0;
    EXPECT_FALSE(ai.GetComment(kind, &record)) << kind;
  }
  host.seats[1] = kComputerSeat;
  state.live.eventPlayer = 0;
  state.live.turnPlayer = 0;
  ASSERT_TRUE(ai.GetComment(kPassEvent, &record));
  EXPECT_EQ(record.speaker, 1);
  EXPECT_EQ(record.general, 1039);
  // A person pushed a computer's piece: a computer pushed less speaks.
  host.SetOptions(3, 4, true);
  // The turn is still seat 0's from above, and the event happens to seat 1.
  state.live.players[0].turboCount = 0;
  state.live.players[1].turboCount = 2;
  state.live.players[2].turboCount = 0;
  state.live.eventPlayer = 1;
  ASSERT_TRUE(ai.GetComment(kTurboEvent, &record));
  EXPECT_EQ(record.speaker, 1); // a computer was pushed: it speaks of itself
  EXPECT_EQ(record.situation, 3028);
}
